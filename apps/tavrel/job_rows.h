#pragma once
// A job as rows a spreadsheet or a program can make and read: CSV (a header row of column
// names, then one row per condition) or JSON (an array with one object per condition,
// members named by column). Every key of the job file is written, by its key name; a file
// read may name columns as cond_columns.h does (without case, by friendly name, with a
// unit), give any of them in any order and leave cells empty: a condition takes the
// editor's defaults for the rest. A CSV's fields are parted by ',', ';' or a tab, whichever
// its header row uses; with ';' or a tab a number may have a decimal comma. Texts are
// UTF-8, a text's line feeds kept in it.

#include <functional>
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

// Where ReadJobCsv / ReadJobJson hand the conditions they read: begin gets their count
// (counted before any is built), then add gets each in order; each -> empty to go on, else
// why to stop, which the reader then returns.
struct RowsSink {
  std::function<std::string(int count)> begin;
  std::function<std::string(GradCond& cond)> add;  // cond may be changed: it is not read again
};

// ReadJobCsv / ReadJobJson(text, sink, options, notes) -> empty when every condition of
// text was handed to sink; else "line L, column C (KEY): why" of the first bad value, or
// why the file holds more conditions than a job may (then sink gets nothing). notes (when
// given) gets what was read other than asked: columns left out, a value kept that turns
// nothing.
std::string ReadJobCsv(std::string_view text, const RowsSink& sink, const RowsOptions& options = {},
                       std::vector<std::string>* notes = nullptr);
std::string ReadJobJson(std::string_view text, const RowsSink& sink, const RowsOptions& options = {},
                        std::vector<std::string>* notes = nullptr);
// The same into conds, which is left as it was when the text is refused.
std::string ReadJobCsv(std::string_view text, CGradCondArray& conds, const RowsOptions& options = {},
                       std::vector<std::string>* notes = nullptr);
std::string ReadJobJson(std::string_view text, CGradCondArray& conds, const RowsOptions& options = {},
                        std::vector<std::string>* notes = nullptr);

// RowsText(text) -> false when text is neither UTF-8 nor UTF-16; else text is made UTF-8
// without a byte-order mark, in place (UTF-16 is known by its mark, or without one by the
// zero bytes of its first character).
bool RowsText(std::string& text);
}  // namespace cli
