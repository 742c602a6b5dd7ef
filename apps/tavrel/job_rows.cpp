/*
 * Writes a job's conditions as CSV or JSON and reads them back, with JobKeys() giving the columns
 * and their order on writing. A reader counts the rows first, tells the sink that number through
 * begin, then fills a copy of options.blank for each row through SetColumn and hands it to the
 * sink by way of Emitter. The overloads that take an array wrap the sink readers, so that a failed
 * read leaves the array as it was. Errors travel up as text, empty meaning success. The readers
 * work on UTF-8, which RowsText makes from UTF-16.
 */
#include "apps/tavrel/job_rows.h"

#include <set>

#include "apps/tavrel/cond_columns.h"
#include "apps/tavrel/json_reader.h"
#include "device/json_text.h"
#include "model/job_file.h"
#include "model/job_keys.h"
#include "toolkit/real_text.h"
#include "toolkit/utf8.h"

namespace cli {
namespace {
// A CSV field; an empty text whose default is not empty is written "" so that it reads
// back empty rather than as the default.
std::string CsvField(const std::string& text, bool bDefaultEmpty) {
  if (text.empty()) return bDefaultEmpty ? "" : "\"\"";
  // All three separators call for quotes, whichever one the reader settles on, and so do quotes,
  // line breaks and a space at either end.
  if (text.find_first_of(",;\t\"\n\r") == std::string::npos && text.front() != ' ' && text.back() != ' ') return text;
  std::string out = "\"";
  // A quote inside is doubled, which NextRecord undoes: a "b" is written as "a ""b""".
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string KeyName(const JobKey& k) { return tk::ToUtf8(k.key); }

std::string Where(int line, int column, const std::string& key, const std::string& why) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + (key.empty() ? "" : " (" + key + ")") +
         ": " + why;
}

std::string TooMany(size_t count) {
  return "it holds " + std::to_string(count) + " conditions, more than the " + std::to_string(kMaxJobConds) +
         " a job may hold";
}

// Hands the conditions read to a sink, and notes what a file read sets that turns
// nothing, once.
class Emitter {
 public:
  // Keeps a reference to the sink and the bare notes pointer, so both must outlive the Emitter.
  Emitter(const RowsSink& sink, std::vector<std::string>* notes) : m_sink(sink), m_notes(notes) {}
  std::string Add(GradCond& cond) {
    // Counted before the sink is called, so the number in the note starts at 1 for the first
    // condition read.
    ++m_nAdded;
    if (m_notes && !m_bNotedAngle && cond.m_dTextAngle != 0) {
      m_bNotedAngle = true;
      m_notes->push_back("condition " + std::to_string(m_nAdded) +
                         ": TEXTANGLE (stored_angle) is kept but turns nothing; a text turns by angle (TEXTROANG)");
    }
    return m_sink.add(cond);
  }

