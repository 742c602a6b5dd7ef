#include "apps/tavrel/mark_watch.h"

#include <cmath>

#include "device/sim_device.h"
#include "plugin/device.h"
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
  CQtcDevSim sim(dev);
  for (int a = 0; a < 2; ++a) m_motor[a] = sim.MotorPosition(a);
}

void MarkWatch::BeginPress() {
  const int64_t now = tk::NowMs();
  if (!m_bStarted) {
    m_bStarted = true;
    m_nStartMs = now;
  }
  m_nPartStartMs = now;
  m_nLastMarkEndMs = now;
  m_nPartsBeforePress = m_nParts;
  m_nMarkedInPart = 0;
}

void MarkWatch::EndPress() {
  m_nEndMs = tk::NowMs();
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
      if (inJob && m_outcomes[e.cond].beginMs < 0) m_outcomes[e.cond].beginMs = now - m_nStartMs;
      break;
    case MarkEvent::Kind::CondSkipped:
      ++m_nSkipped;
      if (inJob) ++m_outcomes[e.cond].skipped;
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
  const int64_t end = m_nMarkedInPart ? m_nLastMarkEndMs : m_nPartStartMs;
  m_partMs.push_back(end - m_nPartStartMs);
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
    if (o.endMs < 0) o.endMs = now - m_nStartMs;
  }

  MarkedElement el;
  el.cond = e.cond;
  el.lon = e.lon;
  el.lat = e.lat;
  CQtcDevSim sim(m_dev);
  const auto& marked = sim.Marked();
  size_t points = 0;
  for (const device::MarkedEnt& ent : marked) points += ent.points;
  if (m_nPoints + points <= kMaxPicturePoints) {
    for (const device::MarkedEnt& ent : marked)
      el.curves.insert(el.curves.end(), ent.curves.begin(), ent.curves.end());
    m_nPoints += points;
  } else {
    m_bElementsCut = true;
  }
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

double MarkWatch::TravelDeg(int axis) const {
  const double steps = m_dev.cfg.dStepPerRotation[axis];
  return steps > 0 ? m_travelPulses[axis] * 360.0 / steps : 0.0;
}
}  // namespace cli
