#pragma once
// A job file written condition by condition, byte for byte as WriteJobFile writes the same
// conditions, without holding them: an import of many rows keeps one condition at a time.
// The file appears whole or not at all: the bytes go to a temporary file beside it, which
// Finish renames over it; a stream not finished leaves no file behind.

#include <string>

#include "model/grad_cond.h"

namespace cli {
class JobStream {
 public:
  JobStream() = default;
  JobStream(const JobStream&) = delete;
  JobStream& operator=(const JobStream&) = delete;
  ~JobStream();

  // Open(path, count) -> true when the temporary file of a job of count conditions is open.
  bool Open(const std::string& path, int count);
  // Add(cond) -> false when it could not be written (Finish then fails).
  bool Add(const GradCond& cond);
  // Finish() -> true when the count of conditions given to Open was added and path now
  // holds the job; else the temporary file is removed and path is as it was.
  bool Finish();

 private:
  bool Flush();
  void Discard();

  std::string m_path, m_temp, m_bytes;
  int m_fd = -1;
  int m_nCount = 0, m_nAdded = 0;
  bool m_bFailed = false;
};
}  // namespace cli
