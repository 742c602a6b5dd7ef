#pragma once
// A job as rows a spreadsheet or a program can make and read: CSV (a header row of column
// names, then one row per condition) or JSON (an array with one object per condition,
// members named by column). Every key of the job file is written, by its key name; a file
// read may name columns as cond_columns.h does (without case, by friendly name, with a
// unit), give any of them in any order and leave cells empty: a condition takes the
// editor's defaults for the rest. A CSV's fields are parted by ',', ';' or a tab, whichever
// its header row uses; with ';' or a tab a number may have a decimal comma. Texts are
// UTF-8, a text's line feeds kept in it.

#include <string>
#include <string_view>
#include <vector>

#include "model/grad_cond_array.h"

namespace cli {
std::string JobCsv(const CGradCondArray& conds);
std::string JobJson(const CGradCondArray& conds);

struct RowsOptions {
  bool bIgnoreUnknown = false;  // a column of no condition field is left out, not refused
  GradCond blank;               // what a field not given holds: the editor's defaults
};

// ReadJobCsv / ReadJobJson(text, conds, options, notes) -> empty when conds holds the
// conditions of text; else "line L, column C (KEY): why" of the first bad value, or why
// the file holds more conditions than a job may (counted before any is built), conds then
// left as it was. notes (when given) gets what was read other than asked: columns left out,
// a value kept that turns nothing.
std::string ReadJobCsv(std::string_view text, CGradCondArray& conds, const RowsOptions& options = {},
                       std::vector<std::string>* notes = nullptr);
std::string ReadJobJson(std::string_view text, CGradCondArray& conds, const RowsOptions& options = {},
                        std::vector<std::string>* notes = nullptr);

// RowsText(text) -> false when text is neither UTF-8 nor UTF-16; else text is made UTF-8
// without a byte-order mark, in place (UTF-16 is known by its mark, or without one by the
// zero bytes of its first character).
bool RowsText(std::string& text);
}  // namespace cli
