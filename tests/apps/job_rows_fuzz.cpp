// Rows of any bytes, as CSV and as JSON, are read or refused cleanly: a refused file leaves
// the job as it was, and a job that was read is written out and read back to the same rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "apps/tavrel/job_rows.h"

namespace {
void Check(std::string_view bytes, bool json) {
  CGradCondArray conds;
  conds.Add(GradCond());
  const std::string before = cli::JobCsv(conds);
  const std::string why = json ? cli::ReadJobJson(bytes, conds) : cli::ReadJobCsv(bytes, conds);
  if (!why.empty()) {
    if (cli::JobCsv(conds) != before) std::abort();  // a refused file changed the job
    return;
  }
  // Each form reads back to itself (JSON keeps no sign of a NaN, so each is held to its own).
  CGradCondArray fromCsv, fromJson;
  const std::string csv = cli::JobCsv(conds), jsonText = cli::JobJson(conds);
  if (!cli::ReadJobCsv(csv, fromCsv).empty() || cli::JobCsv(fromCsv) != csv) std::abort();
  if (!cli::ReadJobJson(jsonText, fromJson).empty() || cli::JobJson(fromJson) != jsonText) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes, false);
  Check(bytes, true);
  return 0;
}
