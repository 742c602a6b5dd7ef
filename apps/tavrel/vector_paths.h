#pragma once
// Vector files named on the command line or in imported rows are stored as full paths, as
// the condition editor's file dialog gives them: a relative path is taken in the current
// folder, so the job names the same file from wherever it is marked.

#include <string>
#include <vector>

#include "model/grad_cond.h"

namespace cli {
// StoreFullPath(cond, i, warnings): a relative path of the vector file of cond, condition
// i (from 0), made full; a warning added when the file is not there ("condition I: the
// vector file PATH is not there").
void StoreFullPath(GradCond& cond, int i, std::vector<std::string>& warnings);
}  // namespace cli
