#include "toolkit/dialog.h"

intptr_t CDialog::DoModal() {
  m_bEnded = false;
  OnInitDialog();
  OnDestroy();
  return m_nResult;
}

void CDialog::EndDialog(intptr_t result) {
  m_nResult = result;
  m_bEnded = true;
}
