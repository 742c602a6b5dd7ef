#pragma once
// The marking dialog (template 17001): the job's condition list, job files, the axes'
// position, origin and jogging, part counting, the clocks, the status line, Mark and Param.
// It also holds the working state of a marking job, which the engine members use.
//
// Its members are defined in several files, one concern each (see the groups below).

#include <cstdint>
#include <string>

#include "model/grad_cond_array.h"
#include "seam/host.h"
#include "toolkit/combo_box.h"
#include "toolkit/dialog.h"
#include "toolkit/list_box.h"
#include "ui/mark_dlg_ids.h"

class CQtcDev;
class CMakeClock;
class CEntity;
struct DialogTemplate;
struct IconResource;

// The jog steps of the step combo, in degrees, in list order. The second one is held in
// single precision; entry 3 (10) is selected when the dialog opens.
inline constexpr int kAxisStepCount = 11;
inline constexpr double kAxisSteps[kAxisStepCount] = {
    0.5, static_cast<double>(0.1f), 0.5, 10, 15, 30, 45, 60, 90, 180, 360};
inline constexpr int kAxisStepInitial = 3;

// The two safety outputs a Mark command drives, as a message names them.
enum RunOutput { kMarkingOutput, kEndPulseOutput };

class CMarkDlg : public CDialog {
public:
  explicit CMarkDlg(CWnd* parent);
  ~CMarkDlg() override;

  // ---- Fields, in this order -----------------------------------------------------------
  CGradCondArray m_condArray;       // the job, in list order
  int m_bMarking = 0;               // a marking run is in progress
  CQtcDev* m_pDev = nullptr;        // the host's device, set before DoModal; not owned
  CMakeClock* m_pClockPart = nullptr;   // owned; made when the dialog opens
  CMakeClock* m_pClockTotal = nullptr;  // owned; made when the dialog opens
  std::u16string m_strJobFile;      // the job file last loaded or saved
  int m_bInvertLongLat = 0;         // longitude and latitude swapped between the axes
  int m_nLongAxis = 0;              // 1 when m_bInvertLongLat is set, else 0
  int m_nLatAxis = 1;               // 0 when m_bInvertLongLat is set, else 1
  EntityPtr<CEntGroup> m_entGroup{NewEntGroup()};  // the condition being marked, built by
                                                  // BuildCondEntities; the host's group
  CListBox m_listCond;              // 17087
  int m_bContinuous = 0;            // check box 17008
  int m_nTotalParts = 0;            // edit 17007
  int m_nPartCount = 0;             // read-only edit 17005
  int m_bMarkSelected = 0;          // check box 17012
  CComboBox m_comboStep;            // 17030
  double m_dHomeLong = 0.0;         // origin, degrees
  double m_dHomeLat = 0.0;
  double m_dStartLong = 0.0;        // axis angles when the current run started
  double m_dStartLat = 0.0;
  double m_dLongPulsePerDeg = 1.0;  // set by RefreshDevice and by Invert
  double m_dLatPulsePerDeg = 1.0;

  // The last m_bContinuous, kept between openings for the life of the process.
  static int s_bContinuous;

  // ---- ui/mark_dlg.cpp: opening, closing, data exchange, keys, small handlers ---------
  // -1 without opening when there is no device: everything the dialog does needs one.
  intptr_t DoModal() override;
  bool OnInitDialog() override;
  void OnDestroy() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool PreTranslateMessage(TkMsg* pMsg) override;
  bool OnCommand(int id, int code) override;
  void OnOK() override;
  void OnCancel() override;
  void OnContinuous();    // 17008
  void OnResetCount();    // 17013 "R"
  void OnInvert();        // 17061
  void OnLight();         // 17023, and the light input: nothing
  void ShowOrigin();      // "%.3f,%.3f" of the origin into 17028
  // Page Up (+1) and Page Down (-1) on the step combo, stopping at both ends.
  void ShiftStep(int delta);

  // ---- ui/mark_dlg_template.cpp: template 17001; ui/mark_dlg_icons.cpp: icons --------
  static const DialogTemplate kTemplate;
  static const IconResource kIconMoveTop;     // 17006
  static const IconResource kIconMoveUp;      // 17007
  static const IconResource kIconMoveDown;    // 17008
  static const IconResource kIconMoveBottom;  // 17009

