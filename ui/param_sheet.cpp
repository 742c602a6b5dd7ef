/*
 * Sets up one page per axis and puts the host's texts on the sheet. Each page gets its axis index
 * and configuration pointer before it is added, while title, tabs and buttons are filled in only
 * after the base class's initialisation.
 */
#include "ui/param_sheet.h"

#include "seam/host.h"

CParamSheet::CParamSheet(std::u16string_view caption, CWnd* pParentWnd, unsigned iSelectPage, QtcCfg* pCfg)
    : CPropertySheet(caption, pParentWnd, iSelectPage), m_pCfg(pCfg) {
  m_pageAxis0.m_nAxis = 0;
  m_pageAxis0.m_pCfg = pCfg;
  AddPage(&m_pageAxis0);
  m_pageAxis1.m_nAxis = 1;
  m_pageAxis1.m_pCfg = pCfg;
  AddPage(&m_pageAxis1);
}

bool CParamSheet::OnInitDialog() {
  const bool result = CPropertySheet::OnInitDialog();
  std::u16string caption = gf_Str(u"CONFIGPARAM", u"Configuration Parameters");
  if (!m_strCfgName.empty()) caption += u" " + m_strCfgName;
  SetTitle(caption);
  const std::u16string tab = gf_Str(u"EXTAXIS", u"External Axis");
  // Tabs count from 1, axes from 0.
  SetTabText(0, tab + u"1");
  SetTabText(1, tab + u"2");
  // The sheet's own buttons in the host's language, as the editor's.
  SetDlgItemText(IDOK, gf_Str(u"IDOK", u"OK"));
  SetDlgItemText(IDCANCEL, gf_Str(u"IDCANCEL", u"Cancel"));
  return result;
}
