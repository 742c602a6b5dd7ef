#include <charconv>
#include <cmath>
#include <string>

#include "host/geometry/vector_readers.h"

namespace host::geo {
namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kChordTolerance = 0.001;
constexpr int kMaxArcSteps = 1024;
// An entity with more pairs than this is refused (three pairs per point of the largest
// polyline, and some).
constexpr size_t kMaxEntityPairs = 3 * kMaxImportPoints + 1024;

struct Pair {
  int code;
  std::string_view value;
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The group-code / value pairs of the file, one at a time. A code line that is not a
// number, or a code without its value line, makes the reader bad. Blank lines at the very
// end are not a pair.
class PairReader {
public:
  explicit PairReader(std::string_view bytes) : m_rest(bytes) {}
  bool Bad() const { return m_bBad; }

  // Next(pair) -> true when a pair was read; false at the end or when the reader is bad.
  bool Next(Pair& pair) {
    if (m_bHeld) {
      m_bHeld = false;
      pair = m_held;
      return true;
    }
    if (m_bBad || m_rest.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
    const std::string_view c = Line();
    int code = 0;
    auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), code);
    if (m_rest.empty() || ec != std::errc() || end != c.data() + c.size() || code < 0 ||
        code > 1071) {
      m_bBad = true;
      return false;
    }
    pair = {code, Line()};
    return true;
  }
  // PutBack(pair): the next Next gives pair again.
  void PutBack(const Pair& pair) {
    m_held = pair;
    m_bHeld = true;
  }

private:
  std::string_view Line() {
    const size_t lf = m_rest.find('\n');
    const std::string_view line = Trim(m_rest.substr(0, lf));
    m_rest.remove_prefix(lf == std::string_view::npos ? m_rest.size() : lf + 1);
    return line;
  }

  std::string_view m_rest;
  Pair m_held{};
  bool m_bHeld = false, m_bBad = false;
};

class Reader {
public:
  Reader(std::vector<Polyline>& out, ImportReport& report) : m_out(out), m_report(report) {}
  bool bOk = true;

