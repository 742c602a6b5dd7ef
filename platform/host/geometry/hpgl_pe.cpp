#include "host/geometry/hpgl_pe.h"

#include <cmath>

#include "host/geometry/hpgl_lexer.h"
#include "host/geometry/hpgl_plotter.h"
#include "host/geometry/vector_readers.h"

namespace host::geo {
namespace {
// The digits of one number, read from data at i: false at the end of data or when a flag
// comes before the number is complete.
class PeNumbers {
public:
  explicit PeNumbers(std::string_view data) : m_s(data) {}
  void SetSevenBit() { m_b7 = true; }
  // Next(flag, value) -> false at the end; otherwise either flag is a flag byte, or flag is
  // 0 and value a whole number (sign applied); -1 in bad when it overflows.
  bool Next(char& flag, double& value, bool& bad) {
    double v = 0, weight = 1;
    bool digits = false;
    for (; m_i < m_s.size(); ++m_i) {
      const auto c = static_cast<unsigned char>(m_s[m_i]);
      if (!digits && (c == ':' || c == '<' || c == '>' || c == '=' || c == '7')) {
        flag = static_cast<char>(c);
        ++m_i;
        return true;
      }
      const unsigned base = m_b7 ? 32 : 64;
      const unsigned lo = 63, termLo = m_b7 ? 95 : 191;
      const bool more = c >= lo && c < lo + base, last = c >= termLo && c < termLo + base;
      if (!more && !last) continue;
      v += (last ? c - termLo : c - lo) * weight;
      weight *= base;
      digits = true;
      if (v > 4 * kMaxHpglValue * 67108864.0) bad = true;  // 2^26 fractional bits at most
      if (last) {
        ++m_i;
        const double magnitude = std::floor(v / 2);
        value = std::fmod(v, 2) == 1 ? -magnitude : magnitude;
        flag = 0;
        return true;
      }
    }
    return false;
  }

private:
  std::string_view m_s;
  size_t m_i = 0;
  bool m_b7 = false;
};
}  // namespace

int DrawEncoded(std::string_view data, HpglPlotter& plotter, const std::function<void()>& atPoint) {
  PeNumbers numbers(data);
  Pt2d user = plotter.ToUser(plotter.Pos());
  double fraction = 1;
  bool up = false, absolute = false, bad = false, haveX = false;
  double x = 0;
  int drawn = 0;
  char flag = 0;
  double value = 0;
  // A flag's value comes as the next number.
  char pending = 0;
  while (numbers.Next(flag, value, bad)) {
    if (bad) return -1;
    if (flag == '7') {
      numbers.SetSevenBit();
    } else if (flag == '<') {
      up = true;
    } else if (flag == '=') {
      absolute = true;
    } else if (flag != 0) {
      pending = flag;
      haveX = false;
    } else if (pending == '>') {
      fraction = std::ldexp(1.0, -static_cast<int>(std::fmax(-26, std::fmin(26, value))));
      pending = 0;
    } else if (pending == ':') {
      pending = 0;  // the pen number: the drawing is marked with the condition's pen
    } else if (!haveX) {
      x = value * fraction;
      haveX = true;
    } else {
      const Pt2d d(x, value * fraction);
      user = absolute ? d : user + d;
      if (std::fabs(user.x) > kMaxHpglValue || std::fabs(user.y) > kMaxHpglValue) return -1;
      plotter.SetPen(!up);
      plotter.MoveTo(plotter.ToPlotter(user));
      if (atPoint) atPoint();
      if (!up) drawn = 1;
      up = absolute = haveX = false;
      if (plotter.Points() > MaxImportPoints()) break;
    }
  }
  return bad ? -1 : drawn;
}
}  // namespace host::geo
