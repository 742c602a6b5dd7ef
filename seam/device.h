#pragma once
// The marking controller, as the plug-in calls it (the controller library Qtc1). The
// implementation behind this header is the simulated controller in platform/device/.
//
// Result codes: a 32-bit int, 0 for success; the named codes are below.
// Any operation can also be made to fail with a chosen code (device/sim_device.h).

#include <stddef.h>
#include <stdint.h>

#include "seam/host_char.h"
#include "seam/host_clock.h"

class CWnd;
class CEntity;
class CMatrix2d;

enum : int { kQtcAxisCount = 2 };

// Result codes of the device's operations, as both the device and its callers name them
// (plain ints, the type every operation returns).
inline constexpr int kQtcOk = 0;
inline constexpr int kQtcInvalidCmd = 1;
inline constexpr int kQtcBadArg = 2;         // an argument is out of range (an axis other than 0
                                             // and 1, a goal beyond the coordinate range, a NaN,
                                             // an entity the list cannot take)
inline constexpr int kQtcCannotRun = 3;      // not in the current state (not initialised by
                                             // InitQtc yet, or another blocking operation runs:
                                             // a call made while a wait dispatches window events)
inline constexpr int kQtcTimeout = 4;        // homing timed out
inline constexpr int kQtcClearListFail = 7;  // the list cannot be cleared while it runs
inline constexpr int kQtcListFull = 10;      // the command list is full
inline constexpr int kQtcUserStop = 100;     // the user stopped the marking
inline constexpr int kQtcInvalidHandle = 101;
inline constexpr int kQtcStopInput = 110;    // a stop input stopped the marking
inline constexpr int kQtcConnectHost = 130;  // the controller cannot be reached
inline constexpr int kQtcDoorOpen = 131;     // the door is open
inline constexpr int kQtcHomeReinit = 140;   // homing asks for a silent re-initialisation

// ---- QtcCfg: the device configuration record ----------------------------------------
//
// Held inside the device and copied whole. The per-axis members sit at fixed byte offsets
// (the entry of axis a at the offset + 4a for an int, + 8a for a double); the record is
// packed to 4 bytes so that those offsets hold on every target. A port bit outside 0..15
// means "none"; an invert flag non-zero makes 0 the active level.
#pragma pack(push, 4)
struct QtcCfg {
  // Outputs.
  int32_t nHoldOutBit;        // output put back to its active level after re-initialisation
  int32_t bHoldOutInvert;
  int32_t nMarkingOutBit;     // held active for the length of a Mark command
  int32_t bMarkingOutInvert;
  int32_t nEndPulseBit;       // pulsed after a run
  int32_t bEndPulseInvert;
  int32_t nEndPulseMs;        // length of the end pulse, 0..60000 ms
  // Inputs.
  int32_t nStartInBit;
  int32_t bStartInInvert;
  int32_t bStartInEdge;       // non-zero: start on the input becoming active only
  int32_t nLightInBit;
  int32_t bLightInInvert;
  uint16_t wStopHighMask;     // stop inputs active at 1
  uint16_t wStopLowMask;      // stop inputs active at 0 (bits not in wStopHighMask)
  // Run.
  int32_t nListDelay;         // > 0: a list delay of this many ms before each condition
  int32_t bJumpAfterCond;
  int32_t bAskBeforeMark;
  int32_t bMarkCmdFile;
  int32_t bOnePartPerStart;
  int32_t bAutoResetCount;
  int32_t nRunCounter;        // runs so far
  int32_t nSleepTime;         // idle ms before the laser sleeps; 0 or less: never
  uint8_t reserved0[172 - 84];

  // Axes (fixed offsets).
  int32_t bDirInvert[kQtcAxisCount];        // 172
  uint8_t reserved1[188 - 180];
  int32_t nHomeMode[kQtcAxisCount];         // 188: -1 or +1 home search direction, 0 no homing
  int32_t nDirSign[kQtcAxisCount];          // 196: -1 or +1
  double dStepPerRotation[kQtcAxisCount];   // 204: pulses per turn
  uint8_t reserved2[268 - 220];
  double dMinSpeed[kQtcAxisCount];          // 268: pulses/s, start and stop speed
  double dMaxSpeed[kQtcAxisCount];          // 284: pulses/s
  double dHomeSpeed[kQtcAxisCount];         // 300: pulses/s
  uint8_t reserved3[364 - 316];
  double dAccTime[kQtcAxisCount];           // 364: ms from min to max speed
  double dHomeOffset[kQtcAxisCount];        // 380: pulses from the home switch to coordinate 0
  uint8_t reserved4[444 - 396];
  int32_t nHomeTimeout[kQtcAxisCount];      // 444: s; 0 or less: no limit
  uint8_t reserved5[576 - 452];
  int32_t bNoReturnToStart[kQtcAxisCount];  // 576: 0 = return to the start after a run
  uint8_t reserved6[588 - 584];

