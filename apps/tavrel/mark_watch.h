#pragma once
// What a Mark command did, as the device saw it: each call of the simulated controller is
// looked at as it returns. A condition is marked when its WaitForMarkFinish returns 0; the
// entities the device took tell which condition of the job it was (those that built
// nothing are skipped by the run). Parts are counted from the dialog's own count.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "device/mark_list.h"
#include "device/trace.h"
#include "model/grad_cond_array.h"

class CMarkDlg;
class CQtcDev;

namespace cli {
// One condition as it was marked: the axis angles it faced the laser at, and its curves.
struct MarkedElement {
  int cond = 0;            // index in the job
  double lon = 0, lat = 0;  // axis angles, degrees
  std::vector<device::MarkedCurve> curves;
};

// A condition just marked, for the progress line.
struct MarkProgress {
  int part = 0;   // from 1
  int cond = 0;   // index in the job
  int count = 0;  // conditions in the job
  std::u16string line;  // its line in the condition list
  double lon = 0, lat = 0;
  int64_t elapsedMs = 0;  // since the first Mark press
};

class MarkWatch {
 public:
  MarkWatch(CQtcDev& dev, const CGradCondArray& job, std::function<void(const MarkProgress&)> onMarked);

  // The dialog while it is open (null once it closed).
  void Attach(CMarkDlg* dlg) { m_pDlg = dlg; }
  // Around one press of the Mark button.
  void BeginPress();
  void EndPress();
  // Each device call as it returns.
  void OnCall(const device::TraceEntry& e);

  int Parts() const { return m_nParts; }
  int PartsOfLastPress() const { return m_nParts - m_nPartsBeforePress; }
  int MarkedConds() const { return m_nMarked; }
  int SkippedConds() const { return m_nSkipped; }
  const std::vector<int64_t>& PartMs() const { return m_partMs; }
  int64_t TotalMs() const { return m_nEndMs - m_nStartMs; }
  // Travel of each controller axis, in degrees of its own scale.
  double TravelDeg(int axis) const;
  int LongAxis() const { return m_nLongAxis; }
  double OriginLong() const { return m_dOriginLong; }
  double OriginLat() const { return m_dOriginLat; }
  const std::vector<MarkedElement>& Elements() const { return m_elements; }
  bool ElementsCut() const { return m_bElementsCut; }

 private:
  void SyncParts();
  int MatchCond(const device::MarkedEnt& ent) const;
  void OnMarked(int64_t now);

  CQtcDev& m_dev;
  const CGradCondArray& m_job;
  std::function<void(const MarkProgress&)> m_onMarked;
  CMarkDlg* m_pDlg = nullptr;

  bool m_bStarted = false;
  int64_t m_nStartMs = 0, m_nEndMs = 0;
  int m_nLastCount = 0;  // the dialog's part count as last seen
  int m_nParts = 0, m_nPartsBeforePress = 0;
  int64_t m_nPartStartMs = 0, m_nLastMarkEndMs = 0;
  int m_nMarkedInPart = 0, m_nMarked = 0, m_nSkipped = 0;
  int m_nCursor = 0;  // the next condition the pass can mark
  std::vector<int64_t> m_partMs;

  int64_t m_goal[2] = {0, 0};
  int64_t m_motor[2] = {0, 0};
  double m_travelPulses[2] = {0, 0};
  int m_nLongAxis = 0;
  double m_dOriginLong = 0, m_dOriginLat = 0;

  std::vector<MarkedElement> m_elements;
  size_t m_nPoints = 0;
  bool m_bElementsCut = false;
};
}  // namespace cli
