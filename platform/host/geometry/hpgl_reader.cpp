#include <cctype>
#include <cmath>

#include "host/geometry/vector_readers.h"

namespace host::geo {
namespace {
constexpr double kPlotterUnit = 0.025;  // millimetres
constexpr double kMaxCoord = 1073741824.0;  // 2^30 plotter units

bool IsSep(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

class Plotter {
public:
  explicit Plotter(std::vector<Polyline>& out) : m_out(out) {}

  bool Command(char a, char b, const std::vector<double>& params) {
    const bool pu = a == 'P' && b == 'U', pd = a == 'P' && b == 'D';
    const bool pa = a == 'P' && b == 'A', pr = a == 'P' && b == 'R';
    if (a == 'I' && b == 'N') {
      Lift();
      m_bRelative = false;
      m_pos = Pt2d();
      return true;
    }
    if (!(pu || pd || pa || pr)) return true;  // other commands draw nothing here
    if (params.size() % 2 != 0) return false;
    if (pu) Lift();
    if (pd) m_bDown = true;
    if (pa) m_bRelative = false;
    if (pr) m_bRelative = true;
    for (size_t i = 0; i < params.size(); i += 2) {
      const Pt2d p(params[i], params[i + 1]);
      if (m_bDown && m_line.pts.empty()) m_line.pts.push_back(m_pos * kPlotterUnit);
      m_pos = m_bRelative ? m_pos + p : p;
      if (std::fabs(m_pos.x) > kMaxCoord || std::fabs(m_pos.y) > kMaxCoord) return false;
      if (m_bDown) {
        m_line.pts.push_back(m_pos * kPlotterUnit);
        if (++m_nPoints > kMaxImportPoints) return false;
      }
    }
    return true;
  }

  void Lift() {
    m_bDown = false;
    if (m_line.pts.size() >= 2) m_out.push_back(std::move(m_line));
    m_line = Polyline();
  }

private:
  std::vector<Polyline>& m_out;
  Polyline m_line;
  Pt2d m_pos;
  bool m_bDown = false, m_bRelative = false;
  size_t m_nPoints = 0;
};

// Number(s, i, value) -> true when a number starts at i: sign, digits, '.', digits.
bool Number(std::string_view s, size_t& i, double& value) {
  size_t j = i;
  double sign = 1;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) sign = s[j++] == '-' ? -1 : 1;
  double v = 0, scale = 1;
  bool digits = false, point = false;
  for (; j < s.size(); ++j) {
    const char c = s[j];
    if (c >= '0' && c <= '9') {
      digits = true;
      if (point) {
        scale /= 10;
        v += (c - '0') * scale;
      } else {
        v = v * 10 + (c - '0');
      }
      if (v > kMaxCoord) return false;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  value = sign * v;
  i = j;
  return true;
}
}  // namespace

bool ReadHpgl(std::string_view s, std::vector<Polyline>& out, ImportReport& report) {
  std::vector<Polyline> lines;
  Plotter plotter(lines);
  std::vector<double> params;
  size_t i = 0, pendown = 0, labels = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (IsSep(c) || c == ';') {
      ++i;
      continue;
    }
    if (!IsLetter(c) || i + 1 >= s.size() || !IsLetter(s[i + 1])) return false;
    const char a = Upper(c), b = Upper(s[i + 1]);
    i += 2;
    if (a == 'L' && b == 'B') {  // a label runs to ETX
      ++labels;
      while (i < s.size() && s[i] != '\x03') ++i;
      ++i;
      continue;
    }
    params.clear();
    while (i < s.size() && s[i] != ';' && !IsLetter(s[i])) {
      if (IsSep(s[i])) {
        ++i;
        continue;
      }
      double v = 0;
      if (!Number(s, i, v)) return false;
      params.push_back(v);
      if (params.size() > 2 * kMaxImportPoints) return false;
    }
    if (a == 'P' && b == 'D') ++pendown;
    if (!plotter.Command(a, b, params)) return false;
  }
  plotter.Lift();
  report.Read("PD", pendown);
  report.Skip("LB", labels);
  out = std::move(lines);
  return true;
}
}  // namespace host::geo
