/*
 * Runs one change on a job file as lock, read, change, write, and turns condition numbers typed by
 * a user into array indices. The change works on conditions in memory, so the file is touched only
 * once the change has been accepted.
 */
#include "apps/tavrel/job_edit.h"

#include <algorithm>
#include <iostream>

#include "apps/tavrel/commands.h"
#include "apps/tavrel/job_input.h"
#include "apps/tavrel/job_lock.h"
#include "model/job_file.h"
#include "toolkit/int_text.h"
#include "toolkit/utf8.h"

namespace cli {
int EditJob(const std::string& command, const std::string& job,
            const std::function<std::string(CGradCondArray&, std::string&)>& change) {
  // Read only once the job is this command's: another command on it at the same time waits.
  if (const std::string warning = LockJob(job); !warning.empty()) std::cerr << "tavrel: " << command << ": " << warning << "\n";
  CGradCondArray conds;
  if (std::string why = ReadJob(job, conds); !why.empty()) return Fail(command + ": " + why);
  std::string said;
  // A refusal returns before WriteJobFile, whatever change has already done to conds.
  if (std::string why = change(conds, said); !why.empty()) return Fail(command + ": " + why);
  if (!WriteJobFile(tk::FromUtf8(job), conds)) return Fail(command + ": cannot write the job file " + job, kExitFailed);
  std::cout << said;
  return kExitOk;
}

std::string ParseCondNumbers(const std::string& text, int size, std::vector<int>& indices) {
  const std::string range = size == 0 ? "the job has no conditions" : "conditions are numbered 1 to " + std::to_string(size);
  indices.clear();
  size_t at = 0;
  // The bound includes the end of text, so an empty text or a trailing comma still gives an empty
  // part to parse rather than being passed over.
  while (at <= text.size()) {
    const size_t comma = std::min(text.find(',', at), text.size());
    const std::string part = text.substr(at, comma - at);
    // Searched from the second character, so the sign of "-3" is not taken for the dash of a
    // range.
    const size_t dash = part.find('-', 1);
    int from = 0, to = 0;
    const bool ok = dash == std::string::npos
                        ? tk::ParseInteger(part, from) && (to = from, true)
                        : tk::ParseInteger(part.substr(0, dash), from) && tk::ParseInteger(part.substr(dash + 1), to);
    if (!ok) return "not a condition number or range (N, N-M, N,M...): " + text;
    // With size 0 no number can pass. Parts accepted earlier are already in indices by now, so a
    // caller may use them only after an empty result.
    if (from < 1 || to > size || from > to) return part + " is not a condition of the job: " + range;
    for (int i = from; i <= to; ++i) indices.push_back(i - 1);
    at = comma + 1;
  }
  // Parts may overlap or come in any order: "4,2-4" gives 3,1,2,3 and ends as 1,2,3.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return "";
}
}  // namespace cli
