#pragma once
// A modal dialog built from a template of the current resource context.

#include <cstdint>

#include "toolkit/defs.h"
#include "toolkit/wnd.h"

class CDataExchange;

class CDialog : public CWnd {
public:
  CDialog(unsigned templateId, CWnd* parent = nullptr) : m_nTemplateId(templateId), m_pParent(parent) {}
  ~CDialog() override;

  // Creates the dialog, runs OnInitDialog and the modal loop until EndDialog, destroys the
  // window; -> the value given to EndDialog, or -1 when the dialog cannot be created (no
  // template of that id in the current resource context).
  virtual intptr_t DoModal();
  // Ends the modal loop once the running handler returns.
  void EndDialog(intptr_t result);

  // Data exchange (DoDataExchange) from the controls into the fields (true) or from the
  // fields into the controls (false); false when a field refused its control's text (the
  // user was told and the focus is on that control).
  bool UpdateData(bool bSaveAndValidate = true);

  unsigned GetTemplateId() const { return m_nTemplateId; }
  bool IsModalEnded() const { return m_bEnded; }

protected:
  // Default: fields into controls. true: the focus goes to the first control that takes it.
  virtual bool OnInitDialog();
  virtual void OnOK();      // default: UpdateData(true), then EndDialog(IDOK) when that worked
  virtual void OnCancel();  // default: EndDialog(IDCANCEL)
  virtual void DoDataExchange(CDataExchange* pDX);
  // Default: IDOK clicked runs OnOK, IDCANCEL clicked runs OnCancel.
  bool OnCommand(int id, int code) override;

  unsigned m_nTemplateId;
  CWnd* m_pParent;
  intptr_t m_nResult = IDCANCEL;
  bool m_bEnded = false;

  friend struct TkDispatch;
};
