#pragma once
// The page of one external axis: direction, homing, speeds, acceleration and time-out of
// axis m_nAxis in the working copy m_pCfg. Only a page that was opened writes on OK.

#include "toolkit/property_sheet.h"

struct DialogTemplate;
struct QtcCfg;

enum : int {
  IDD_PAGE_EXT_AXIS = 3003,
  IDC_AXIS_INVERT = 15099,
  IDC_AXIS_STEPS_LABEL = 6013,
  IDC_AXIS_STEPS = 6015,
  IDC_AXIS_STEPS_UNIT = 17046,
  IDC_AXIS_MIN_SPEED_LABEL = 6049,
  IDC_AXIS_MIN_SPEED = 6043,
  IDC_AXIS_MIN_SPEED_UNIT = 15064,
  IDC_AXIS_MAX_SPEED_LABEL = 6051,
  IDC_AXIS_MAX_SPEED = 6045,
  IDC_AXIS_MAX_SPEED_UNIT = 15065,
  IDC_AXIS_ACC_LABEL = 6064,
  IDC_AXIS_ACC = 6065,
  IDC_AXIS_ACC_UNIT = 15058,
  IDC_AXIS_RETURN_START = 15052,
  IDC_AXIS_ZERO = 6027,
  IDC_AXIS_DIR_MINUS = 6031,
  IDC_AXIS_DIR_PLUS = 6032,
  IDC_AXIS_HOME_SPEED_LABEL = 6053,
  IDC_AXIS_HOME_SPEED = 6047,
  IDC_AXIS_HOME_SPEED_UNIT = 15066,
  IDC_AXIS_HOME_OFFSET_LABEL = 6100,
  IDC_AXIS_HOME_OFFSET = 6102,
  IDC_AXIS_HOME_OFFSET_UNIT = 15060,
  IDC_AXIS_HOME_TIMEOUT_LABEL = 15111,
  IDC_AXIS_HOME_TIMEOUT = 15113,
  IDC_AXIS_HOME_TIMEOUT_UNIT = 15112,
};

class CPageExtAxis : public CPropertyPage {
public:
  CPageExtAxis() : CPropertyPage(IDD_PAGE_EXT_AXIS) {}

  int m_nAxis = 0;
  QtcCfg* m_pCfg = nullptr;  // set by the sheet; not owned

  static const DialogTemplate kTemplate;

protected:
  // The page's data-exchange map: every field of ui/axis_fields.h for axis m_nAxis.
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, int code) override;

private:
  void SetLabels();
};
