#pragma once
// The parameter sheet of the two external axes: one page per axis, both editing the same
// working copy of the device configuration, which the caller owns and copies back on OK.

#include <string>
#include <string_view>

#include "toolkit/property_sheet.h"
#include "ui/page_ext_axis.h"

struct QtcCfg;

class CParamSheet : public CPropertySheet {
public:
  CParamSheet(std::u16string_view caption, CWnd* pParentWnd, unsigned iSelectPage, QtcCfg* pCfg);

  std::u16string m_strCfgName;  // the configuration file's name, shown after the caption
  CPageExtAxis m_pageAxis0;
  CPageExtAxis m_pageAxis1;
  QtcCfg* m_pCfg;

protected:
  bool OnInitDialog() override;
};
