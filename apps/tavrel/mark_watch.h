#pragma once
// What a Mark command did: the run's own events (engine/mark_events.h) tell which condition
// was marked or skipped and when a part was counted; each call of the simulated controller
// adds the axes' travel; the dialog gives the origin it used.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "device/mark_list.h"
#include "device/trace.h"
#include "engine/mark_events.h"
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

// What the run did with one condition of the job, over all its parts.
struct CondOutcome {
  int marked = 0, skipped = 0;  // times
  bool bFailed = false;         // a device code ended the run at it
  int code = 0;                 // that code
  double lon = 0, lat = 0;      // the angles it was last marked at
  int64_t beginMs = -1, endMs = -1;  // its first marking, ms since the first press (-1: never)
};

class MarkWatch {
 public:
  MarkWatch(CQtcDev& dev, const CGradCondArray& job, std::function<void(const MarkProgress&)> onMarked);

  // The dialog while it is open (null once it closed).
  void Attach(CMarkDlg* dlg) { m_pDlg = dlg; }
  // Around one press of the Mark button.
  void BeginPress();
  void EndPress();
  // Each device call as it returns, and each event of the run.
  void OnCall(const device::TraceEntry& e);
  void OnEvent(const MarkEvent& e);

  const CGradCondArray& Job() const { return m_job; }
  int Parts() const { return m_nParts; }
  int PartsOfLastPress() const { return m_nParts - m_nPartsBeforePress; }
  int64_t MarkedConds() const { return m_nMarked; }
  int64_t SkippedConds() const { return m_nSkipped; }
  const std::vector<int64_t>& PartMs() const { return m_partMs; }
  int64_t TotalMs() const { return m_nEndMs - m_nStartMs; }
  const std::vector<CondOutcome>& Outcomes() const { return m_outcomes; }
  // The condition a device code ended the run at; -1 when none did.
  int FailedCond() const { return m_nFailedCond; }
  // Travel of each controller axis, in degrees of its own scale.
  double TravelDeg(int axis) const;
  int LongAxis() const { return m_nLongAxis; }
  double OriginLong() const { return m_dOriginLong; }
  double OriginLat() const { return m_dOriginLat; }
  const std::vector<MarkedElement>& Elements() const { return m_elements; }
  bool ElementsCut() const { return m_bElementsCut; }

  // Whether the last part counted began where the one before it began: both ended with the
  // axes at the same pulses and the same origin, after a first part. The run is the same
  // function of that state every part, so every further part would repeat the last one.
  bool LastPartRepeats() const;
  // RepeatLastPart(n): the totals as if n more parts like the last one had been marked
  // before the run ended (its times, travel and counts; the elements are not repeated).
  void RepeatLastPart(int n);

 private:
  // One counted part: what it took and did, and the state it ended in.
  struct PartRecord {
    int64_t ms = 0;
    int64_t periodMs = 0;  // from the end of the part before (or the first press), presses between included
    double travel[2] = {0, 0};
    int64_t motorEnd[2] = {0, 0};
    double originLong = 0, originLat = 0;
    std::vector<int> marked, skipped;  // conditions, in the order they were
  };
  void OnMarked(const MarkEvent& e, int64_t now);
  void OnPartCounted();

  CQtcDev& m_dev;
  const CGradCondArray& m_job;
  std::function<void(const MarkProgress&)> m_onMarked;
  CMarkDlg* m_pDlg = nullptr;

  bool m_bStarted = false;
  int64_t m_nStartMs = 0, m_nEndMs = 0;
  int m_nParts = 0, m_nPartsBeforePress = 0;
  int64_t m_nPartStartMs = 0, m_nLastMarkEndMs = 0;
  int m_nMarkedInPart = 0;
  int64_t m_nMarked = 0, m_nSkipped = 0;
  int m_nFailedCond = -1;
  std::vector<int64_t> m_partMs;
  std::vector<CondOutcome> m_outcomes;
  PartRecord m_part, m_lastParts[2];  // the part under way, and the last two counted
  double m_travelAtPartStart[2] = {0, 0};
  int64_t m_nPrevPartEndMs = 0;

  int64_t m_motor[2] = {0, 0};
  double m_travelPulses[2] = {0, 0};
  int m_nLongAxis = 0;
  double m_dOriginLong = 0, m_dOriginLat = 0;

  std::vector<MarkedElement> m_elements;
  size_t m_nPoints = 0;
  bool m_bElementsCut = false;
};
}  // namespace cli
