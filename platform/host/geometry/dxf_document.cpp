/*
 * Turns the bytes of a DXF file into a Document that can be asked for its blocks, layers, styles,
 * line types and dimension values. Read splits the bytes into pairs of a group code and a value,
 * finds each section's range and passes HEADER, TABLES and BLOCKS to a method of their own, while
 * the range of ENTITIES is noted and then measured. Blocks and entities stay ranges of pair
 * indexes, so they lean on the tokens the Document holds. Names are upper-cased when stored and
 * when looked up, so lookups ignore ASCII case.
 */
#include "host/geometry/dxf_document.h"

#include <cmath>

#include "host/utf.h"
#include "toolkit/utf8.h"

namespace host::geo::dxf {
namespace {
// Millimetres per unit of each $INSUNITS code.
constexpr double kUnits[] = {1,        25.4,     304.8,  1609344, 1,     10,   1000, 1e6,
                             25.4e-6,  0.0254,   914.4,  1e-7,    1e-6,  1e-3, 100,  1e4,
                             1e5,      1e12,     1.495978707e14,  9.4607304725808e18,
                             3.0856776e19, 1200.0 / 3937 * 1000, 1000.0 / 39.37, 3600.0 / 3937 * 1000,
                             6336000.0 / 3937 * 1000};

// The names of the $INSUNITS codes, as the report gives them.
constexpr const char* kUnitNames[] = {
    "no unit",     "inches",       "feet",          "miles",       "millimetres",     "centimetres",
    "metres",      "kilometres",   "microinches",   "mils",        "yards",           "angstroms",
    "nanometres",  "microns",      "decimetres",    "decametres",  "hectometres",     "gigametres",
    "astronomical units", "light years", "parsecs", "US survey feet", "US survey inches",
    "US survey yards", "US survey miles"};
// Header checks an index against kUnits alone and uses it in both tables, so they must be equally
// long.
static_assert(std::size(kUnitNames) == std::size(kUnits));

// The dimension variables by their group code and name, and their defaults.
constexpr std::pair<int, const char*> kDimNames[] = {{40, "DIMSCALE"}, {41, "DIMASZ"}, {42, "DIMEXO"},
                                                     {44, "DIMEXE"},   {140, "DIMTXT"}, {271, "DIMDEC"}};
constexpr std::pair<int, double> kDimDefaults[] = {{40, 1}, {41, 0.18}, {42, 0.0625}, {44, 0.18}, {140, 0.18}, {271, 4}};

// Sections: from the pair after the name to the one before ENDSEC.
struct Section {
  std::string_view name;
  Range body;
};
}  // namespace

// Changes ASCII letters only, so other bytes of a name pass through whatever the C locale.
std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// Gives the next pair of code 0, where the item at i stops, or end. It steps past i first, so
// loops built on it always move forward.
size_t EntityEnd(const Tokens& t, size_t i, size_t end) {
  for (++i; i < end; ++i)
    if (t.Code(i) == 0) return i;
  return end;
}

// The first pair with the code wins, and the pair that names the entity is skipped. A missing code
// gives def and leaves ok as it was, so one flag can serve several calls.
double Entity::Num(int code, double def, bool& ok) const {
  for (size_t i = m_begin + 1; i < m_end; ++i)
    if (m_t.Code(i) == code) return m_t.Num(i, ok);
  return def;
}

int Entity::Int(int code, int def, bool& ok) const {
  const double d = Num(code, def, ok);
  // Casting a double outside int's range is undefined, so such a value gives def, as does NaN,
  // which fails both comparisons. A fraction is cut off: 2.9 gives 2.
  return d >= -2147483648.0 && d <= 2147483647.0 ? static_cast<int>(d) : def;
}

std::string_view Entity::Str(int code) const {
  for (size_t i = m_begin + 1; i < m_end; ++i)
    if (m_t.Code(i) == code) return m_t.Text(i);
  return {};
}

bool Entity::Has(int code) const {
  for (size_t i = m_begin + 1; i < m_end; ++i)
    if (m_t.Code(i) == code) return true;
  return false;
}

// A point's coordinates lie 10 codes apart: code 13 reads 13, 23 and 33.
Vec3 Entity::Point(int code, bool& ok, Vec3 def) const {
  return {Num(code, def.x, ok), Num(code + 10, def.y, ok), Num(code + 20, def.z, ok)};
}

bool Document::Fail(std::string why) {
  m_why = std::move(why);
  return false;
}

bool Document::Read(std::string_view bytes) {
  if (!m_tokens.Read(bytes)) return Fail(m_tokens.Why());
  const Tokens& t = m_tokens;
  const size_t n = t.Size();
  for (size_t i = 0; i < n; ++i) {
    if (t.Is(i, 0, "EOF")) break;
    if (!t.Is(i, 0, "SECTION")) continue;
    if (i + 1 >= n || t.Code(i + 1) != 2) continue;
    // The SECTION pair is at i and the name at i + 1, so the body starts at i + 2.
    Section s{t.Text(i + 1), {i + 2, i + 2}};
    size_t j = i + 2;
    while (j < n && !t.Is(j, 0, "ENDSEC") && !t.Is(j, 0, "EOF") && !t.Is(j, 0, "SECTION")) ++j;
    // Meeting EOF or another SECTION first means the section was cut short, and the whole file is
    // refused.
    if (j >= n || !t.Is(j, 0, "ENDSEC")) return Fail("the " + std::string(s.name) + " section does not end");
    s.body.end = j;
    if (s.name == "HEADER") Header(s.body);
    if (s.name == "TABLES") Tables(s.body);
    if (s.name == "BLOCKS" && !Blocks(s.body)) return false;
    if (s.name == "ENTITIES") {
      m_entities = s.body;
      m_bSawEntities = true;
    }
    i = j;
  }
  if (!m_bSawEntities) return Fail("no ENTITIES section");
  // Needs the range of ENTITIES, so it waits until the sections are read.
  MeasureSize();
  return true;
}

// The points: a value of code 10 to 18 with the one of 10 more that follows it.
void Document::MeasureSize() {
  constexpr double kFar = 1e15;  // beyond: a value no drawing holds
  const Tokens& t = m_tokens;
  // Starts inside out, so that lo stays above hi when no point is usable and m_dSize keeps its
  // value. Points (0, 0) and (30, 40) give a size of 50.
  double lo[2] = {kFar, kFar}, hi[2] = {-kFar, -kFar};
  for (size_t i = m_entities.begin; i + 1 < m_entities.end; ++i) {
    const int code = t.Code(i);
    if (code < 10 || code > 18 || t.Code(i + 1) != code + 10) continue;
    bool ok = true;
    const double x = t.Num(i, ok), y = t.Num(i + 1, ok);
    if (!ok || std::fabs(x) > kFar || std::fabs(y) > kFar) continue;
    lo[0] = std::fmin(lo[0], x), hi[0] = std::fmax(hi[0], x);
    lo[1] = std::fmin(lo[1], y), hi[1] = std::fmax(hi[1], y);
  }
  if (lo[0] <= hi[0]) m_dSize = std::hypot(hi[0] - lo[0], hi[1] - lo[1]);
}

void Document::Header(Range r) {
  const Tokens& t = m_tokens;
  for (size_t i = r.begin; i + 1 < r.end; ++i) {
    // A pair of code 9 names a variable and the next pair holds its value, which is why the loop
    // stops one pair early.
    if (t.Code(i) != 9) continue;
    const std::string_view name = t.Text(i);
    bool ok = true;
    if (name == "$ACADVER") {
      const std::string_view v = t.Text(i + 1);
      // "AC1021" gives 1021, the number Decode compares with.
      if (v.size() == 6 && v.substr(0, 2) == "AC") m_nVersion = std::atoi(std::string(v.substr(2)).c_str());
    } else if (name == "$INSUNITS") {
      const double u = t.Num(i + 1, ok);
      // The value becomes a table index, so it must be whole and in range; otherwise the unit
      // stays as it was.
      if (ok && u >= 0 && u < std::size(kUnits) && u == std::floor(u)) {
        m_dUnit = kUnits[static_cast<size_t>(u)];
        m_unitName = kUnitNames[static_cast<size_t>(u)];
      }
    } else if (name == "$LTSCALE") {
      const double k = t.Num(i + 1, ok);
      if (ok && k > 0 && k < 1e9) m_dLtScale = k;
    } else if (name.substr(0, 4) == "$DIM") {
      for (const auto& [var, varName] : kDimNames)
        if (name.substr(1) == varName) {
          const double a = t.Num(i + 1, ok);
          if (ok && a >= 0 && a < 1e6) m_dimHeader[var] = a;
        }
    }
  }
}


void Document::Tables(Range r) {
  const Tokens& t = m_tokens;
  for (size_t i = r.begin; i < r.end; i = EntityEnd(t, i, r.end)) {
    if (t.Is(i, 0, "DIMSTYLE")) {
      const Entity e(t, i, EntityEnd(t, i, r.end));
      bool ok = true;
      DimValues values;
      for (const auto& [var, varName] : kDimNames) {
        // -1 marks a variable the style does not set. It is not stored, so that Dim goes on to the
        // header and the defaults.
        const double v = e.Num(var, -1, ok);
        if (ok && v >= 0 && v < 1e6) values[var] = v;
        // Reset, so that one unreadable value does not cost the style those after it.
        ok = true;
      }
      m_dimStyles[Upper(e.Str(2))] = std::move(values);
      continue;
    }
    if (t.Is(i, 0, "STYLE")) {
      const Entity e(t, i, EntityEnd(t, i, r.end));
      TextStyle style{std::string(e.Str(3)), ""};
      // The first string of code 1000 that is not empty becomes the family.
      for (size_t k = e.Begin() + 1; k < e.End(); ++k)
        if (t.Code(k) == 1000 && style.family.empty()) style.family = std::string(t.Text(k));
      m_styles[Upper(e.Str(2))] = std::move(style);
      continue;
    }
    if (t.Is(i, 0, "LTYPE")) {
      const Entity e(t, i, EntityEnd(t, i, r.end));
      std::vector<double> elements;
      for (size_t k = e.Begin() + 1; k < e.End(); ++k) {
        bool ok = true;
        const double v = t.Code(k) == 49 ? t.Num(k, ok) : 0;
        if (t.Code(k) == 49 && ok) elements.push_back(v);
      }
      // A line type without lengths is not stored, so LineType gives null for it as for an unknown
      // name.
      if (!elements.empty()) m_lineTypes[Upper(e.Str(2))] = std::move(elements);
      continue;
    }
    if (t.Is(i, 0, "BLOCK_RECORD")) {
      const Entity e(t, i, EntityEnd(t, i, r.end));
      if (e.Has(5)) m_blockNames[Upper(e.Str(5))] = std::string(e.Str(2));
      continue;
    }
    if (!t.Is(i, 0, "LAYER")) continue;
    const Entity e(t, i, EntityEnd(t, i, r.end));
    bool ok = true;
    const int flags = e.Int(70, 0, ok), color = e.Int(62, 7, ok);
    // Bit 1 is frozen and bit 2 is off, as Frozen and Off read them. A negative colour means off:
    // flags 1 with colour -7 store 3.
    m_layers[Upper(e.Str(2))] = ((flags & 1) ? 1 : 0) | (color < 0 ? 2 : 0);
    m_layerLineTypes[Upper(e.Str(2))] = std::string(e.Str(6));
  }
}

bool Document::Blocks(Range r) {
  const Tokens& t = m_tokens;
  for (size_t i = r.begin; i < r.end;) {
    if (!t.Is(i, 0, "BLOCK")) {
      i = EntityEnd(t, i, r.end);
      continue;
    }
    const Entity head(t, i, EntityEnd(t, i, r.end));
    bool ok = true;
    // The body begins after the BLOCK pair's own values; its end is set once ENDBLK is found.
    Block b{{head.End(), head.End()}, head.Point(10, ok)};
    size_t j = head.End();
    while (j < r.end && !t.Is(j, 0, "ENDBLK")) j = EntityEnd(t, j, r.end);
    if (j >= r.end) return Fail("block " + std::string(head.Str(2)) + " does not end");
    b.entities.end = j;
    // emplace keeps the first block when a name comes twice.
    m_blocks.emplace(Upper(head.Str(2)), b);
    // A name from a BLOCK_RECORD wins in either order of sections: Tables assigns, while this only
    // fills a gap.
    if (head.Has(330)) m_blockNames.emplace(Upper(head.Str(330)), head.Str(2));
    i = EntityEnd(t, j, r.end);
  }
  return true;
}

// The overrides: after "1000 DSTYLE", pairs of a variable's code (1070) and its value
// (1040 or 1070) between "1002 {" and "1002 }". A DIMSCALE of 0 (scaled by the viewport)
// counts as 1.
double Document::Dim(DimVar var, std::string_view style, const Entity& e) const {
  // Asks four places in turn: the entity's own overrides, its named style, the header, then the
  // defaults. An override of 1070 = 140 followed by 1040 = 2.5 gives a DIMTXT of 2.5.
  const Tokens& t = m_tokens;
  bool inStyle = false;
  for (size_t i = e.Begin() + 1; i + 1 < e.End(); ++i) {
    if (t.Code(i) == 1000) inStyle = t.Text(i) == "DSTYLE";
    if (t.Code(i) == 1002 && t.Text(i) == "}") inStyle = false;
    if (!inStyle || t.Code(i) != 1070 || (t.Code(i + 1) != 1040 && t.Code(i + 1) != 1070)) continue;
    bool ok = true;
    const double code = t.Num(i, ok), value = t.Num(i + 1, ok);
    if (ok && code == static_cast<double>(var) && value >= 0 && value < 1e6) return var == kDimScale && value == 0 ? 1 : value;
  }
  auto found = [var](const DimValues& values, double& v) {
    const auto it = values.find(var);
    if (it == values.end()) return false;
    v = var == kDimScale && it->second == 0 ? 1 : it->second;
    return true;
  };
  double v = 0;
  const auto it = m_dimStyles.find(Upper(style));
  if (it != m_dimStyles.end() && found(it->second, v)) return v;
  if (found(m_dimHeader, v)) return v;
  for (const auto& [name, value] : kDimDefaults)
    if (name == var) return value;
  return 0;
}

// The pointer leads into m_blocks, so it is good only as long as the Document.
const Block* Document::FindBlock(std::string_view name) const {
  const auto it = m_blocks.find(Upper(name));
  return it == m_blocks.end() ? nullptr : &it->second;
}

std::string_view Document::BlockName(std::string_view handle) const {
  const auto it = m_blockNames.find(Upper(handle));
  return it == m_blockNames.end() ? std::string_view() : std::string_view(it->second);
}

bool Document::Frozen(std::string_view layer) const {
  const auto it = m_layers.find(Upper(layer));
  return it != m_layers.end() && (it->second & 1);
}

bool Document::Off(std::string_view layer) const {
  const auto it = m_layers.find(Upper(layer));
  return it != m_layers.end() && (it->second & 2);
}

Document::TextStyle Document::Style(std::string_view name) const {
  const auto it = m_styles.find(Upper(name));
  return it == m_styles.end() ? TextStyle() : it->second;
}

std::string_view Document::LayerLineType(std::string_view layer) const {
  const auto it = m_layerLineTypes.find(Upper(layer));
  return it == m_layerLineTypes.end() ? std::string_view() : std::string_view(it->second);
}

const std::vector<double>* Document::LineType(std::string_view name) const {
  const auto it = m_lineTypes.find(Upper(name));
  return it == m_lineTypes.end() ? nullptr : &it->second;
}

std::u16string Document::Decode(std::string_view text) const {
  // Text is UTF-8 from AC1021 on and code page 1252 before; a file that states no version goes by
  // m_nVersion's initial value.
  return m_nVersion >= 1021 ? tk::FromUtf8(text) : Cp1252ToUtf16(text);
}
}  // namespace host::geo::dxf