  double Num(std::string_view v) {
    double d = 0;
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), d);
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(d)) bOk = false;
    return bOk ? d : 0.0;
  }

  // Int(v): a whole number field (flags), limited to the int range.
  int Int(std::string_view v) {
    const double d = Num(v);
    return d >= -2147483648.0 && d <= 2147483647.0 ? static_cast<int>(d) : 0;
  }

  void Add(Polyline line) {
    m_nPoints += line.pts.size();
    if (m_nPoints > kMaxImportPoints) bOk = false;
    if (bOk && line.pts.size() >= 2) m_out.push_back(std::move(line));
  }

  // Points of the arc about c of radius r from angle a0 turning by sweep (radians),
  // appended after the start point.
  void ArcPoints(const Pt2d& c, double r, double a0, double sweep, std::vector<Pt2d>& pts) {
    double step = kPi / 2;
    if (r > kChordTolerance) step = std::min(step, 2 * std::acos(1 - kChordTolerance / r));
    double steps = std::ceil(std::fabs(sweep) / step);  // inf or NaN for a step of 0
    if (!(steps <= kMaxArcSteps)) steps = kMaxArcSteps;
    const int n = std::max(1, static_cast<int>(steps));
    if (m_nPoints + pts.size() + n > kMaxImportPoints) {
      bOk = false;
      return;
    }
    for (int i = 1; i <= n; ++i) {
      const double a = a0 + sweep * i / n;
      pts.push_back(Pt2d(c.x + r * std::cos(a), c.y + r * std::sin(a)));
    }
  }

  // The bulge of a vertex turns the segment to the next vertex into an arc of included
  // angle 4 atan(bulge), counter-clockwise when positive.
  void BulgeTo(const Pt2d& p0, const Pt2d& p1, double bulge, std::vector<Pt2d>& pts) {
    const Pt2d chord = p1 - p0;
    const double len = std::hypot(chord.x, chord.y);
    if (std::fabs(bulge) < 1e-12 || len == 0) {
      pts.push_back(p1);
      return;
    }
    const double theta = 4 * std::atan(bulge);
    const Pt2d normal(-chord.y / len, chord.x / len);
    const Pt2d centre = (p0 + p1) * 0.5 + normal * (len * (1 - bulge * bulge) / (4 * bulge));
    const double r = std::hypot(p0.x - centre.x, p0.y - centre.y);
    ArcPoints(centre, r, std::atan2(p0.y - centre.y, p0.x - centre.x), theta, pts);
    if (bOk) pts.back() = p1;
  }

  void Vertices(const std::vector<Pt2d>& v, const std::vector<double>& bulge, bool closed) {
    if (v.empty()) return;
    Polyline line{{v[0]}, closed};
    for (size_t i = 0; i + 1 < v.size() && bOk; ++i) BulgeTo(v[i], v[i + 1], bulge[i], line.pts);
    if (closed && v.size() > 1 && bOk) BulgeTo(v.back(), v[0], bulge.back(), line.pts);
    Add(std::move(line));
  }

  void Entity(std::string_view type, const std::vector<Pair>& g) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, r = 0, a0 = 0, a1 = 360, ez = 1;
    int flags = 0;
    std::vector<Pt2d> v;
    std::vector<double> bulge;
    const bool lw = type == "LWPOLYLINE";
    for (const Pair& p : g) {
      switch (p.code) {
        case 10:  // an LWPOLYLINE repeats 10, 20 (and 42) once per vertex
          x0 = Num(p.value);
          if (lw) {
            v.push_back(Pt2d(x0, 0));
            bulge.push_back(0);
          }
          break;
        case 20:
          y0 = Num(p.value);
          if (lw && !v.empty()) v.back().y = y0;
          break;
        case 42:
          if (lw && !bulge.empty()) bulge.back() = Num(p.value);
          break;
        case 11: x1 = Num(p.value); break;
        case 21: y1 = Num(p.value); break;
        case 40: r = Num(p.value); break;
        case 50: a0 = Num(p.value); break;
        case 51: a1 = Num(p.value); break;
        case 70: flags = Int(p.value); break;
        case 230: ez = Num(p.value); break;
        default: break;
      }
    }
    if (!bOk) return;
    // An extrusion direction of -z mirrors the entity's own x axis.
    const double mx = ez < 0 ? -1.0 : 1.0;
    const bool known = type == "LINE" || type == "CIRCLE" || type == "ARC" || lw;
    if (known)
      m_report.Read(type);
    else
      m_report.Skip(type);
    if (type == "LINE") {
      Add({{Pt2d(x0, y0), Pt2d(x1, y1)}, false});
    } else if (type == "CIRCLE" || type == "ARC") {
      if (!(r > 0)) return;
      const Pt2d c(x0 * mx, y0);
      double start = a0 * kPi / 180, sweep = 2 * kPi;
      if (type == "ARC") {
        sweep = std::fmod(a1 - a0, 360.0);
        if (sweep <= 0) sweep += 360.0;
        sweep *= kPi / 180;
      }
      if (mx < 0) {
        start = kPi - start;
        sweep = -sweep;
      }
      Polyline line{{Pt2d(c.x + r * std::cos(start), c.y + r * std::sin(start))}, type == "CIRCLE"};
      ArcPoints(c, r, start, sweep, line.pts);
      if (!bOk) return;
      if (type == "CIRCLE") line.pts.back() = line.pts.front();
      Add(std::move(line));
    } else if (lw) {
      for (Pt2d& p : v) p.x *= mx;
      if (mx < 0)
        for (double& b : bulge) b = -b;
      Vertices(v, bulge, (flags & 1) != 0);
    }
  }

  // Entities(in): the ENTITIES section, from just after its name to its ENDSEC.
  void Entities(PairReader& in) {
    std::vector<Pt2d> polyV;
    std::vector<double> polyB;
    bool inPolyline = false, polyClosed = false;
    std::vector<Pair> group;
    Pair p;
    bool more = in.Next(p);
    while (more && bOk) {
      if (p.code != 0) break;
      const std::string_view type = p.value;
      if (type == "ENDSEC") return;
      group.clear();
      while ((more = in.Next(p)) && p.code != 0) {
        group.push_back(p);
        if (group.size() > kMaxEntityPairs) bOk = false;
      }
      if (!bOk) break;
      if (type == "POLYLINE") {
        inPolyline = true;
        polyClosed = false;
        polyV.clear();
        polyB.clear();
        for (const Pair& q : group)
          if (q.code == 70) polyClosed = (Int(q.value) & 1) != 0;
      } else if (type == "VERTEX" && inPolyline) {
        Pt2d v;
        double b = 0;
        for (const Pair& q : group) {
          if (q.code == 10) v.x = Num(q.value);
          if (q.code == 20) v.y = Num(q.value);
          if (q.code == 42) b = Num(q.value);
        }
        polyV.push_back(v);
        polyB.push_back(b);
        if (polyV.size() > kMaxImportPoints) bOk = false;
      } else if (type == "SEQEND" && inPolyline) {
        inPolyline = false;
        m_report.Read("POLYLINE");
        Vertices(polyV, polyB, polyClosed);
      } else {
        Entity(type, group);
      }
    }
    bOk = false;  // a pair out of place, or the file ended inside the section
  }

private:
  std::vector<Polyline>& m_out;
  ImportReport& m_report;
  size_t m_nPoints = 0;
};
}  // namespace

bool ReadDxf(std::string_view bytes, std::vector<Polyline>& out, ImportReport& report) {
  PairReader in(bytes);
  std::vector<Polyline> lines;
  ImportReport counts;
  Reader reader(lines, counts);
  bool sawEntities = false;
  Pair p;
  while (reader.bOk && in.Next(p)) {
    if (p.code == 0 && p.value == "EOF") break;
    if (p.code != 0 || p.value != "SECTION") continue;
    Pair name;
    if (!in.Next(name)) break;
    if (name.code == 2 && name.value == "ENTITIES") {
      reader.Entities(in);
      sawEntities = true;
    } else {
      in.PutBack(name);
    }
  }
  if (in.Bad() || !reader.bOk || !sawEntities) {
    report.Refuse(in.Bad() ? "not an ASCII DXF file" : !sawEntities ? "no ENTITIES section" : "a damaged entity or too many points");
    return false;
  }
  report.Merge(counts);
  out = std::move(lines);
  return true;
}
}  // namespace host::geo
