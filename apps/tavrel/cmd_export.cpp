// tavrel export JOB: the job's conditions as CSV or JSON on standard output or in a file,
// read through the plug-in's own job-file code.
#include <filesystem>

#include "apps/tavrel/commands.h"
#include "apps/tavrel/job_input.h"
#include "apps/tavrel/job_rows.h"
#include "apps/tavrel/mark_checks.h"
#include "apps/tavrel/output_file.h"

namespace cli {
int CmdExport(const Args& args) {
  if (args.words.size() != 1) return Fail("export takes one job file: tavrel export JOB [--format csv|json] [-o FILE]");
  const std::string& job = args.words[0];
  const std::string output = OutputPath(args.Value("--output", "-"));
  std::string format = ToLower(args.Value("--format"));
  // Without --format, the file written says which: rows.json is JSON.
  if (format.empty()) format = LowerExtension(output) == ".json" ? "json" : "csv";
  if (format != "csv" && format != "json") return Fail("export: --format takes csv or json, not " + args.Value("--format"));
  if (output != "-")
    if (std::string why = CheckOutputFile("--output", output, {{std::filesystem::absolute(job), "the job itself"}});
        !why.empty())
      return Fail("export: " + why);
  CGradCondArray conds;
  if (std::string why = ReadJob(job, conds); !why.empty()) return Fail("export: " + why);
  if (std::string why = WriteOutput(output, format == "csv" ? JobCsv(conds) : JobJson(conds), "rows"); !why.empty())
    return Fail("export: " + why, kExitFailed);
  return kExitOk;
}
}  // namespace cli
