// MTEXT: paragraphs of text at an attachment point, their formatting codes reduced to
// plain text, wrapped to the reference width.
#include <algorithm>
#include <cmath>

#include "host/geometry/dxf_entities.h"
#include "host/geometry/dxf_text_shape.h"

namespace host::geo::dxf {
namespace {
constexpr double kLinePitch = 5.0 / 3;  // line to line, in heights

// PlainText(s): line breaks (\P, \X) as LF, \~ as a space, escaped \ { } as themselves,
// stacked fractions (\S a^b;) as a/b; other codes (\f...; \H...; \C...; \L \O ...) and
// braces dropped.
std::u16string PlainText(std::u16string_view s) {
  std::u16string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c == u'{' || c == u'}') continue;
    if (c != u'\\' || i + 1 >= s.size()) {
      out += c;
      continue;
    }
    const char16_t k = s[++i];
    switch (k) {
      case u'P': case u'X': case u'n': out += u'\n'; break;
      case u'~': out += u' '; break;
      case u'\\': case u'{': case u'}': out += k; break;
      case u'L': case u'l': case u'O': case u'o': case u'K': case u'k': break;
      case u'S': {
        const size_t end = s.find(u';', i);
        std::u16string_view frac = s.substr(i + 1, (end == std::u16string_view::npos ? s.size() : end) - i - 1);
        for (char16_t f : frac) out += f == u'^' || f == u'#' ? u'/' : f;
        i = end == std::u16string_view::npos ? s.size() : end;
        break;
      }
      case u'U': case u'u':
        out += u'\\';
        out += k;
        break;
      default: {
        // Codes with a value run to their ';'.
        if (std::u16string_view(u"fFHWQTACcp").find(k) != std::u16string_view::npos) {
          const size_t end = s.find(u';', i);
          i = end == std::u16string_view::npos ? s.size() : end;
        } else {
          out += k;
        }
      }
    }
  }
  return TextCodes(out);
}

// Wrap(d, text, height, width): lines longer than width broken at spaces, each word
// measured once.
std::u16string Wrap(Drawing& d, const std::u16string& text, double height, double width) {
  if (!(width > 0)) return text;
  const double space = Advance(d, u"x x", height) - Advance(d, u"xx", height);
  std::u16string out;
  size_t i = 0;
  while (true) {
    const size_t lf = text.find(u'\n', i);
    const std::u16string para = text.substr(i, lf == std::u16string::npos ? std::u16string::npos : lf - i);
    double used = -1;  // no word on the line yet
    for (size_t w = 0; w <= para.size();) {
      size_t sp = para.find(u' ', w);
      if (sp == std::u16string::npos) sp = para.size();
      const std::u16string word = para.substr(w, sp - w);
      const double wide = Advance(d, word, height);
      if (used >= 0 && used + space + wide > width) {
        out += u'\n';
        used = -1;
      } else if (used >= 0) {
        out += u' ';
        used += space;
      }
      out += word;
      used = std::max(used, 0.0) + wide;
      w = sp + 1;
    }
    if (lf == std::u16string::npos) return out;
    out += u'\n';
    i = lf + 1;
  }
}
}  // namespace

bool DrawMTextAt(Drawing& d, const MTextAt& m, const Place& place) {
  if (!(m.height > 0)) return false;
  const std::u16string text = Wrap(d, PlainText(d.Doc().Decode(m.raw)), m.height, m.width);
  if (text.find_first_not_of(u" \n") == std::u16string::npos) return false;
  const int col = (m.attach - 1) % 3, row = (m.attach - 1) / 3;
  const double pitch = m.height * kLinePitch * (m.spacing > 0 ? m.spacing : 1);
  std::vector<Polyline> lines;
  if (!ShapeText(d, text, m.height, col, pitch, lines)) return false;
  size_t count = 1;
  for (char16_t c : text) count += c == u'\n';
  const double block = m.height + pitch * double(count - 1);
  const double y0 = row == 0 ? -m.height : row == 1 ? block / 2 - m.height : block - m.height;
  // The insertion point is in world coordinates; the text lies in the plane of its OCS.
  const Affine ocs = Affine::Ocs(m.normal);
  const Vec3 local{m.at.Dot(ocs.x), m.at.Dot(ocs.y), m.at.Dot(ocs.z)};
  const Affine placed = Affine::Translate({0, y0, 0}).Then(Affine::RotateZ(m.turn)).Then(Affine::Translate(local));
  DrawShape(d, lines, placed, ocs.Then(place.m));
  return true;
}

bool DrawMText(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  MTextAt m;
  const Tokens& t = e.T();
  for (size_t i = e.Begin() + 1; i < e.End(); ++i)
    if (t.Code(i) == 3) m.raw += t.Text(i);
  m.raw += e.Str(1);
  m.at = e.Point(10, ok);
  m.normal = e.Extrusion(ok);
  m.height = e.Num(40, 1, ok);
  m.width = e.Num(41, 0, ok);
  m.spacing = e.Num(44, 1, ok);
  m.attach = std::clamp(e.Int(71, 1, ok), 1, 9);
  m.turn = e.Num(50, 0, ok);
  if (e.Has(11)) {
    // The direction of the text's x axis, in world coordinates: its turn in the OCS.
    const Vec3 dir = e.Point(11, ok);
    const Affine ocs = Affine::Ocs(m.normal);
    m.turn = std::atan2(dir.Dot(ocs.y), dir.Dot(ocs.x));
  }
  if (!ok) return Refused(d, e);
  d.textStyle = std::string(e.Str(7));
  return DrawMTextAt(d, m, place);
}
}  // namespace host::geo::dxf
