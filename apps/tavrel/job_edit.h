#pragma once
// A job file changed in place by a command: read as the dialog reads it under the job's
// lock (job_lock.h), changed, and written whole by the plug-in's job-file code, or left
// exactly as it was when the change is refused.

#include <functional>
#include <string>
#include <vector>

#include "model/grad_cond_array.h"

namespace cli {
// EditJob(command, job, change) -> the exit status: change(conds, said) -> empty to write
// conds back, else why the change is refused (status 2, nothing written); what it puts in
// said is shown once the job is written.
int EditJob(const std::string& command, const std::string& job,
            const std::function<std::string(CGradCondArray&, std::string&)>& change);

// ParseCondNumbers(text, size, indices) -> empty when text names conditions of a job of
// size conditions ("3", "2-5", "1,4,7-9"; numbered from 1), indices then holding them from
// 0, in order and each once; else why not.
std::string ParseCondNumbers(const std::string& text, int size, std::vector<int>& indices);
}  // namespace cli
