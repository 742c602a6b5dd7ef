// The property page behaviour that is the same on every backend.
#include "toolkit/property_sheet.h"

bool CPropertyPage::OnSetActive() { return true; }
bool CPropertyPage::OnKillActive() { return UpdateData(true); }
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}
