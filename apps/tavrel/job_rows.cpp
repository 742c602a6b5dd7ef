#include "apps/tavrel/job_rows.h"

#include <cmath>

#include "apps/tavrel/args.h"
#include "apps/tavrel/json_reader.h"
#include "apps/tavrel/text_out.h"
#include "device/json_text.h"
#include "model/job_keys.h"
#include "toolkit/int_text.h"
#include "toolkit/real_text.h"
#include "toolkit/utf8.h"

namespace cli {
namespace {
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string KeyName(const JobKey& k) { return tk::ToUtf8(k.key); }

const JobKey* KeyNamed(const std::string& name) {
  for (const JobKey& k : JobKeys())
    if (KeyName(k) == name) return &k;
  return nullptr;
}

std::string UnknownKey(const std::string& name) {
  std::vector<std::string> names;
  for (const JobKey& k : JobKeys()) names.push_back(KeyName(k));
  const std::string near = Nearest(name, names);
  return "no key " + name + " in a job file" + (near.empty() ? "" : " (did you mean " + near + "?)");
}

// SetValue(key, text, cond) -> empty when text is a value of key's kind, stored in cond.
std::string SetValue(const JobKey& k, const std::string& text, GradCond& cond) {
  switch (k.kind) {
    case JobKeyKind::Int:
      return tk::ParseInteger(text, k.Int(cond)) ? "" : "an integer expected, not \"" + text + "\"";
    case JobKeyKind::Real: {
      double v = 0;
      if (!tk::ParseReal(text, v)) return "a number expected, not \"" + text + "\"";
      k.Real(cond) = v;
      return "";
    }
    case JobKeyKind::Text:
    case JobKeyKind::Lines: {
      if (!tk::IsValidUtf8(text)) return "a text that is not UTF-8";
      const std::u16string units = tk::FromUtf8(text);
      if (units.find(u'\0') != std::u16string::npos) return "a text with a NUL character";
      if (units.size() > static_cast<size_t>(kCondTextMax))
        return "a text of " + std::to_string(units.size()) + " units, more than the " +
               std::to_string(kCondTextMax) + " a condition keeps";
      if (k.kind == JobKeyKind::Text && units.find(u'\n') != std::u16string::npos)
        return "a line feed in a one-line text";
      SetCondText(k.Text(cond), units);
      return "";
    }
  }
  return "";
}

std::string Where(int line, int column, const std::string& key, const std::string& why) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + (key.empty() ? "" : " (" + key + ")") +
         ": " + why;
}

// One CSV record: its fields, each with the line and column it starts at.
struct CsvCell {
  std::string text;
  int line = 0, column = 0;
};

// NextRecord(text, at, line, cells) -> empty with cells filled (none at the end of text),
// else why the record is malformed.
std::string NextRecord(std::string_view text, size_t& at, int& line, std::vector<CsvCell>& cells) {
  cells.clear();
  if (at >= text.size()) return "";
  int column = 1;
  for (;;) {
    CsvCell cell{"", line, column};
    if (at < text.size() && text[at] == '"') {
      ++at;
      for (;;) {
        if (at >= text.size()) return Where(cell.line, cell.column, "", "the quoted field is not closed");
        const char c = text[at++];
        if (c == '"') {
          if (at < text.size() && text[at] == '"') {
            cell.text += '"';
            ++at;
            continue;
          }
          break;
        }
        if (c == '\n') ++line;
        cell.text += c;
      }
      if (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r')
        return Where(line, column, "", "text after a quoted field");
    } else {
      while (at < text.size() && text[at] != ',' && text[at] != '\n' && text[at] != '\r') {
        if (text[at] == '"') return Where(line, column, "", "a quote inside a field that does not start with one");
        cell.text += text[at++];
      }
    }
    cells.push_back(std::move(cell));
    if (at < text.size() && text[at] == ',') {
      ++at;
      ++column;
      continue;
    }
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
    ++line;
    return "";
  }
}
}  // namespace

std::string JobCsv(const CGradCondArray& conds) {
  std::string out;
  for (const JobKey& k : JobKeys()) out += (out.empty() ? "" : ",") + KeyName(k);
  out += "\n";
  for (int i = 0; i < conds.GetSize(); ++i) {
    const GradCond& c = conds.ElementAt(i);
    std::string row;
    for (const JobKey& k : JobKeys()) {
      if (&k != &JobKeys().front()) row += ",";
      switch (k.kind) {
        case JobKeyKind::Int: row += std::to_string(k.Int(c)); break;
        case JobKeyKind::Real: row += tk::ShortestText(k.Real(c)); break;
        case JobKeyKind::Text:
        case JobKeyKind::Lines: row += CsvField(tk::ToUtf8(GetCondText(k.Text(c)))); break;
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
        case JobKeyKind::Lines: out += device::JsonString(GetCondText(k.Text(c))); break;
      }
    }
    out += "}";
  }
  return out + (conds.GetSize() ? "\n]\n" : "]\n");
}

std::string ReadJobCsv(std::string_view text, CGradCondArray& conds) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a spreadsheet's BOM
  size_t at = 0;
  int line = 1;
  std::vector<CsvCell> header, cells;
  if (std::string why = NextRecord(text, at, line, header); !why.empty()) return why;
  if (header.empty()) return Where(1, 1, "", "no header row of key names");
  std::vector<const JobKey*> keys;
  for (const CsvCell& h : header) {
    const JobKey* k = KeyNamed(h.text);
    if (!k) return Where(h.line, h.column, "", UnknownKey(h.text));
    for (const JobKey* seen : keys)
      if (seen == k) return Where(h.line, h.column, h.text, "the column is given twice");
    keys.push_back(k);
  }
  CGradCondArray read;
  for (;;) {
    if (std::string why = NextRecord(text, at, line, cells); !why.empty()) return why;
    if (cells.empty()) break;
    if (cells.size() == 1 && cells[0].text.empty()) continue;  // a blank line
    if (cells.size() != keys.size())
      return Where(cells[0].line, static_cast<int>(std::min(cells.size(), keys.size())) + 1, "",
                   std::to_string(cells.size()) + " fields where the header names " + std::to_string(keys.size()));
    GradCond cond;
    for (size_t i = 0; i < cells.size(); ++i)
      if (std::string why = SetValue(*keys[i], cells[i].text, cond); !why.empty())
        return Where(cells[i].line, cells[i].column, KeyName(*keys[i]), why);
    read.Add(cond);
  }
  conds.Swap(read);
  return "";
}

