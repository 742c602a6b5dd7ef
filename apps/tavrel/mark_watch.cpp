/*
 * Follows a simulated run and adds up its counts, times, axis travel and curves. Events count only
 * after the first BeginPress, and their times come from tk::NowMs; device calls add travel whether
 * or not a press has begun. Marks and skips collect in m_part until the part is counted, when it
 * moves into the last two records. LastPartRepeats compares those two, and RepeatLastPart uses the
 * newer one to extend the totals without running anything.
 */
#include "apps/tavrel/mark_watch.h"

#include <cmath>
#include <utility>

#include "device/sim_device.h"
#include "seam/device.h"
#include "toolkit/clock.h"
#include "ui/mark_dlg.h"

namespace cli {
namespace {
// Points kept for the picture; a longer run still marks, the picture shows the first ones.
constexpr size_t kMaxPicturePoints = 2000000;
}  // namespace

MarkWatch::MarkWatch(CQtcDev& dev, const CGradCondArray& job,
                     std::function<void(const MarkProgress&)> onMarked)
    : m_dev(dev), m_job(job), m_onMarked(std::move(onMarked)), m_outcomes(static_cast<size_t>(job.GetSize())) {
  // The starting positions are the baseline, so that where the axes already stood is not counted
  // as travel by the first call.
  CQtcDevSim sim(dev);
  for (int a = 0; a < 2; ++a) m_motor[a] = sim.MotorPosition(a);
}

// The run's start is set by the first press only, while the part start is set by each one. Time
// spent between presses thus stays out of a part's ms but enters its periodMs.
void MarkWatch::BeginPress() {
  const int64_t now = tk::NowMs();
  if (!m_bStarted) {
    m_bStarted = true;
    m_nStartMs = now;
    m_nPrevPartEndMs = now;
  }
  m_nPartStartMs = now;
  m_nLastMarkEndMs = now;
  m_nPartsBeforePress = m_nParts;
  m_nMarkedInPart = 0;
}

void MarkWatch::EndPress() {
  m_nEndMs = tk::NowMs();
  // The origin and axis are copied while the dialog is still attached, because they are asked for
  // after it has closed.
  if (m_pDlg) {
    m_nLongAxis = m_pDlg->m_nLongAxis;
    m_dOriginLong = m_pDlg->m_dHomeLong;
    m_dOriginLat = m_pDlg->m_dHomeLat;
  }
}

void MarkWatch::OnCall(const device::TraceEntry&) {
  CQtcDevSim sim(m_dev);
  for (int a = 0; a < 2; ++a) {
    const int64_t m = sim.MotorPosition(a);
    // Distance is added without sign: a move from 0 to 100 and back in two calls counts 200
    // pulses. One call adds only its net move.
    m_travelPulses[a] += std::fabs(static_cast<double>(m - m_motor[a]));
    m_motor[a] = m;
  }
}

void MarkWatch::OnEvent(const MarkEvent& e) {
  if (!m_bStarted) return;
  const int64_t now = tk::NowMs();
  const bool inJob = e.cond >= 0 && e.cond < static_cast<int>(m_outcomes.size());
  switch (e.kind) {
    case MarkEvent::Kind::CondBegin:
      // Only the first beginning is kept; later parts leave it alone.
      if (inJob && m_outcomes[e.cond].beginMs < 0) m_outcomes[e.cond].beginMs = now - m_nStartMs;
      break;
    case MarkEvent::Kind::CondSkipped:
      ++m_nSkipped;
      if (inJob) ++m_outcomes[e.cond].skipped;
      m_part.skipped.push_back(e.cond);
      break;
    case MarkEvent::Kind::CondFailed:
      m_nFailedCond = e.cond;
      if (inJob) {
        m_outcomes[e.cond].bFailed = true;
        m_outcomes[e.cond].code = e.code;
      }
      break;
    case MarkEvent::Kind::CondMarked: OnMarked(e, now); break;
    case MarkEvent::Kind::PartCounted: OnPartCounted(); break;
    case MarkEvent::Kind::CountReset: break;
  }
}

// A part's time runs until its last condition was marked; the next part starts there.
void MarkWatch::OnPartCounted() {
  // A part in which nothing was marked takes 0 ms. With a start at 1000, a last mark at 4500 and
  // the previous part ended at 400, ms is 3500 and periodMs is 4100.
  const int64_t end = m_nMarkedInPart ? m_nLastMarkEndMs : m_nPartStartMs;
  m_partMs.push_back(end - m_nPartStartMs);
  m_part.ms = end - m_nPartStartMs;
  m_part.periodMs = end - m_nPrevPartEndMs;
  m_nPrevPartEndMs = end;
  for (int a = 0; a < 2; ++a) {
    m_part.travel[a] = m_travelPulses[a] - m_travelAtPartStart[a];
    m_travelAtPartStart[a] = m_travelPulses[a];
    m_part.motorEnd[a] = m_motor[a];
  }
  if (m_pDlg) {
    m_part.originLong = m_pDlg->m_dHomeLong;
    m_part.originLat = m_pDlg->m_dHomeLat;
  }
  // The two swaps move the newer record to slot 0 and the finished part to slot 1. m_part is left
  // holding the oldest record, so its lists must be emptied before the next part appends to them.
  std::swap(m_lastParts[0], m_lastParts[1]);
  std::swap(m_lastParts[1], m_part);
  m_part.marked.clear();
  m_part.skipped.clear();
  m_nPartStartMs = end;
  m_nMarkedInPart = 0;
  ++m_nParts;
}

void MarkWatch::OnMarked(const MarkEvent& e, int64_t now) {
  ++m_nMarked;
  ++m_nMarkedInPart;
  m_nLastMarkEndMs = now;
  if (e.cond >= 0 && e.cond < static_cast<int>(m_outcomes.size())) {
    CondOutcome& o = m_outcomes[e.cond];
    ++o.marked;
    o.lon = e.lon;
    o.lat = e.lat;
    // The end time stays that of the first marking, whereas the angles above follow the latest
    // one.
    if (o.endMs < 0) o.endMs = now - m_nStartMs;
    m_part.marked.push_back(e.cond);
  }

  MarkedElement el;
  el.cond = e.cond;
  el.lon = e.lon;
  el.lat = e.lat;
  CQtcDevSim sim(m_dev);
  const auto& marked = sim.Marked();
  size_t points = 0;
  for (const device::MarkedEnt& ent : marked) points += ent.points;
  // A condition that does not fit keeps its element without curves, and its points are not added.
  // With 1999000 kept, one of 5000 is dropped, yet a later one of 800 still fits.
  if (m_nPoints + points <= kMaxPicturePoints) {
    for (const device::MarkedEnt& ent : marked)
      el.curves.insert(el.curves.end(), ent.curves.begin(), ent.curves.end());
    m_nPoints += points;
  } else {
    m_bElementsCut = true;
  }
  // The device's list is emptied after each condition, kept or not, or the next element would take
  // these curves again.
  sim.ClearMarked();

  MarkProgress p;
  p.part = m_nParts + 1;
  p.cond = e.cond;
  p.count = m_job.GetSize();
  if (e.cond >= 0 && e.cond < m_job.GetSize()) p.line = CMarkDlg::CondListLine(m_job.ElementAt(e.cond));
  p.lon = el.lon;
  p.lat = el.lat;
  p.elapsedMs = now - m_nStartMs;
  m_elements.push_back(std::move(el));
  if (m_onMarked) m_onMarked(p);
}

// Three parts are needed so that neither record compared is the first part, which may have begun
// from another position. The comparison is exact, with no tolerance.
bool MarkWatch::LastPartRepeats() const {
  const PartRecord &a = m_lastParts[0], &b = m_lastParts[1];
  return m_nParts >= 3 && a.motorEnd[0] == b.motorEnd[0] && a.motorEnd[1] == b.motorEnd[1] &&
         a.originLong == b.originLong && a.originLat == b.originLat && a.ms == b.ms && a.periodMs == b.periodMs && a.marked == b.marked &&
         a.skipped == b.skipped;
}

// Needs a counted part to copy. The part list gets ms, but the end moves by periodMs, so waits
// between presses are repeated too: 96 copies of a 4100 ms period add 393600 ms.
void MarkWatch::RepeatLastPart(int n) {
  const PartRecord& last = m_lastParts[1];
  m_partMs.insert(m_partMs.end(), static_cast<size_t>(n), last.ms);
  m_nParts += n;
  m_nMarked += int64_t{n} * static_cast<int64_t>(last.marked.size());
  m_nSkipped += int64_t{n} * static_cast<int64_t>(last.skipped.size());
  const auto inJob = [&](int c) { return c >= 0 && c < static_cast<int>(m_outcomes.size()); };
  for (int c : last.marked)
    if (inJob(c)) m_outcomes[static_cast<size_t>(c)].marked += n;
  for (int c : last.skipped)
    if (inJob(c)) m_outcomes[static_cast<size_t>(c)].skipped += n;
  for (int a = 0; a < 2; ++a) m_travelPulses[a] += n * last.travel[a];
  m_nEndMs += int64_t{n} * last.periodMs;
}

double MarkWatch::TravelDeg(int axis) const {
  const double steps = m_dev.cfg.dStepPerRotation[axis];
  // At 1600 steps a rotation, 400 pulses give 90 degrees. An axis with no positive step count
  // reports 0 instead of dividing by it.
  return steps > 0 ? m_travelPulses[axis] * 360.0 / steps : 0.0;
}
}  // namespace cli
