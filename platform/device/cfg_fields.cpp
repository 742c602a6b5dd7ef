/*
 * Describes the configuration record as one constant table, so that code that prints, parses,
 * checks or edits it can loop over rows instead of naming members. A row gives a member's text
 * name, kind, byte offset, entry count and range; entry i lies at the offset plus i times
 * CfgEntrySize(kind). Row order is the order of the written lines, and a member without a row is
 * neither saved nor checked.
 */
#include "device/cfg_fields.h"

#include <climits>

#include "seam/device.h"

namespace device {
namespace {
// A double holds each int32_t value exactly, so integer ranges can share the lo and hi of the real
// ones without rounding at the limits.
constexpr double kIntMin = INT32_MIN, kIntMax = INT32_MAX;
constexpr double kMaxSpeed = 1e7;  // pulses/s

// ONE and AXES take the member's unit last, when it has one.
#define ONE(member, kind, lo, hi, ...) \
  { #member, CfgKind::kind, offsetof(QtcCfg, member), 1, lo, hi, __VA_ARGS__ }
#define AXES(member, kind, lo, hi, ...) \
  { #member, CfgKind::kind, offsetof(QtcCfg, member), kQtcAxisCount, lo, hi, __VA_ARGS__ }
#define FLAG(member) ONE(member, Int, 0, 1)
#define BIT(member) ONE(member, Int, kIntMin, kIntMax)  // outside 0..15: none

// Adding or renaming a row makes files written before unreadable, since ParseQtcCfg wants the
// entries of each row and refuses names it does not find.
constexpr CfgField kFields[] = {
    BIT(nHoldOutBit),
    FLAG(bHoldOutInvert),
    BIT(nMarkingOutBit),
    FLAG(bMarkingOutInvert),
    BIT(nEndPulseBit),
    FLAG(bEndPulseInvert),
    ONE(nEndPulseMs, Int, 0, 60000, "ms"),
    BIT(nStartInBit),
    FLAG(bStartInInvert),
    FLAG(bStartInEdge),
    BIT(nLightInBit),
    FLAG(bLightInInvert),
    ONE(wStopHighMask, Mask, 0, 0),
    ONE(wStopLowMask, Mask, 0, 0),
    ONE(nListDelay, Int, kIntMin, 3600000, "ms"),
    FLAG(bJumpAfterCond),
    FLAG(bAskBeforeMark),
    FLAG(bMarkCmdFile),
    FLAG(bOnePartPerStart),
    FLAG(bAutoResetCount),
    ONE(nRunCounter, Int, 0, kIntMax),
    ONE(nSleepTime, Int, kIntMin, kIntMax, "ms"),
    AXES(bDirInvert, Int, 0, 1),
    AXES(nHomeMode, Int, -1, 1),
    AXES(nDirSign, NonZero, -1, 1),
    AXES(dStepPerRotation, Real, 1, 1e9, "pulse/turn"),
    AXES(dMinSpeed, Real, 1, kMaxSpeed, "pulse/s"),
    AXES(dMaxSpeed, Real, 1, kMaxSpeed, "pulse/s"),
    AXES(dHomeSpeed, Real, 1, kMaxSpeed, "pulse/s"),
    AXES(dAccTime, Real, 0, 3600000, "ms"),
    AXES(dHomeOffset, Real, -kIntMax, kIntMax, "pulse"),
    AXES(nHomeTimeout, Int, kIntMin, kIntMax, "s"),
    AXES(bNoReturnToStart, Int, 0, 1),
    {"szParamPassword", CfgKind::Password, offsetof(QtcCfg, szParamPassword), 1},
    {"szInputName", CfgKind::Name, offsetof(QtcCfg, szInputName), 16},
};
#undef ONE
#undef AXES
#undef FLAG
#undef BIT
}  // namespace

// The result is also the stride between entries, so it must equal the size of the member's element
// type.
size_t CfgEntrySize(CfgKind kind) {
  switch (kind) {
    case CfgKind::Int:
    case CfgKind::NonZero:
      return sizeof(int32_t);
    case CfgKind::Mask:
      return sizeof(uint16_t);
    case CfgKind::Real:
      return sizeof(double);
    case CfgKind::Password:
      return sizeof(QtcCfg::szParamPassword);
    case CfgKind::Name:
      return sizeof(QtcCfg::szInputName[0]);
  }
  return 0;
}

std::span<const CfgField> CfgFields() { return kFields; }
}  // namespace device
