// tavrel import FILE.csv|FILE.json -o JOB: conditions made elsewhere written as a job file by
// the plug-in's own job-file code; a bad value is refused before anything is written.
#include <filesystem>
#include <iostream>

#include "apps/tavrel/commands.h"
#include "apps/tavrel/job_lock.h"
#include "apps/tavrel/job_rows.h"
#include "apps/tavrel/mark_checks.h"
#include "apps/tavrel/output_file.h"
#include "apps/tavrel/text_out.h"
#include "host/native_file.h"
#include "model/job_file.h"
#include "toolkit/utf8.h"

namespace cli {
namespace {
constexpr uint64_t kMaxImportBytes = 256u << 20;
}  // namespace

int CmdImport(const Args& args) {
  if (args.words.size() != 1 || !args.Has("--output"))
    return Fail("import takes one file and the job to write: tavrel import FILE.csv|FILE.json -o JOB");
  const std::string& from = args.words[0];
  const std::string ext = LowerExtension(from), job = args.Value("--output");
  if (ext != ".csv" && ext != ".json") return Fail("import: " + from + " is neither .csv nor .json");
  // The job is written once the rows are read: a name that would replace the file imported
  // (or that cannot be written) is refused first.
  if (std::string why = CheckOutputFile("--output", std::filesystem::absolute(job), {{std::filesystem::absolute(from), "the file imported"}});
      !why.empty())
    return Fail("import: " + why);
  std::string text;
  if (!host::ReadWholeFile(tk::FromUtf8(from), kMaxImportBytes, text)) return Fail("import: cannot read " + from);
  CGradCondArray conds;
  const std::string why = ext == ".csv" ? ReadJobCsv(text, conds) : ReadJobJson(text, conds);
  if (!why.empty()) return Fail("import: " + from + ", " + why + "; nothing was written");
  if (conds.GetSize() > kMaxJobConds)
    return Fail("import: " + from + " holds " + std::to_string(conds.GetSize()) + " conditions, more than the " +
                std::to_string(kMaxJobConds) + " a job may hold; nothing was written");
  if (const std::string warning = LockJob(job); !warning.empty()) std::cerr << "tavrel: import: " << warning << "\n";
  if (!WriteJobFile(tk::FromUtf8(job), conds)) return Fail("import: cannot write the job file " + job, kExitFailed);
  std::cout << "wrote " << job << ": " << conds.GetSize() << (conds.GetSize() == 1 ? " condition\n" : " conditions\n");
  return kExitOk;
}
}  // namespace cli
