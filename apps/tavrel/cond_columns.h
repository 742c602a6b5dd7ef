#pragma once
// The fields of a condition as a person names them: one column per job-file key, with a
// friendly name, its unit and what its values mean. CSV headers, JSON members, `set` and
// `tavrel help csv` all go through this one table. A name matches without case, spaces,
// '_', '-' or '.', and with a unit in brackets after it ("Height (mm)"); the job key
// itself ("TEXTHEIGHT") is a name too.

#include <string>
#include <string_view>
#include <vector>

#include "model/grad_cond.h"
#include "model/job_keys.h"

namespace cli {
struct CondColumn {
  const char* name;  // the friendly name: "longitude"
  std::string key;   // the job-file key it fills: "LONGITUDE"
  const char* unit;  // the key's unit: "deg", "mm", or empty
  const char* help;  // what it is, with the codes a value may be
  const JobKey* jobKey;
  // The words its codes may also be given as, code i the i-th (kind: line, text, file;
  // align: left, center, right); empty for every other column.
  std::vector<std::string> words;
  // The highest code of an integer column whose values run from 0 (kind, align, the pens);
  // -1 for a column that takes any integer.
  int maxCode = -1;
};

// The highest pen number a condition may name.
constexpr int kMaxPen = 255;

// Every column, in the job file's key order.
const std::vector<CondColumn>& CondColumns();
// FindColumn(name) -> the column name means; null when none.
const CondColumn* FindColumn(std::string_view name);
// UnknownColumn(name) -> "no column NAME (did you mean ...?); the columns are ...".
std::string UnknownColumn(std::string_view name);

// How a value is written: with a decimal comma ("2,5") where commas do not part the fields.
// An empty value given on purpose (a quoted "" in CSV, a JSON string) is an empty text.
struct ValueStyle {
  bool bDecimalComma = false;
  bool bEmptyIsValue = false;
};
// SetColumn(column, text, cond, style) -> empty when text is a value of the column, stored
// in cond; an empty (or blank) text leaves the field as it is, the editor's default in a new
// condition. Numbers may have spaces around them and between groups of digits; kind and
// align take their words (line, text, file; left, center, right) besides their codes.
std::string SetColumn(const CondColumn& column, std::string_view text, GradCond& cond, ValueStyle style = {});

// The column named name, of those this file names (kind, align...).
const CondColumn& Column(std::string_view name);
// CodeOf(column, word) -> the code that word (exactly one of column.words) stands for; -1
// for any other word.
int CodeOf(const CondColumn& column, std::string_view word);
// The column's words joined by between, and by last before the last ("left, center or right").
std::string JoinedWords(const CondColumn& column, const std::string& between, const std::string& last);

// The columns that add's options and set's keys fill under names of their own: "at"
// (longitude, latitude), "from" (x, y), "to" (end_x, end_y), and "width", a text's character
// width for a text (kind 1) and a line's width for any other kind. Empty for any other name.
std::vector<const CondColumn*> NamedColumns(std::string_view name, int kind);

// The table for `tavrel help csv` and the man page.
std::string ColumnsHelp();
}  // namespace cli
