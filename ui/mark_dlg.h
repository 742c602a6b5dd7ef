#pragma once
// The marking dialog.

#include "toolkit/dialog.h"

class CQtcDev;

class CMarkDlg : public CDialog {
public:
  explicit CMarkDlg(CWnd* parent) : CDialog(17001, parent) {}

  CQtcDev* m_pDev = nullptr;
};