std::string ReadJobJson(std::string_view text, CGradCondArray& conds) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // an editor's BOM, as a CSV's
  JsonValue doc;
  if (std::string why = ReadJson(text, doc); !why.empty()) return why;
  if (doc.kind != JsonValue::Kind::Array) return Where(doc.line, doc.column, "", "an array of conditions expected");
  CGradCondArray read;
  for (const JsonValue& item : doc.items) {
    if (item.kind != JsonValue::Kind::Object) return Where(item.line, item.column, "", "a condition object expected");
    GradCond cond;
    std::vector<const JobKey*> seen;
    for (const auto& [name, value] : item.members) {
      const JobKey* k = KeyNamed(name);
      if (!k) return Where(value.line, value.column, "", UnknownKey(name));
      for (const JobKey* s : seen)
        if (s == k) return Where(value.line, value.column, name, "the key is given twice");
      seen.push_back(k);
      const bool isText = k->kind == JobKeyKind::Text || k->kind == JobKeyKind::Lines;
      std::string valueText = value.text;
      // A number JSON cannot hold is written as a string.
      const bool nonFinite = value.kind == JsonValue::Kind::String && k->kind == JobKeyKind::Real &&
                             (valueText == "NaN" || valueText == "Infinity" || valueText == "-Infinity");
      if (nonFinite) valueText = valueText == "NaN" ? "nan" : valueText == "Infinity" ? "inf" : "-inf";
      if (isText ? value.kind != JsonValue::Kind::String : value.kind != JsonValue::Kind::Number && !nonFinite)
        return Where(value.line, value.column, name, isText ? "a string expected" : "a number expected");
      if (std::string why = SetValue(*k, valueText, cond); !why.empty()) return Where(value.line, value.column, name, why);
    }
    read.Add(cond);
  }
  conds.Swap(read);
  return "";
}
}  // namespace cli
