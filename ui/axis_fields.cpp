/*
 * Builds a compile-time table of the axis fields and applies its lower limits to a configuration
 * record. Entries reach the record through pointers to members, so one loop serves them all.
 * HoldAxisLimits and AxisLimitProblems walk the same table and take each limit from FloorOf, which
 * looks up another field when the limit names one. The first changes the record and depends on the
 * table order, which a static_assert checks; the second only reports.
 */
#include "ui/axis_fields.h"

#include <string_view>

#include "ui/page_ext_axis.h"

namespace {
constexpr AxisText kPulse{.key = u"PULSE", .def = u"pulse"};
constexpr AxisText kPulsePerSecond{.key = u"PULSE", .def = u"pulse", .perKey = u"SECOND", .perDef = u"s"};

// t on control id.
constexpr AxisText On(int id, AxisText t) {
  // t is a by-value copy, so kPulse and kPulsePerSecond, which carry id 0, can serve several
  // controls.
  t.id = id;
  return t;
}
constexpr AxisText On(int id, const char16_t* key, const char16_t* def) { return {id, key, def}; }

constexpr AxisLimit kAtLeastOne{true, 1.0};
constexpr AxisLimit kAtLeastMinSpeed{true, 0, "dMinSpeed"};

// A member shown by a box (or a radio button).
constexpr AxisField Box(const char* name, int id, AxisForm form, int32_t (QtcCfg::*member)[kQtcAxisCount],
                        AxisText label = {}) {
  return {name, id, form, member, nullptr, label, {}, {}};
}
// A member shown in an edit, with its label, its unit and its limit.
constexpr AxisField Edit(const char* name, int id, AxisForm form, double (QtcCfg::*member)[kQtcAxisCount],
                         AxisText label, AxisText unit, AxisLimit limit = {}) {
  return {name, id, form, nullptr, member, label, unit, limit};
}

// The loops over limits dereference dMember without a check, so an entry with bHeld set must be a
// double field; a limit on an int32_t entry would leave them a null pointer.
constexpr AxisField kFields[] = {
    Box("bDirInvert", IDC_AXIS_INVERT, AxisForm::kSwitch, &QtcCfg::bDirInvert,
        On(IDC_AXIS_INVERT, u"INVERT", u"Invert")),
    Box("nHomeMode", IDC_AXIS_ZERO, AxisForm::kHomeMode, &QtcCfg::nHomeMode, On(IDC_AXIS_ZERO, u"ZERO", u"Zero")),
    Box("nDirSign", IDC_AXIS_DIR_MINUS, AxisForm::kSignMinus, &QtcCfg::nDirSign),
    Box("nDirSign", IDC_AXIS_DIR_PLUS, AxisForm::kSignPlus, &QtcCfg::nDirSign),
    Box("bNoReturnToStart", IDC_AXIS_RETURN_START, AxisForm::kNotSwitch, &QtcCfg::bNoReturnToStart,
        On(IDC_AXIS_RETURN_START, u"FINISHGOTOSTARTPT", u"Finish goto start postion")),
    Edit("dStepPerRotation", IDC_AXIS_STEPS, AxisForm::kDecimals3, &QtcCfg::dStepPerRotation,
         On(IDC_AXIS_STEPS_LABEL, u"STEPPERRO", u"Step per rotation"), On(IDC_AXIS_STEPS_UNIT, kPulse), kAtLeastOne),
    Edit("dMinSpeed", IDC_AXIS_MIN_SPEED, AxisForm::kWhole, &QtcCfg::dMinSpeed,
         On(IDC_AXIS_MIN_SPEED_LABEL, u"MINSPD", u"Min Speed"), On(IDC_AXIS_MIN_SPEED_UNIT, kPulsePerSecond),
         kAtLeastOne),
    Edit("dHomeSpeed", IDC_AXIS_HOME_SPEED, AxisForm::kWhole, &QtcCfg::dHomeSpeed,
         On(IDC_AXIS_HOME_SPEED_LABEL, u"ZEROSPD", u"Zero Speed"), On(IDC_AXIS_HOME_SPEED_UNIT, kPulsePerSecond),
         kAtLeastMinSpeed),
    Edit("dMaxSpeed", IDC_AXIS_MAX_SPEED, AxisForm::kWhole, &QtcCfg::dMaxSpeed,
         On(IDC_AXIS_MAX_SPEED_LABEL, u"MAXSPD", u"Max Speed"), On(IDC_AXIS_MAX_SPEED_UNIT, kPulsePerSecond),
         kAtLeastMinSpeed),
    Edit("dAccTime", IDC_AXIS_ACC, AxisForm::kDecimals3, &QtcCfg::dAccTime,
         On(IDC_AXIS_ACC_LABEL, u"ACCTIME", u"Acc. time"), On(IDC_AXIS_ACC_UNIT, u"MS", u"ms"), kAtLeastOne),
    Edit("dHomeOffset", IDC_AXIS_HOME_OFFSET, AxisForm::kDecimals3, &QtcCfg::dHomeOffset,
         On(IDC_AXIS_HOME_OFFSET_LABEL, u"ZEROOFF", u"Zero Offset"), On(IDC_AXIS_HOME_OFFSET_UNIT, kPulse)),
    {"nHomeTimeout", IDC_AXIS_HOME_TIMEOUT, AxisForm::kInteger, &QtcCfg::nHomeTimeout, nullptr,
     On(IDC_AXIS_HOME_TIMEOUT_LABEL, u"ZEROTIMEOUT", u"Zero time out"), On(IDC_AXIS_HOME_TIMEOUT_UNIT, u"SECOND", u"s"),
     {}},
};

// Returns the first match, so nDirSign gives its kSignMinus entry; null when no entry has the
// name.
constexpr const AxisField* FieldNamed(std::string_view name) {
  for (const AxisField& f : kFields)
    if (f.name == name) return &f;
  return nullptr;
}

// Every limit held against another field names a real field that is held before it, so
// that it is settled first.
constexpr bool FloorsComeFirst() {
  for (const AxisField& f : kFields) {
    if (!f.limit.floorField) continue;
    const AxisField* floor = FieldNamed(f.limit.floorField);
    // Both pointers lie in kFields, so this compares table positions; equality fails too, which
    // rules out a field as its own floor.
    if (!floor || !floor->dMember || floor >= &f) return false;
  }
  return true;
}
static_assert(FloorsComeFirst());

// The lookup needs no null check: the static_assert above proves that each floorField names an
// entry with a dMember.
double FloorOf(const AxisField& f, const QtcCfg& cfg, int axis) {
  if (!f.limit.floorField) return f.limit.floor;
  return (cfg.*FieldNamed(f.limit.floorField)->dMember)[axis];
}

std::string Number(double value) {
  // std::to_string writes six decimals. The point stops the zero stripping, so 2000000 goes from
  // "2000000.000000" to "2000000." and then "2000000", and 0.5 gives "0.5".
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

std::span<const AxisField> AxisFields() { return kFields; }

void HoldAxisLimits(QtcCfg& cfg, int axis) {
  for (const AxisField& f : kFields) {
    if (!f.limit.bHeld) continue;
    double& value = (cfg.*f.dMember)[axis];
    // Read after earlier entries were raised: with dMinSpeed 0.5 and dHomeSpeed 0, the first
    // becomes 1 and the second then follows it to 1.
    const double floor = FloorOf(f, cfg, axis);
    if (value < floor) value = floor;
  }
}

std::vector<std::string> AxisLimitProblems(const QtcCfg& cfg) {
  std::vector<std::string> problems;
  for (int axis = 0; axis < kQtcAxisCount; ++axis) {
    const std::string index = "[" + std::to_string(axis) + "]";
    for (const AxisField& f : kFields) {
      if (!f.limit.bHeld) continue;
      const double value = (cfg.*f.dMember)[axis];
      // Nothing is raised here, so a named floor is the stored value: dMinSpeed 0.5 with both
      // other speeds 0.7 gives one text, for dMinSpeed.
      const double floor = FloorOf(f, cfg, axis);
      if (value >= floor) continue;
      const std::string below = f.limit.floorField ? f.limit.floorField + index + " = " + Number(floor) : Number(floor);
      problems.push_back(f.name + index + " = " + Number(value) + " is below " + below);
    }
  }
  return problems;
}
