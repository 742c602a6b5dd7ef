#include "apps/tavrel/mark_watch.h"

#include <cmath>
#include <cstdlib>

#include "device/sim_device.h"
#include "plugin/device.h"
#include "plugin/host_entity.h"
#include "toolkit/clock.h"
#include "ui/mark_dlg.h"

namespace cli {
namespace {
// Points kept for the picture; a longer run still marks, the picture shows the first ones.
constexpr size_t kMaxPicturePoints = 2000000;

bool Matches(const GradCond& cond, const device::MarkedEnt& ent) {
  switch (cond.m_nType) {
    case kCondLine: return ent.kind == ENT_CURVE || ent.kind == ENT_HATCH;
    case kCondText: return ent.kind == ENT_TEXT;
    case kCondVectorFile: return ent.name == std::u16string(cond.m_strVectorFile);
    default: return false;
  }
}
}  // namespace

MarkWatch::MarkWatch(CQtcDev& dev, const CGradCondArray& job,
                     std::function<void(const MarkProgress&)> onMarked)
    : m_dev(dev), m_job(job), m_onMarked(std::move(onMarked)) {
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
  m_nCursor = 0;
  if (m_pDlg) m_nLastCount = m_pDlg->m_nPartCount;
}

void MarkWatch::EndPress() {
  const int64_t now = tk::NowMs();
  SyncParts();
  m_nEndMs = now;
  if (m_pDlg) {
    m_nLongAxis = m_pDlg->m_nLongAxis;
    m_dOriginLong = m_pDlg->m_dHomeLong;
    m_dOriginLat = m_pDlg->m_dHomeLat;
  }
}

void MarkWatch::OnCall(const device::TraceEntry& e) {
  CQtcDevSim sim(m_dev);
  for (int a = 0; a < 2; ++a) {
    const int64_t m = sim.MotorPosition(a);
    m_travelPulses[a] += std::fabs(static_cast<double>(m - m_motor[a]));
    m_motor[a] = m;
  }
  if (!m_bStarted) return;
  SyncParts();
  if (e.op == "AxisMoveToGoal" && e.ret == 0 && e.args.size() >= 2) {
    const long long axis = std::atoll(e.args[0].c_str());
    if (axis == 0 || axis == 1) m_goal[axis] = std::atoll(e.args[1].c_str());
  } else if (e.op == "WaitForMarkFinish" && e.ret == 0) {
    OnMarked(e.tEnd);
  }
}

// The dialog counts a part after its pass; an automatic reset to 0 follows a pass that
// reached the total.
void MarkWatch::SyncParts() {
  if (!m_pDlg) return;
  const int count = m_pDlg->m_nPartCount;
  int done = 0;
  if (count > m_nLastCount) done = count - m_nLastCount;
  if (count < m_nLastCount) done = std::max(1, m_pDlg->m_nTotalParts - m_nLastCount);
  m_nLastCount = count;
  for (int i = 0; i < done; ++i) {
    const int64_t end = i == 0 ? std::max(m_nPartStartMs, m_nLastMarkEndMs) : m_nPartStartMs;
    m_partMs.push_back(end - m_nPartStartMs);
    m_nSkipped += m_job.GetSize() - (i == 0 ? m_nMarkedInPart : 0);
    m_nPartStartMs = end;
    m_nMarkedInPart = 0;
    m_nCursor = 0;
    ++m_nParts;
  }
}

int MarkWatch::MatchCond(const device::MarkedEnt& ent) const {
  const int n = m_job.GetSize();
  for (int i = m_nCursor; i < n; ++i)
    if (Matches(m_job.ElementAt(i), ent)) return i;
  for (int i = 0; i < m_nCursor && i < n; ++i)
    if (Matches(m_job.ElementAt(i), ent)) return i;
  return -1;
}

void MarkWatch::OnMarked(int64_t now) {
  CQtcDevSim sim(m_dev);
  const auto& marked = sim.Marked();
  if (marked.empty()) return;
  const int cond = MatchCond(marked.front());
  if (cond >= 0) m_nCursor = cond + 1;
  ++m_nMarked;
  ++m_nMarkedInPart;
  m_nLastMarkEndMs = now;

  MarkedElement el;
  el.cond = cond;
  if (m_pDlg) {
    const double lonScale = m_pDlg->m_dLongPulsePerDeg, latScale = m_pDlg->m_dLatPulsePerDeg;
    el.lon = lonScale != 0 ? m_goal[m_pDlg->m_nLongAxis] / lonScale : 0;
    el.lat = latScale != 0 ? m_goal[m_pDlg->m_nLatAxis] / latScale : 0;
  }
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
  p.cond = cond;
  p.count = m_job.GetSize();
  if (cond >= 0) p.line = CMarkDlg::CondListLine(m_job.ElementAt(cond));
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