  // ---- ui/mark_dlg_list.cpp: the condition list --------------------------------------
  // The list line of one condition.
  static std::u16string CondListLine(const GradCond& cond);
  void RefreshCondList();
  void OnAddCond();
  void OnEditCond();
  void OnDeleteCond();
  void OnMoveTop();
  void OnMoveUp();
  void OnMoveDown();
  void OnMoveBottom();

  // ---- ui/mark_dlg_jobfile.cpp: job files --------------------------------------------
  // -> false, changing nothing, when the file is refused.
  bool LoadJobFile(const std::u16string& path);
  // -> false, after telling the user, when the file could not be written.
  bool SaveJobFile(const std::u16string& path);
  void OnLoadFromFile();
  void OnSaveToFile();
  void OnSaveAsToFile();

  // ---- ui/mark_dlg_settings.cpp: the settings file and the device configuration file --
  // home.par into the origin, m_strJobFile, m_bInvertLongLat; one that is there but did
  // not read is said, and kept in m_strSettingsFault.
  void ReadSettings();
  void WriteSettings();  // m_strJobFile and m_bInvertLongLat into home.par
  // -> true, after saying why, when home.par did not read at opening: the origin is then
  // unknown, and Mark refuses rather than mark every condition at 0,0.
  bool ShowSettingsFault();
  std::u16string m_strSettingsFault;  // what is wrong with home.par; empty when it read
  std::u16string DeviceCfgPath() const;  // the plug-in folder's markcfg<device index>
  // Reads it into m_pDev->cfg, or resets and saves the defaults; a file that did not read
  // is kept aside first, and the user is told where.
  void LoadDeviceCfg();

  // ---- ui/mark_dlg_param.cpp: the parameter sheet ------------------------------------
  void OnParam();

  // ---- engine/entity_builder.cpp: a condition into m_entGroup -------------------------
  void BuildCondEntities(GradCond cond);

  // ---- engine/marking_run.cpp: the Mark command and its run --------------------------
  void OnMark();
  // Whether a Mark command runs now, from its homing check to its end.
  static bool IsMarkCommandRunning();
  void RunMarking();
  void LockRunControls(bool bLock);
  // The end of a run: the controls unlocked, the status "Ready", m_bMarking 0.
  void EndRun();
  void RefreshChangedEntities();
  void RefreshEntity(CEntity* pEnt);

  // ---- engine/axes.cpp: angles, axis moves, homing, jogging, device refresh -----------
  int LongDegToPulse(double deg) const;
  int LatDegToPulse(double deg) const;
  double LongPulseToDeg(int pulses) const;
  double LatPulseToDeg(int pulses) const;
  int GetAxisPulse(int axis);
  int MoveAxis(int axis, int goal, int mode);
  int MoveToLongLat(double lon, double lat);
  void ShowPosition();
  void RefreshDevice();
  // The pulses per degree of both angles from the steps per rotation of the axes that now
  // carry them; RefreshDevice and Invert.
  void UpdatePulsesPerDeg();
  // true: go on (the axis needs no homing, is homed, or was homed now).
  bool CheckAxisHomed(int axis);
  void HomeBothAxes();
  void JogLongMinus();
  void JogLongPlus();
  void JogLatPlus();
  void JogLatMinus();
  // -> the device's code of the port write; 0 for a bit that is not used.
  int DriveOutputBit(int index, int invert, bool bActive);
  // Output bit index back to its inactive level; a failed write is tried once more, and
  // one that fails again is shown, naming the output. -> whether it is inactive.
  bool SwitchOffOutput(int index, int invert, RunOutput which);
  void SetStatusText(const std::u16string& text);

  // ---- engine/device_watch.cpp: device messages, stop signal, timer, clocks -----------
  static std::u16string DeviceErrorText(int code);
  static std::u16string FormatClockTime(int h, int m, int s, int ms);
  void ReportStopSignal();
  void OnTimer(uintptr_t nIDEvent) override;
  void ShowPartTime();
  void ShowTotalTime();
};
