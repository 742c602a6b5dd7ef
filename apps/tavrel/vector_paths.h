#pragma once
// Vector files named on the command line or in imported rows are stored as full paths, as
// the condition editor's file dialog gives them: a relative path is taken in the current
// folder, so the job names the same file from wherever it is marked.

#include <string>
#include <vector>

#include "model/grad_cond_array.h"

namespace cli {
// StoreFullPaths(conds, first, last) -> a warning for each vector file of conditions first
// to last (from 0, last not included) that is not there ("condition I: the vector file
// PATH is not there"), after each relative path among them is made full.
std::vector<std::string> StoreFullPaths(CGradCondArray& conds, int first, int last);
}  // namespace cli