 private:
  const RowsSink& m_sink;
  std::vector<std::string>* m_notes;
  int m_nAdded = 0;
  bool m_bNotedAngle = false;
};

void NoteLeftOut(const char* what, const std::vector<std::string>& names, std::vector<std::string>* notes) {
  if (!notes || names.empty()) return;
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  notes->push_back(std::string("left out the ") + what + " " + list);
}

using SinkReader = std::string (*)(std::string_view, const RowsSink&, const RowsOptions&, std::vector<std::string>*);

std::string ReadIntoArray(SinkReader reader, std::string_view text, CGradCondArray& conds, const RowsOptions& options,
                          std::vector<std::string>* notes) {
  // Conditions and notes are gathered on the side and handed over only after the whole text has
  // been read, so an error in the last row changes neither conds nor notes.
  CGradCondArray read;
  const RowsSink sink{[&](int count) {
                        read.Reserve(count);
                        return std::string();
                      },
                      [&](GradCond& cond) {
                        read.Add(cond);
                        return std::string();
                      }};
  std::vector<std::string> said;
  if (std::string why = reader(text, sink, options, notes ? &said : nullptr); !why.empty()) return why;
  if (notes) notes->insert(notes->end(), said.begin(), said.end());
  conds.Swap(read);
  return "";
}

// One CSV record: its fields, each with the line and column it starts at.
struct CsvCell {
  // The column is the number of the field in its record, from 1, not a character offset. bQuoted
  // tells "" from a field with nothing in it, which mean different things to SetColumn.
  std::string text;
  int line = 0, column = 0;
  bool bQuoted = false;
};

// NextRecord(text, sep, at, line, cells) -> empty with cells filled (none at the end of
// text), else why the record is malformed.
std::string NextRecord(std::string_view text, char sep, size_t& at, int& line, std::vector<CsvCell>& cells) {
  // Both at and line are carried from call to call: at stands on the start of the next record,
  // line on its number. No cells means the end of the text; a blank line gives one empty, unquoted
  // cell instead.
  cells.clear();
  if (at >= text.size()) return "";
  int column = 1;
  auto ends = [&](char c) { return c == sep || c == '\n' || c == '\r'; };
  for (;;) {
    CsvCell cell{"", line, column, false};
    // A spreadsheet may write blanks before a quoted field.
    size_t lead = at;
    while (lead < text.size() && text[lead] == ' ') ++lead;
    // The blanks are dropped only when a quote follows them. Otherwise at has not moved, and the
    // unquoted branch keeps them as part of the field.
    if (lead < text.size() && text[lead] == '"') {
      at = lead + 1;
      cell.bQuoted = true;
      for (;;) {
        if (at >= text.size()) return Where(cell.line, cell.column, "", "the quoted field is not closed");
        const char c = text[at++];
        // Two quotes in a row stand for one and the field goes on; a single quote closes it. So
        // "a""b" reads as a"b.
        if (c == '"') {
          if (at < text.size() && text[at] == '"') {
            cell.text += '"';
            ++at;
            continue;
          }
          break;
        }
        // A line break inside quotes belongs to the text, but it is still counted so that later
        // messages name the right line.
        if (c == '\n') ++line;
        cell.text += c;
      }
      while (at < text.size() && text[at] == ' ') ++at;
      if (at < text.size() && !ends(text[at])) return Where(line, column, "", "text after a quoted field");
    } else {
      while (at < text.size() && !ends(text[at])) {
        if (text[at] == '"') return Where(line, column, "", "a quote inside a field that does not start with one");
        cell.text += text[at++];
      }
    }
    cells.push_back(std::move(cell));
    // Going round again after a separator means a trailing one makes a last, empty cell: "1,2,"
    // has three.
    if (at < text.size() && text[at] == sep) {
      ++at;
      ++column;
      continue;
    }
    // Takes CR LF, LF or a CR alone as one line end. A last record without a line end is complete
    // too.
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
    ++line;
    return "";
  }
}

// The separator the header row uses: the most frequent of ',', ';' and tab outside quotes.
char DetectSeparator(std::string_view text) {
  // A doubled quote flips the state twice and so leaves it unchanged. On a tie the comma wins over
  // both others and the semicolon over the tab; a header of one name gives the comma. The header
  // a;b;c,d has two semicolons to one comma, so it is read with ';'.
  size_t comma = 0, semicolon = 0, tab = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    comma += c == ',';
    semicolon += c == ';';
    tab += c == '\t';
  }
  if (semicolon > comma && semicolon >= tab) return ';';
  if (tab > comma && tab > semicolon) return '\t';
  return ',';
}

// The records after the header that are not blank, counted without building them.
size_t CountCsvRows(std::string_view text) {
  // What is blank here must match what ReadJobCsv skips, as the sink is told this count: a line of
  // spaces or of "" is a row in both, an empty line in neither.
  size_t rows = 0;
  bool quoted = false, blank = true, header = true;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == '\n' && !quoted) {
      if (!header && !blank) ++rows;
      header = false;
      blank = true;
    } else if (c != '\r') {
      blank = false;
    }
  }
  // Counts a last row that has no line end: a header, "1", an empty line and an unended "2" give
  // 2.
  return rows + (!header && !blank ? 1 : 0);
}

// A JSON value as the text a cell of its column would hold; false when it cannot be one.
bool JsonCellText(const JsonValue& v, const JobKey& k, std::string& text, ValueStyle& style) {
  const bool isText = k.kind == JobKeyKind::Text || k.kind == JobKeyKind::Lines;
  // Parts the two kinds of empty: the string "" is a value in its own right, while null leaves an
  // empty text that stands for the default.
  style.bEmptyIsValue = v.kind == JsonValue::Kind::String;
  switch (v.kind) {
    case JsonValue::Kind::Null: text.clear(); return true;
    // True and false become 1 and 0 for a number column, and are refused for a text column.
    case JsonValue::Kind::Bool: text = v.text == "true" ? "1" : "0"; return !isText;
    case JsonValue::Kind::Number: text = v.text; return true;
    case JsonValue::Kind::String:
      text = v.text;
      // A number JSON cannot hold is written as a string.
      if (k.kind == JobKeyKind::Real && (text == "NaN" || text == "Infinity" || text == "-Infinity"))
        text = text == "NaN" ? "nan" : text == "Infinity" ? "inf" : "-inf";
      return true;
    // An object or an array fits no column.
    default: return false;
  }
}
}  // namespace

