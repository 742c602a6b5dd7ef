#pragma once
// The job file: an INI text file (extension "tavrel") with a "CONDINFO" section holding
// "CONDNUM" and one "COND<i>" section per condition, read and written through the host's
// INI service.

#include <string>

#include "model/grad_cond_array.h"

// Conditions a job file may give beyond its own sections: a "CONDNUM" larger than the
// sections present still yields that many conditions (the extra ones read as missing
// entries), but only this many more; a larger count is not backed by the file.
inline constexpr int kMaxUnbackedConds = 1024;
// Conditions a job may hold at all: about 360 MB of conditions, which a 32-bit host can
// still hold; a file asking for more is refused rather than exhausting memory.
inline constexpr int kMaxJobConds = 200000;

// Reads the job file at path into conds, replacing its content. -> false, with conds left
// as it was, when the file cannot be read or asks for more conditions than it can back.
bool ReadJobFile(const std::u16string& path, CGradCondArray& conds);

// Writes conds as a new job file at path; whatever the file held before is replaced whole.
// -> false when the file could not be written; the previous file is then left intact.
bool WriteJobFile(const std::u16string& path, const CGradCondArray& conds);
