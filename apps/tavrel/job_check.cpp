/*
 * Looks for what would make a job's conditions fail or mark wrongly, and gathers it as Problems
 * that carry the condition's index from 0. CondProblems works on the conditions alone, with the
 * device configuration and the host's pens, fonts and files; CapProblems measures the curves that
 * came out of marking. Both go on after a problem, so one call reports as many as it can, and both
 * word an element that leaves the sphere through Reach.
 */
#include "apps/tavrel/job_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>

#include "apps/tavrel/mark_watch.h"
#include "apps/tavrel/text_out.h"
#include "host/native_file.h"
#include "model/job_keys.h"
#include "seam/host.h"
#include "toolkit/utf8.h"

namespace cli {
namespace {
// The names of the host's fonts, for a message that names one that is not there.
std::string InstalledFonts() {
  std::string names;
  for (int i = 0; i < gf_GetFontMgr()->GetFontNumber(); ++i)
    names += (i ? ", " : "") + TerminalText(gf_GetFontMgr()->GetFontName(i));
  return names;
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string Reach(double reach, double radius) {
  char text[160];
  std::snprintf(text, sizeof text,
                "reaches %.3f mm from the point facing the laser, beyond the sphere's %g mm radius (--radius)", reach,
                radius);
  return text;
}

// The largest angle, in degrees, that a whole number of an axis's pulses can hold.
double MaxAngle(const QtcCfg& cfg, int axis) {
  // At 36000 pulses a turn an axis makes 100 pulses a degree, so the limit is 2147483647 / 100,
  // about 21.5 million degrees. An axis with no pulses set gets 0, and then every longitude but 0
  // is reported.
  const double pulsesPerDeg = cfg.dStepPerRotation[axis] / 360.0;
  return pulsesPerDeg > 0 ? std::numeric_limits<int32_t>::max() / pulsesPerDeg : 0;
}

void CheckCond(const GradCond& c, int i, const QtcCfg& cfg, double radius, std::vector<Problem>& out) {
  auto add = [&](const std::string& text) { out.push_back({i, text}); };
  // Goes over the key table, so a real-valued key added there is checked here too. It matters for
  // the longitude and line checks below, whose comparisons are false for a NaN and would let it
  // pass unsaid.
  for (const JobKey& k : JobKeys())
    if (k.kind == JobKeyKind::Real && !std::isfinite(k.Real(c))) add(tk::ToUtf8(k.key) + " is not a number");
  // The checks after this one depend on the kind, so an unknown kind ends the condition here with
  // this problem as its last.
  if (c.m_nType != kCondLine && c.m_nType != kCondText && c.m_nType != kCondVectorFile) {
    add("TYPE " + std::to_string(c.m_nType) + " is no kind of element (0 line, 1 text, 2 vector file): it builds nothing");
    return;
  }
  // Written as a negated range so that a NaN fails it as well.
  if (!(c.m_dLatitude >= -90 && c.m_dLatitude <= 90)) add("latitude " + Num(c.m_dLatitude) + " is beyond a pole (-90 to 90)");
  // Axis 0 turns in longitude unless the dialog swaps them; both bounds are checked.
  const double maxLong = std::min(MaxAngle(cfg, 0), MaxAngle(cfg, 1));
  if (std::fabs(c.m_dLongitude) > maxLong)
    add("longitude " + Num(c.m_dLongitude) + " is more than the axis can be sent to (" + Num(maxLong) + " degrees)");
  if (!gf_GetDataMgr()->GetPenBox()->GetPen(c.m_nPen)) add("pen " + std::to_string(c.m_nPen) + " does not exist (0 to 255)");
  const HatchParam& h = c.m_hatch;
  // Hatch settings are judged only where they count: on a text, or on a line at least 0.01 wide.
  // On a thinner line or a vector file a bad hatch distance or pen is not reported.
  const bool hatchable = c.m_nType == kCondText || (c.m_nType == kCondLine && c.m_dLineWidth >= 0.01);
  if (h.m_bHatchEnable && hatchable) {
    if (!(h.m_dHatchLineDist > 0)) add("hatch line distance " + Num(h.m_dHatchLineDist) + " is not above 0");
    if (!gf_GetDataMgr()->GetPenBox()->GetPen(h.m_nHatchPen)) add("hatch pen " + std::to_string(h.m_nHatchPen) + " does not exist");
  }
  switch (c.m_nType) {
    case kCondLine:
      if (c.m_dLineWidth < 0) add("line width " + Num(c.m_dLineWidth) + " is below 0");
      // The farthest point of a straight line from the origin is one of its ends, so the two ends
      // are enough, plus half the width. Ends at (3,4) and (0,0) with width 2 reach 5 + 1 = 6 mm:
      // too far for a radius of 5, just within one of 6. A negative width counts as 0 here, being
      // reported above.
      if (const double reach = std::max(std::hypot(c.m_ptBase.x, c.m_ptBase.y), std::hypot(c.m_ptEnd.x, c.m_ptEnd.y)) +
                               std::max(c.m_dLineWidth, 0.0) / 2;
          reach > radius)
        add(Reach(reach, radius));
      break;
    case kCondText: {
      if (GetCondText(c.m_strText).empty()) add("the text is empty");
      if (!(c.m_dTextHeight > 0)) add("text height " + Num(c.m_dTextHeight) + " is not above 0");
      if (c.m_dTextWidth < 0) add("text width " + Num(c.m_dTextWidth) + " is below 0");
      if (c.m_nAlignType < 0 || c.m_nAlignType > 2)
        add("ALIGNTYPE " + std::to_string(c.m_nAlignType) + " is none of 0 left, 1 center, 2 right");
      const std::u16string font(GetCondText(c.m_strFontName));
      // A negative ID means the host has no font of that name. Font 0 is named as the one used
      // instead, so this must agree with the choice the run makes.
      if (gf_GetFontMgr()->GetFontID(font) < 0)
        add("font \"" + TerminalText(font) + "\" is not installed; the run writes it in \"" +
            TerminalText(gf_GetFontMgr()->GetFontName(0)) + "\" (the fonts there are: " + InstalledFonts() + ")");
      break;
    }
    case kCondVectorFile: {
      const std::u16string path(GetCondText(c.m_strVectorFile));
      std::error_code ec;
      // With ec given, a path that cannot be looked at yields false instead of throwing, and so is
      // reported as not there; a folder is too.
      if (path.empty()) add("no vector file is named");
      else if (const std::filesystem::path native = host::NativePath(path); !std::filesystem::is_regular_file(native, ec)) {
        // A relative name is looked for beside the job, the folder check runs in.
        const std::string looked = std::filesystem::absolute(native, ec).lexically_normal().string();
        // The full path is added only when it differs from the name in the job, so an absolute
        // path is not said twice.
        add("the vector file " + TerminalText(path) + " is not there" +
            (looked == TerminalText(path) ? "" : " (looked for " + looked + ")"));
      }
      break;
    }
  }
}
}  // namespace

std::vector<Problem> CondProblems(const CGradCondArray& conds, const QtcCfg& cfg, double radius) {
  std::vector<Problem> problems;
  for (int i = 0; i < conds.GetSize(); ++i) CheckCond(conds.ElementAt(i), i, cfg, radius, problems);
  return problems;
}

std::vector<Problem> CapProblems(const std::vector<MarkedElement>& elements, double radius) {
  std::vector<Problem> problems;
  std::set<int> seen;
  for (const MarkedElement& el : elements) {
    // Only the first entry of each condition is measured, so the entries that share a cond must
    // carry the same curves.
    if (!seen.insert(el.cond).second) continue;  // an element is the same in every part
    double reach = 0;
    // Distances are taken from (0,0), the point that faced the laser. An element without curves
    // keeps a reach of 0 and is no problem.
    for (const device::MarkedCurve& curve : el.curves)
      for (const Pt2d& p : curve.points) reach = std::max(reach, std::hypot(p.x, p.y));
    if (reach > radius) problems.push_back({el.cond, Reach(reach, radius)});
  }
  return problems;
}
}  // namespace cli
