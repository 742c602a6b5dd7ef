#pragma once
// What tavrel mark (and run, for its trace) checks before anything moves: a job whose
// files would stop the run with the marking output on, and an output file that would
// replace the job or could not be written at the end, are refused while nothing has
// happened yet.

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
// A file a command reads or writes, and what it is to the command ("the job").
struct NamedFile {
  std::filesystem::path path;
  std::string what;
};
// CheckOutputFile(option, path, others) -> empty when the command may write path (given
// with option) when it ends: its folder exists, it is not a folder, a FIFO or a device,
// and it is none of others (the job, the files it names, another output); else why not.
std::string CheckOutputFile(const std::string& option, const std::filesystem::path& path,
                            const std::vector<NamedFile>& others);
}  // namespace cli