std::string JobCsv(const CGradCondArray& conds) {
  // Holds the default of each text key, by which CsvField decides whether an empty text can be
  // left as nothing or needs "".
  const GradCond fresh;
  std::string out;
  for (const JobKey& k : JobKeys()) out += (out.empty() ? "" : ",") + KeyName(k);
  out += "\n";
  for (int i = 0; i < conds.GetSize(); ++i) {
    const GradCond& c = conds.ElementAt(i);
    std::string row;
    for (const JobKey& k : JobKeys()) {
      // Asks for the first key by its address rather than whether row is empty, because a first
      // field may itself be written as nothing and its comma would then be lost.
      if (&k != &JobKeys().front()) row += ",";
      switch (k.kind) {
        case JobKeyKind::Int: row += std::to_string(k.Int(c)); break;
        case JobKeyKind::Real: row += tk::ShortestText(k.Real(c)); break;
        case JobKeyKind::Text:
        case JobKeyKind::Lines:
          row += CsvField(tk::ToUtf8(GetCondText(k.Text(c))), GetCondText(k.Text(fresh)).empty());
          break;
      }
    }
    out += row + "\n";
  }
  return out;
}

std::string JobJson(const CGradCondArray& conds) {
  std::string out = "[";
  for (int i = 0; i < conds.GetSize(); ++i) {
    const GradCond& c = conds.ElementAt(i);
    out += i ? ",\n {" : "\n {";
    bool first = true;
    for (const JobKey& k : JobKeys()) {
      out += (first ? "\"" : ", \"") + KeyName(k) + "\": ";
      first = false;
      switch (k.kind) {
        case JobKeyKind::Int: out += std::to_string(k.Int(c)); break;
        case JobKeyKind::Real: out += device::JsonNumber(k.Real(c)); break;
        case JobKeyKind::Text:
        // An empty text is written as "" and not left out, so it comes back as an empty value and
        // not as the default.
        case JobKeyKind::Lines: out += device::JsonString(GetCondText(k.Text(c))); break;
      }
    }
    out += "}";
  }
  // A job without conditions gives "[]" on one line; otherwise each object has a line of its own.
  return out + (conds.GetSize() ? "\n]\n" : "]\n");
}

std::string ReadJobCsv(std::string_view text, const RowsSink& sink, const RowsOptions& options,
                       std::vector<std::string>* notes) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's BOM
  const size_t rows = CountCsvRows(text);
  // Refused on the count alone, before the sink hears of the read or a condition is built.
  if (rows > static_cast<size_t>(kMaxJobConds)) return TooMany(rows);
  const char sep = DetectSeparator(text);
  // Only when the comma does not part the fields is it free to be a decimal mark.
  const ValueStyle style{sep != ',', false};
  size_t at = 0;
  int line = 1;
  std::vector<CsvCell> header, cells;
  if (std::string why = NextRecord(text, sep, at, line, header); !why.empty()) return why;
  if (header.empty()) return Where(1, 1, "", "no header row of column names");
  std::vector<const CondColumn*> columns;
  std::vector<std::string> ignored;
  for (const CsvCell& h : header) {
    const CondColumn* c = FindColumn(h.text);
    if (!c && !options.bIgnoreUnknown) return Where(h.line, h.column, "", UnknownColumn(h.text));
    // An ignored name still gets a null entry in columns below, so that the cells of each row stay
    // matched to their header by position.
    if (!c) ignored.push_back(h.text);
    // Compared by the column found, not by spelling, so two spellings of one column count as a
    // repeat. Ignored names may repeat, being null.
    for (const CondColumn* seen : columns)
      if (c && seen == c) return Where(h.line, h.column, h.text, "the column is given twice");
    columns.push_back(c);
  }
  if (std::string why = sink.begin(static_cast<int>(rows)); !why.empty()) return why;
  Emitter emit(sink, notes);
  for (;;) {
    if (std::string why = NextRecord(text, sep, at, line, cells); !why.empty()) return why;
    if (cells.empty()) break;
    if (cells.size() == 1 && cells[0].text.empty() && !cells[0].bQuoted) continue;  // a blank line
    // A row may be shorter than the header, and the columns it does not reach keep the values of
    // options.blank. With three names, two fields are accepted and four are refused, the message
    // pointing at field 4.
    if (cells.size() > columns.size())
      return Where(cells[0].line, static_cast<int>(columns.size()) + 1, "",
                   std::to_string(cells.size()) + " fields where the header names " + std::to_string(columns.size()));
    GradCond cond = options.blank;
    for (size_t i = 0; i < cells.size(); ++i) {
      if (!columns[i]) continue;
      ValueStyle cellStyle = style;
      cellStyle.bEmptyIsValue = cells[i].bQuoted;
      if (std::string why = SetColumn(*columns[i], cells[i].text, cond, cellStyle); !why.empty())
        return Where(cells[i].line, cells[i].column, columns[i]->key, why);
    }
    // The sink may stop the read with a reason of its own. Rows before a bad one have already gone
    // to it, so a sink that must take all or nothing has to hold them back, as ReadIntoArray does.
    if (std::string why = emit.Add(cond); !why.empty()) return why;
  }
  NoteLeftOut("columns", ignored, notes);
  return "";
}

