#pragma once
// The lock of a job file: a command that writes a job (add, import -o) holds it from before
// it reads the job to its end, so that commands at the same time on one job never lose each
// other's conditions. It is a named mutex of the host (a lock file in the user's private
// runtime folder, none beside the job), named after the job's full path.

#include <filesystem>
#include <string>

namespace cli {
// LockJob(job) -> empty once this process holds the lock of the job file job, until it
// ends; else why it cannot be had (the command then goes on without it). Waits while
// another process holds it, and says so on the error stream when that takes more than a
// second.
std::string LockJob(const std::filesystem::path& job);
}  // namespace cli
