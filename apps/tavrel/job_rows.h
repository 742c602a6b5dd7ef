#pragma once
// A job as rows a spreadsheet or a program can make and read: CSV (a header row of the job
// file's key names, then one row per condition) or JSON (an array with one object per
// condition, members named by key). Every key of the job file is written; a file read may
// give any of them, in any order, and a condition takes the editor's defaults for the
// rest. Texts are UTF-8, a text's line feeds kept in it.

#include <string>
#include <string_view>

#include "model/grad_cond_array.h"

namespace cli {
std::string JobCsv(const CGradCondArray& conds);
std::string JobJson(const CGradCondArray& conds);

// ReadJobCsv / ReadJobJson(text, conds) -> empty when conds holds the conditions of text;
// else "line L, column C (KEY): why" of the first bad value, conds then left as it was.
std::string ReadJobCsv(std::string_view text, CGradCondArray& conds);
std::string ReadJobJson(std::string_view text, CGradCondArray& conds);
}  // namespace cli
