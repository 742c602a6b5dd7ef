#pragma once
// A modal dialog built from a template of the current resource context.

#include <cstdint>

#include "toolkit/wnd.h"

enum : intptr_t { IDOK = 1, IDCANCEL = 2 };

class CDialog : public CWnd {
public:
  CDialog(unsigned templateId, CWnd* parent) : m_nTemplateId(templateId), m_pParent(parent) {}

  // Runs the dialog until EndDialog; -> the value given to EndDialog.
  virtual intptr_t DoModal();
  void EndDialog(intptr_t result);

protected:
  virtual bool OnInitDialog() { return true; }
  virtual void OnDestroy() {}

  unsigned m_nTemplateId;
  CWnd* m_pParent;
  intptr_t m_nResult = IDCANCEL;
  bool m_bEnded = false;
};
