/*
 * Reads a job file into conds and words each way this can fail for the user. The path is checked
 * for existence and kind first, then ReadJobFile reads it and its reason picks the message.
 */
#include "apps/tavrel/job_input.h"

#include <filesystem>
#include <system_error>

#include "host/native_file.h"
#include "model/job_file.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace cli {

std::string ReadJob(const std::string& word, CGradCondArray& conds) {
  const std::string cannot = "cannot read the job file " + word;
  std::error_code ec;
  const fs::file_status st = fs::status(word, ec);
  if (!fs::exists(st)) return cannot + ": no such file";
  // Asked before the read, since opening something like a named pipe can block.
  if (const std::string kind = host::NotRegularFile(tk::FromUtf8(word)); !kind.empty())
    return cannot + ": it is " + kind + ", not a regular file";
  JobReadError why = JobReadError::kNone;
  if (ReadJobFile(tk::FromUtf8(word), conds, &why)) return "";
  // Reached only when the read failed; a reason without a case of its own gets the general
  // message.
  switch (why) {
    case JobReadError::kNotAJob:
      return word + " is not a job file: it has no CONDNUM in a [CONDINFO] section";
    case JobReadError::kTooManyConds:
      return cannot + ": its CONDNUM asks for more conditions than it holds";
    case JobReadError::kOverLimit:
      return cannot + ": its CONDNUM asks for more than the " + std::to_string(kMaxJobConds) +
             " conditions a job may hold";
    case JobReadError::kNoMemory:
      return cannot + ": not enough memory to read it";
    default:
      return cannot + " (unreadable or too large)";
  }
}

}  // namespace cli