  // The parameter password as the device library stores it; empty means no password. Test
  // it with gf_CheckParamPassword (seam/param_password.h).
  char16_t szParamPassword[128];            // 588

  // Names of the 16 inputs, bit 0 first (shown when a stop input ends a run).
  char16_t szInputName[16][256];
};
#pragma pack(pop)

static_assert(offsetof(QtcCfg, bDirInvert) == 172);
static_assert(offsetof(QtcCfg, nHomeMode) == 188);
static_assert(offsetof(QtcCfg, nDirSign) == 196);
static_assert(offsetof(QtcCfg, dStepPerRotation) == 204);
static_assert(offsetof(QtcCfg, dMinSpeed) == 268);
static_assert(offsetof(QtcCfg, dMaxSpeed) == 284);
static_assert(offsetof(QtcCfg, dHomeSpeed) == 300);
static_assert(offsetof(QtcCfg, dAccTime) == 364);
static_assert(offsetof(QtcCfg, dHomeOffset) == 380);
static_assert(offsetof(QtcCfg, nHomeTimeout) == 444);
static_assert(offsetof(QtcCfg, bNoReturnToStart) == 576);
static_assert(offsetof(QtcCfg, szParamPassword) == 588);

// gf_InitQtcCfg(cfg): defaults for a two-axis rotary table: 3600 pulses per turn, no
// homing, no password, every port bit none, no list delay, no questions before marking.
void gf_InitQtcCfg(QtcCfg& cfg);
// gf_ReadQtcCfg(cfg, path) -> nonzero when the file was read whole and every value is in
// range; cfg is then replaced. On failure (missing, truncated, garbage, out of range) cfg
// is left as it was.
int gf_ReadQtcCfg(QtcCfg& cfg, const HostChar* path);
// gf_SaveQtcCfg(cfg, path) -> nonzero when written. The file is replaced atomically: a
// failed write leaves the old file whole. A record that the reader would refuse (a member
// out of range, a text without its terminating NUL) is not written: 0.
//
// The file is text (UTF-8), one "name = value" a line, closed by a line "end". Ranges:
// flags 0 or 1; nEndPulseMs 0..60000; nListDelay up to 3600000; nRunCounter >= 0;
// nHomeMode -1..1; nDirSign -1 or 1; dStepPerRotation 1..1e9; speeds 1..1e7 pulses/s;
// dAccTime 0..3600000 ms; dHomeOffset within the int range; every real finite; port bits,
// nSleepTime and nHomeTimeout any int.
int gf_SaveQtcCfg(const QtcCfg& cfg, const HostChar* path);

// ---- Dialogs of the device library --------------------------------------------------

// gf_DlgInputPassword(text, size) -> nonzero when the user confirmed; text = what was typed,
// zero-terminated, in a buffer of size units. On cancel, and when what was typed does not
// fit, 0 and text unchanged.
int gf_DlgInputPassword(HostChar* text, int size);
// gf_StartMarkDlg(caption, question) -> kStartMarkOk when the user confirmed,
// kStartMarkCancel when cancelled.
inline constexpr int kStartMarkOk = 1, kStartMarkCancel = 2;
int gf_StartMarkDlg(const HostChar* caption, const HostChar* question);

// ---- CQtcDev: the device ------------------------------------------------------------

class CQtcDev {
public:
  // CQtcDev(index): device number index (it names the configuration file "markcfg%d"),
  // configuration from gf_InitQtcCfg, axes at coordinate 0, not initialised: until
  // InitQtc, the axis, port and list operations answer 3 and CheckLaserState 0.
  explicit CQtcDev(int index = 0);
  CQtcDev(const CQtcDev&) = delete;
  CQtcDev& operator=(const CQtcDev&) = delete;

  // ---- Operations, in the device library's order (PrepareList is the first virtual).
  // PrepareList(mode) -> 0: empties the command list for the next commands.
  virtual int PrepareList(int mode);
  // listDelayTime(ms) -> 0 when a delay of ms (0..3600000) was queued.
  virtual int listDelayTime(int ms);
  // MarkEntArray(entity, mode, dx, dy, matrix) -> 0 when the marking of the entity tree
  // (its curves, with the pen of each) was queued. The device keeps a copy of the geometry.
  virtual int MarkEntArray(CEntity* entity, int mode, double dx, double dy,
                           const CMatrix2d* matrix);
  // listJumpTo(x, y, mode) -> 0 when a jump (laser off) to (x, y) was queued.
  virtual int listJumpTo(double x, double y, int mode);
  // WaitForMarkFinish() -> 0 when the queue has been marked; 100 when the user stopped it,
  // 110 when a stop input (wStopHighMask/wStopLowMask) is or becomes active. Blocks while
  // the queue is marked, which takes the time of its delays, of its curves at their pens'
  // speeds and of the jumps; pending window events (timers) are dispatched meanwhile. The
  // list is empty afterwards and clockIdle starts. On 110, wInImage holds the inputs the
  // stop was read from.
  virtual int WaitForMarkFinish();

