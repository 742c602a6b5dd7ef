// The dialog behaviour that is the same on every backend.
#include "toolkit/dialog.h"

#include "toolkit/ddx.h"

CDialog::~CDialog() = default;

bool CDialog::UpdateData(bool bSaveAndValidate) {
  // Each exchange starts with a fresh object, so an earlier failure does not block the next try.
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return !dx.m_bFailed;
}

bool CDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialog::OnOK() {
  if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::OnCommand(int id, int code) {
  // BN_DOUBLECLICKED and other codes from the same ids must not close the dialog.
  if (code != BN_CLICKED) return false;
  if (id == IDOK) {
    OnOK();
    return true;
  }
  if (id == IDCANCEL) {
    OnCancel();
    return true;
  }
  return false;
}

// Only records the result, so the calling handler can still use the window.
void CDialog::EndDialog(intptr_t result) {
  m_nResult = result;
  m_bEnded = true;
}
