#pragma once
// The job file named on a command line, read as the marking dialog reads it; a file that is
// not a job at all (no "CONDNUM" in a "CONDINFO" section) is refused rather than taken for
// an empty job.

#include <string>

#include "model/grad_cond_array.h"

namespace cli {
// ReadJob(word, conds) -> empty when conds holds the job of the file word names; else why
// it cannot be used.
std::string ReadJob(const std::string& word, CGradCondArray& conds);
}  // namespace cli
