#pragma once
// The fields of one external axis in the device configuration record, as the parameter
// page shows them: the one table of them, naming each member once with its control, the
// form it is shown and read in, its label and unit, and the lower limit the page holds it
// to. The page's labels, its data exchange and its limits are all made from it, and so are
// the limits that tavrel's device set checks.

#include <span>
#include <string>
#include <vector>

#include "seam/device.h"

// How a member is shown and read back.
enum class AxisForm {
  kSwitch,      // a check box showing the stored value; checked reads as 1, else 0
  kNotSwitch,   // a check box checked for 0; checked reads as 0, else 1
  kHomeMode,    // a three-state box: checked above 0, unchecked below, third state for 0
  kSignMinus,   // a radio button checked below 0; checked reads as -1, else +1
  kSignPlus,    // a radio button checked above 0; shown only, its partner reads the sign
  kDecimals3,   // a real, three decimals; read as ATOF reads it
  kWhole,       // a real, cut to an integer; read as a leading integer
  kInteger,     // an int, "%d"; read as a leading integer
};

// A text set on a control when the page opens: a UI text by key and default, or (unit
// pulse/s) two of them with "/" between.
struct AxisText {
  int id = 0;  // 0: none
  const char16_t* key = nullptr;
  const char16_t* def = nullptr;
  const char16_t* perKey = nullptr;
  const char16_t* perDef = nullptr;
};

// The lower limit the page holds a value to on OK: floor, or the value of the field named
// floorField when that is set.
struct AxisLimit {
  bool bHeld = false;  // false: no limit
  double floor = 0;
  const char* floorField = nullptr;
};

struct AxisField {
  const char* name;  // the member, as the record names it
  int id;            // its control
  AxisForm form;
  int32_t (QtcCfg::*nMember)[kQtcAxisCount] = nullptr;  // for a box or kInteger
  double (QtcCfg::*dMember)[kQtcAxisCount] = nullptr;   // for kDecimals3 and kWhole
  AxisText label;
  AxisText unit;
  AxisLimit limit;
};

// Every field, in the order the page reads them back and holds them to their limits: the
// minimum speed before the two speeds held against it.
std::span<const AxisField> AxisFields();

// Raises each value of axis (0 or 1) that is below its limit to that limit, the minimum
// speed first, so the two speeds held against it follow it.
void HoldAxisLimits(QtcCfg& cfg, int axis);

// One text per value of either axis beyond its limit, naming it as the record does
// ("dMaxSpeed[0] = 1 is below dMinSpeed[0] = 2000000"); empty when every value holds.
std::vector<std::string> AxisLimitProblems(const QtcCfg& cfg);