std::string ReadJobJson(std::string_view text, const RowsSink& sink, const RowsOptions& options,
                        std::vector<std::string>* notes) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const size_t items = CountJsonItems(text);
  if (items > static_cast<size_t>(kMaxJobConds)) return TooMany(items);
  // The sink is begun before the objects are parsed, so a read can still fail after begin, even
  // with nothing added.
  if (std::string why = sink.begin(static_cast<int>(items)); !why.empty()) return why;
  Emitter emit(sink, notes);
  // A set, because the same unknown name tends to recur in each object; the note then lists it
  // once, in sorted order.
  std::set<std::string> ignored;
  std::vector<const CondColumn*> seen;
  std::string cell;
  const std::string why = ReadJsonArray(text, [&](const JsonValue& item) -> std::string {
    if (item.kind != JsonValue::Kind::Object) return Where(item.line, item.column, "", "a condition object expected");
    GradCond cond = options.blank;
    // Repeats are looked for within one object only, again by the column found, so a name and its
    // job key together in one object are refused.
    seen.clear();
    for (const auto& [name, value] : item.members) {
      const CondColumn* c = FindColumn(name);
      if (!c && !options.bIgnoreUnknown) return Where(value.line, value.column, "", UnknownColumn(name));
      if (!c) {
        ignored.insert(name);
        continue;
      }
      for (const CondColumn* s : seen)
        if (s == c) return Where(value.line, value.column, name, "the key is given twice");
      seen.push_back(c);
      ValueStyle style;
      if (!JsonCellText(value, *c->jobKey, cell, style))
        return Where(value.line, value.column, c->key, "a number or a string expected");
      if (std::string bad = SetColumn(*c, cell, cond, style); !bad.empty())
        return Where(value.line, value.column, c->key, bad);
    }
    return emit.Add(cond);
  });
  if (!why.empty()) return why;
  NoteLeftOut("members", std::vector<std::string>(ignored.begin(), ignored.end()), notes);
  return "";
}

std::string ReadJobCsv(std::string_view text, CGradCondArray& conds, const RowsOptions& options,
                       std::vector<std::string>* notes) {
  // ReadJobCsv is overloaded; the parameter type SinkReader picks the one that takes a sink, so
  // this does not call itself.
  return ReadIntoArray(ReadJobCsv, text, conds, options, notes);
}

std::string ReadJobJson(std::string_view text, CGradCondArray& conds, const RowsOptions& options,
                        std::vector<std::string>* notes) {
  return ReadIntoArray(ReadJobJson, text, conds, options, notes);
}

// Makes text UTF-8 in place, without a byte-order mark. False means it is neither valid UTF-8 nor
// a whole number of UTF-16 units, and text is then unchanged.
bool RowsText(std::string& text) {
  std::string_view bytes = text;
  bool bigEndian = false, utf16 = false;
  if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
    utf16 = true;
    bigEndian = bytes[0] == '\xFE';
    bytes.remove_prefix(2);
  } else if (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0')) {
    // Without a mark, exactly one zero byte in the first two tells UTF-16 that starts with an
    // ASCII character, and its place gives the order: K is 4B 00 in little endian, 00 4B in big
    // endian.
    utf16 = true;
    bigEndian = bytes[0] == '\0';
  }
  if (!utf16) {
    if (!tk::IsValidUtf8(bytes)) return false;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") text.erase(0, 3);
    return true;
  }
  if (bytes.size() % 2) return false;
  std::u16string units(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) {
    // Made unsigned first, since a plain char of 0x80 or more may be negative and would spoil the
    // joined unit.
    const auto hi = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 0 : 1)]);
    const auto lo = static_cast<unsigned char>(bytes[2 * i + (bigEndian ? 1 : 0)]);
    units[i] = static_cast<char16_t>(hi << 8 | lo);
  }
  // The bytes view looks into text, so text may be replaced only now that the units have been
  // copied out.
  text = tk::ToUtf8(units);
  return true;
}
}  // namespace cli
