#include "host/geometry/dxf_text_font.h"

#include <cmath>

#include "host/geometry/dxf_text_shape.h"
#include "host/geometry/text_layout.h"
#include "seam/host_entity.h"
#include "seam/host_font.h"
#include "toolkit/utf8.h"

namespace host::geo::dxf {
namespace {
// The family of the TrueType files CAD programs name most, by the file's name.
struct Named {
  // Compared with upper-case names, so it must be upper case itself: a file's stem in kFamilies,
  // but a family name in kStandIns.
  const char* file;
  const char* family;
};
constexpr Named kFamilies[] = {{"ARIAL", "Arial"},         {"ARIALBD", "Arial"},       {"ARIALI", "Arial"},
                               {"TIMES", "Times New Roman"}, {"TIMESBD", "Times New Roman"}, {"COUR", "Courier New"},
                               {"COURBD", "Courier New"},  {"CALIBRI", "Calibri"},     {"CAMBRIA", "Cambria"},
                               {"VERDANA", "Verdana"},     {"TAHOMA", "Tahoma"},       {"SEGOEUI", "Segoe UI"}};
// Metric-compatible stand-ins: the same advance for every character.
constexpr Named kStandIns[] = {{"ARIAL", "Liberation Sans"},        {"HELVETICA", "Liberation Sans"},
                               {"TIMES NEW ROMAN", "Liberation Serif"}, {"COURIER NEW", "Liberation Mono"},
                               {"CALIBRI", "Carlito"},               {"CAMBRIA", "Caladea"}};

// The file's name without its folder and extension, in upper case.
std::string Stem(const std::string& file) {
  const size_t slash = file.find_last_of("\\/");
  const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  // Cuts at the first dot: "fonts\arialbd.ttf" gives "ARIALBD".
  return Upper(name.substr(0, name.find('.')));
}

bool EndsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Gives -1 for an empty name without asking the host; callers take a negative number as not found.
int Find(const std::string& family) { return family.empty() ? -1 : gf_GetFontMgr()->GetFontID(tk::FromUtf8(family)); }

// The capitals' height of font, over its design height: measured on "H" once.
double CapScale(int font) {
  // If the H laid out at height 1 reaches 0.8, the result is 1.25, and a text laid out 1.25 times
  // as high has capitals of the height wanted. A font that draws nothing for H gets 1.
  CEntText t;
  t.m_nFont = font;
  t.m_dWidth = 0;
  t.m_dHeight = 1;
  t.m_strText = u"H";
  double top = 0;
  for (const Polyline& l : LayoutText(t))
    for (const Pt2d& p : l.pts) top = std::fmax(top, p.y);
  return top > 0 ? 1 / top : 1;
}

Drawing::TextFont Choose(Drawing& d, const std::string& styleName) {
  const Document::TextStyle style = d.Doc().Style(styleName);
  const std::string file = Upper(style.file);
  std::string wanted = style.family;
  // Only a style without a family is judged by its file. Any other extension, such as SHX, leaves
  // wanted empty, which no lookup below matches, so the stroke font is taken.
  if (wanted.empty() && (EndsWith(file, ".TTF") || EndsWith(file, ".OTF"))) {
    wanted = Stem(style.file);
    for (const Named& n : kFamilies)
      if (Stem(style.file) == n.file) wanted = n.family;
  }
  Drawing::TextFont f;
  std::string used;
  if ((f.nFont = Find(wanted)) >= 0) {
    used = wanted;
  } else {
    for (const Named& n : kStandIns)
      if (Upper(wanted) == n.file && (f.nFont = Find(n.family)) >= 0) used = n.family;
  }
  const std::string stroke = tk::ToUtf8(std::u16string(kTextFont));
  if (f.nFont < 0) {
    f.nFont = Find(stroke);
    used = stroke;
  }
  if (f.nFont < 0) {
    d.Report().Note("no stroke font \"Roman Simplex\" for texts");
    return f;
  }
  const std::string asked = !wanted.empty() ? wanted : style.file;
  if (!asked.empty() && Upper(asked) != Upper(used))
    d.Report().Note("style " + styleName + ": " + asked + " drawn in " + used);
  f.bOutline = (gf_GetFontMgr()->GetFontAttrib(f.nFont) & FONT_ATTRIB_TRUETYPE) != 0;
  f.dCapScale = CapScale(f.nFont);
  return f;
}
}  // namespace

const Drawing::TextFont& StyleFont(Drawing& d) {
  // The key is in upper case, so "Notes" and "NOTES" share one entry. A failed choice is kept too,
  // and its note is made once a style.
  const std::string key = Upper(d.textStyle.empty() ? "STANDARD" : d.textStyle);
  auto it = d.fonts.find(key);
  if (it == d.fonts.end()) it = d.fonts.emplace(key, Choose(d, d.textStyle.empty() ? "STANDARD" : d.textStyle)).first;
  return it->second;
}
}  // namespace host::geo::dxf
