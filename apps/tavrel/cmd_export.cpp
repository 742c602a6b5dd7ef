// tavrel export JOB: the job's conditions as CSV or JSON on standard output, read through
// the plug-in's own job-file code.
#include <iostream>

#include "apps/tavrel/commands.h"
#include "apps/tavrel/job_input.h"
#include "apps/tavrel/job_rows.h"

namespace cli {
int CmdExport(const Args& args) {
  if (args.words.size() != 1) return Fail("export takes one job file: tavrel export JOB [--format csv|json]");
  const std::string format = args.Value("--format", "csv");
  if (format != "csv" && format != "json") return Fail("export: --format takes csv or json, not " + format);
  CGradCondArray conds;
  if (std::string why = ReadJob(args.words[0], conds); !why.empty()) return Fail("export: " + why);
  std::cout << (format == "csv" ? JobCsv(conds) : JobJson(conds)) << std::flush;
  if (!std::cout) return Fail("export: cannot write to standard output", kExitFailed);
  return kExitOk;
}
}  // namespace cli
