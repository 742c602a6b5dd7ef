/*
 * Turns the names and values a person writes into fields of a GradCond, and refuses bad ones with
 * a message. A constant table of rows is paired by position with kJobKeys and becomes the column
 * list on first use; a map of folded names then finds columns in it. SetColumn reads a text by the
 * kind of the column's job key and stores it through that key's accessor. The column list and the
 * map are built once and hand out pointers into themselves, so neither may change later.
 */
#include "apps/tavrel/cond_columns.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <unordered_map>

#include "apps/tavrel/args.h"
#include "toolkit/int_text.h"
#include "toolkit/real_text.h"
#include "toolkit/utf8.h"

namespace cli {
namespace {
// A column's friendly name, the job key it fills, what it is, the words its codes may be
// given as, and the highest value of an integer column that runs from 0 without words
// (-1: any integer; a column with words takes one code a word); its unit is the key's.
struct ColumnRow {
  // The row holds only what the job key lacks; the unit and the value's kind come from the key at
  // the same position.
  const char* name;
  std::u16string_view key;
  const char* help;
  // Words must be lower case without separators, because input is folded before it is compared.
  // Unused places stay null and are skipped in MakeColumns.
  std::array<const char*, 3> words = {};
  int maxCode = -1;
};

// A word's place in its list is its code: "center" is second, so it stands for 1. Reordering the
// words would change what is stored in job files.
constexpr ColumnRow kRows[] = {
    {"kind", u"TYPE", "what it is: 0 or line, 1 or text, 2 or file", {"line", "text", "file"}},
    {"pen", u"PEN", "the host pen that draws it, 0 to 255", {}, kMaxPen},
    {"longitude", u"LONGITUDE", "where it is marked, from the origin"},
    {"latitude", u"LATITUDE", "where it is marked, from the origin, -90 to 90"},
    {"x", u"BASEX", "a line's start, a text's base point, a drawing's offset"},
    {"y", u"BASEY", "the same, y"},
    {"end_x", u"ENDX", "a line's end"},
    {"end_y", u"ENDY", "a line's end (default 5)"},
    {"line_width", u"LINEWIDTH", "below 0.01 one stroke, else a closed rectangle this wide"},
    {"text", u"TEXT", "a text's text, at most 255 characters; a line feed parts its lines"},
    {"file", u"VECTORFILE", "a drawing's vector file (stored as a full path)"},
    {"align", u"ALIGNTYPE", "a text's alignment: 0 or left, 1 or center (default), 2 or right",
     {"left", "center", "right"}},
    {"font", u"FONTNAME", "a text's font, by name"},
    {"height", u"TEXTHEIGHT", "a text's height (default 4)"},
    {"char_width", u"TEXTWIDTH", "a text's character width (default 2)"},
    {"spacing", u"TEXTSPACE", "a text's character spacing"},
    {"stored_angle", u"TEXTANGLE", "kept in the job file and turning nothing: a text turns by angle"},
    {"angle", u"TEXTROANG", "a text's rotation about its base point"},
    {"contour", u"ENCONTOUR", "1: a hatched element's outline is marked too"},
    {"hatch_pen", u"HATPEN", "the pen of the hatch lines, 0 to 255", {}, kMaxPen},
    {"hatch", u"HATENABLE", "1: the element is hatched"},
    {"hatch_attrib", u"HATATTRIB", "hatch bits: 0x01 all calc, 0x02 follow edge once, 0x08/0x10/0x0C the kind (default 129)"},
    {"hatch_distance", u"HATLINEDIST", "the hatch's line distance (default 1)"},
    {"hatch_edge", u"HATEDGEDIST", "the hatch's edge offset"},
    {"hatch_angle", u"HATANGLE", "the hatch's angle"},
};

// One column per job key, in the keys' order: a key without a column, or out of its place,
// does not compile.
constexpr bool RowsFollowTheKeys() {
  // The sizes are compared first, so the loop below cannot index past the end of kJobKeys.
  if (std::size(kRows) != std::size(kJobKeys)) return false;
  for (size_t i = 0; i < std::size(kRows); ++i)
    if (kRows[i].key != kJobKeys[i].key) return false;
  return true;
}
static_assert(RowsFollowTheKeys());

std::vector<CondColumn> MakeColumns() {
  std::vector<CondColumn> columns;
  for (size_t i = 0; i < std::size(kRows); ++i) {
    // A reference, not a copy, since its address is kept in the column and must outlive this
    // function.
    const JobKey& k = kJobKeys[i];
    std::vector<std::string> words;
    for (const char* w : kRows[i].words)
      if (w) words.push_back(w);
    // Three words give a highest code of 2; a column without words keeps the limit of its row.
    const int maxCode = words.empty() ? kRows[i].maxCode : static_cast<int>(words.size()) - 1;
    columns.push_back({kRows[i].name, tk::ToUtf8(k.key), k.unit, kRows[i].help, &k, words, maxCode});
  }
  return columns;
}

// name without case, spaces, '_', '-', '.' and a unit in brackets at its end.
std::string Folded(std::string_view name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  if (!name.empty() && (name.back() == ')' || name.back() == ']')) {
    const size_t open = name.find_last_of(name.back() == ')' ? '(' : '[');
    // A bracket at the very start is left alone, so that "(mm)" does not fold to an empty name.
    // "Height (mm)" is cut to "Height " and ends as "height".
    if (open != std::string_view::npos && open > 0) name = name.substr(0, open);
  }
  std::string out;
  for (char c : name) {
    if (c == ' ' || c == '_' || c == '-' || c == '.' || c == '\t') continue;
    out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return out;
}

const std::unordered_map<std::string, const CondColumn*>& ByName() {
  static const std::unordered_map<std::string, const CondColumn*> byName = [] {
    std::unordered_map<std::string, const CondColumn*> m;
    for (const CondColumn& c : CondColumns()) {
      // Both names go into one map. If two columns ever folded to the same name, the later one
      // would win without notice, so a new name must differ from the others after folding.
      m[Folded(c.name)] = &c;
      m[Folded(c.key)] = &c;
    }
    return m;
  }();
  return byName;
}

// The text of a number as a reader of from_chars takes it: no spaces, a decimal point.
bool NumberText(std::string_view text, ValueStyle style, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t') continue;
    // A no-break space (U+00A0) or narrow one (U+202F) between groups of digits.
    if (text.substr(i, 2) == "\xC2\xA0") { ++i; continue; }
    // The narrow space is three bytes long: two are skipped here and one by the loop. With a
    // decimal comma, "1", this space and "234,5" become "1234.5".
    if (text.substr(i, 3) == "\xE2\x80\xAF") { i += 2; continue; }
    out += c == ',' && style.bDecimalComma ? '.' : c;
  }
  return !out.empty();
}

// One of the column's words in any case, with spaces, '_', '-' or '.' or without.
bool Word(std::string_view text, const CondColumn& column, int& code) {
  // Folding first lets "Center" match "center"; a column without words gives -1 for any text.
  code = CodeOf(column, Folded(text));
  return code >= 0;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}
}  // namespace

const std::vector<CondColumn>& CondColumns() {
  static const std::vector<CondColumn> columns = MakeColumns();
  return columns;
}

const CondColumn* FindColumn(std::string_view name) {
  const auto it = ByName().find(Folded(name));
  return it == ByName().end() ? nullptr : it->second;
}

std::string UnknownColumn(std::string_view name) {
  // The nearest column by its folded names, shown as the name was written: a key for a
  // name in capitals, else the friendly name.
  std::vector<std::string> folded;
  std::string all;
  for (const CondColumn& c : CondColumns()) {
    folded.push_back(Folded(c.name));
    folded.push_back(Folded(c.key));
    all += (all.empty() ? "" : ", ") + std::string(c.name);
  }
  const std::string near = Nearest(Folded(name), folded);
  std::string shown;
  if (const CondColumn* c = near.empty() ? nullptr : FindColumn(near)) {
    // A name without any small letter counts as capitals, even one of digits alone. If "height" is
    // nearest, a name in capitals is shown TEXTHEIGHT and any other "height".
    const bool capitals = std::none_of(name.begin(), name.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
    shown = capitals ? c->key : c->name;
  }
  return "no column " + std::string(name) + (shown.empty() ? "" : " (did you mean " + shown + "?)") +
         "; the columns are " + all + " (or their job keys; tavrel help csv)";
}

// The name must be in the table, since the result is dereferenced without a test; use FindColumn
// for names a user typed.
const CondColumn& Column(std::string_view name) { return *FindColumn(name); }

int CodeOf(const CondColumn& column, std::string_view word) {
  for (size_t i = 0; i < column.words.size(); ++i)
    if (column.words[i] == word) return static_cast<int>(i);
  return -1;
}

std::string JoinedWords(const CondColumn& column, const std::string& between, const std::string& last) {
  std::string out;
  // The first word is tested before the last, so a single word gets no separator.
  for (size_t i = 0; i < column.words.size(); ++i)
    out += (i == 0 ? "" : i + 1 == column.words.size() ? last : between) + column.words[i];
  return out;
}

// The order within a pair is the order the values are written in, longitude before latitude and x
// before y. Only "width" looks at kind.
std::vector<const CondColumn*> NamedColumns(std::string_view name, int kind) {
  const auto columns = [](std::initializer_list<const char*> names) {
    std::vector<const CondColumn*> found;
    for (const char* n : names) found.push_back(FindColumn(n));
    return found;
  };
  if (name == "at") return columns({"longitude", "latitude"});
  if (name == "from") return columns({"x", "y"});
  if (name == "to") return columns({"end_x", "end_y"});
  if (name == "width") return columns({kind == kCondText ? "char_width" : "line_width"});
  return {};
}

// The field is written only after every check has passed, so a refused value leaves cond as it
// was.
std::string SetColumn(const CondColumn& column, std::string_view text, GradCond& cond, ValueStyle style) {
  const JobKey& k = *column.jobKey;
  const bool isText = k.kind == JobKeyKind::Text || k.kind == JobKeyKind::Lines;
  // Spaces belong to a text's value and are kept, so a text of two spaces is stored, while a blank
  // number counts as empty.
  if (!isText) text = Trimmed(text);
  if (text.empty()) {
    if (isText && style.bEmptyIsValue) SetCondText(k.Text(cond), u"");
    return "";
  }
  switch (k.kind) {
    case JobKeyKind::Int: {
      int code = 0;
      // Words are tried before numbers, so for align both "right" and "2" store 2.
      if (Word(text, column, code)) {
        k.Int(cond) = code;
        return "";
      }
      std::string digits;
      int value = 0;
      // The default style is passed on purpose: a comma is not turned into a point in an integer.
      if (!NumberText(text, {}, digits) || !tk::ParseInteger(digits, value, tk::IntBase::DecimalOrHex))
        return "an integer expected, not \"" + std::string(text) + "\"";
      if (column.maxCode >= 0 && (value < 0 || value > column.maxCode))
        return "an integer from 0 to " + std::to_string(column.maxCode) + " expected, not \"" + std::string(text) + "\"";
      k.Int(cond) = value;
      return "";
    }
    case JobKeyKind::Real: {
      std::string digits;
      double v = 0;
      if (NumberText(text, style, digits) && tk::ParseReal(digits, v)) {
        k.Real(cond) = v;
        return "";
      }
      return "a number expected, not \"" + std::string(text) + "\"";
    }
    case JobKeyKind::Text:
    case JobKeyKind::Lines: {
      if (!tk::IsValidUtf8(text)) return "a text that is not UTF-8";
      const std::u16string units = tk::FromUtf8(text);
      if (units.find(u'\0') != std::u16string::npos) return "a text with a NUL character";
      // The length counts UTF-16 units, so a character outside the basic plane, such as an emoji,
      // takes two.
      if (units.size() > static_cast<size_t>(kCondTextMax))
        return "a text of " + std::to_string(units.size()) + " units, more than the " + std::to_string(kCondTextMax) +
               " a condition keeps";
      if (k.kind == JobKeyKind::Text && units.find(u'\n') != std::u16string::npos) return "a line feed in a one-line text";
      SetCondText(k.Text(cond), units);
      return "";
    }
  }
  return "";
}

std::string ColumnsHelp() {
  std::string out;
  for (const CondColumn& c : CondColumns()) {
    std::string name = std::string(c.name) + " (" + c.key + ")";
    // The unit must be a string, never null, because its first character is read to see whether it
    // is empty.
    if (*c.unit) name += " [" + std::string(c.unit) + "]";
    // Names are padded to 34 characters to line up the help: one of 9 gets 25 spaces, and one of
    // 34 or more still gets one.
    out += "  " + name + std::string(name.size() < 34 ? 34 - name.size() : 1, ' ') + c.help + "\n";
  }
  return out;
}
}  // namespace cli