  // InitQtc(mode, flag) -> 0: (re)initialises the controller: outputs (and wOutImage) to
  // 0, list empty, laser awake. Axis coordinates and homing are kept.
  virtual int InitQtc(int mode, int flag);
  // AxisGotoOrigin(axis, mode) -> 0 when the axis is homed (it then stands at coordinate
  // 0); 4 on a homing time-out (nHomeTimeout); 140 when the device asks to be
  // re-initialised. An axis with nHomeMode 0 has no homing: 0 at once.
  virtual int AxisGotoOrigin(int axis, int mode);
  // IsAxisGoHome(axis) -> nonzero once the axis has been homed (always for nHomeMode 0);
  // 0 for an axis other than 0 and 1. A homing that starts clears it.
  virtual int IsAxisGoHome(int axis);
  // AxisMoveToGoal(axis, goal, mode, flag) -> 0 when the axis stands at goal (pulses).
  // Takes the time of a trapezoidal profile from dMinSpeed, dMaxSpeed and dAccTime.
  virtual int AxisMoveToGoal(int axis, int goal, int mode, int flag);
  // UpdateCurAxisCoor(axis) -> 0 when nAxisCoor[axis] holds the axis's coordinate.
  virtual int UpdateCurAxisCoor(int axis);
  // ReadPort(value) -> 0 when value (and wInImage) hold the 16 inputs.
  virtual int ReadPort(uint16_t& value);
  // WritePort(value) -> 0 when the 16 outputs (and wOutImage) are value.
  virtual int WritePort(uint16_t value);
  // CheckLaserState(mode) -> nonzero when the laser is ready.
  virtual int CheckLaserState(int mode);
  // ExecMarkCmdFile(before) -> 0 when the mark command file ran (before a run: 1, after:
  // 0); nonzero before a run cancels it.
  virtual int ExecMarkCmdFile(int before);
  // IsEntWillChange(entity) -> nonzero when the entity's content changes with each part
  // (a self-regenerating entity or a text with variable content, in the tree).
  virtual int IsEntWillChange(CEntity* entity);
  // IsSleepTimeCloseLaser(): puts the laser to sleep (it is ready again after
  // CheckLaserState or InitQtc).
  virtual void IsSleepTimeCloseLaser();

  virtual ~CQtcDev();

  // ---- State -----------------------------------------------------------------------
  QtcCfg cfg;                       // the configuration; read and written whole by callers
  CWnd* pOwnerWnd = nullptr;        // the window that owns the device's messages
  int nDevIndex;                    // the device number
  CMakeClock clockIdle;             // idle time since the last marking ended (started then)
  uint16_t wOutImage = 0;           // the outputs as last written
  uint16_t wInImage = 0;            // the inputs as last read
  int32_t nAxisCoor[kQtcAxisCount] = {0, 0};  // coordinates, refreshed by UpdateCurAxisCoor
  int bPartTimeHold = 0;            // non-zero: the part time display is held
  int bUndoInvalid = 0;             // non-zero: marking changed document entities
  CWnd* pStatusWnd = nullptr;       // the status window slot (none: null)
  int32_t nStatusFlag = 0;          // a flag of the status window, set to 0 by its owner

private:
  // The simulation behind the operations; reached through device/sim_device.h.
  struct Sim;
  friend class CQtcDevSim;
  Sim* m_pSim;
};

// gf_GetQtcDev() -> the host's one marking device, or null when there is none. The
// simulated host has one device (number 0) from the start.
CQtcDev* gf_GetQtcDev();

#if !defined(_MSC_VER)
// The same operations for the plug-in's own texts; nothing of these crosses to the library.
#include <string>

inline int gf_ReadQtcCfg(QtcCfg& cfg, const std::u16string& path) { return gf_ReadQtcCfg(cfg, path.c_str()); }
inline int gf_SaveQtcCfg(const QtcCfg& cfg, const std::u16string& path) { return gf_SaveQtcCfg(cfg, path.c_str()); }
// The password dialog with room for any password the configuration can hold and more.
inline int gf_DlgInputPassword(std::u16string& text) {
  char16_t typed[1024];
  if (!gf_DlgInputPassword(typed, int(sizeof typed / sizeof typed[0]))) return 0;
  text = typed;
  return 1;
}
inline int gf_StartMarkDlg(const std::u16string& caption, const std::u16string& question) {
  return gf_StartMarkDlg(caption.c_str(), question.c_str());
}
#endif
