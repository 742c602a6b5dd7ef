#pragma once
// What tavrel mark checks before anything moves: a job whose files would stop the run with
// the marking output on is refused while nothing has happened yet.

#include <filesystem>
#include <string>
#include <vector>

#include "model/grad_cond_array.h"

namespace cli {
// JobVectorFiles(job, conds) -> the vector files the conditions name, found as the dialog
// finds them: a path without a folder, or a relative one, beside the job.
std::vector<std::filesystem::path> JobVectorFiles(const std::filesystem::path& job, const CGradCondArray& conds);
// CheckVectorFiles(files) -> empty, or why one of them cannot be read: it exists but is not
// a regular file (a FIFO, a device, a folder).
std::string CheckVectorFiles(const std::vector<std::filesystem::path>& files);
}  // namespace cli
