#pragma once
// The job file: an INI text file (extension "tavrel") with a "CONDINFO" section holding
// "CONDNUM" and one "COND<i>" section per condition, read and written through the host's
// INI service.

#include <string>
#include <string_view>

#include "model/grad_cond_array.h"

// Conditions a job file may give beyond its own sections: a "CONDNUM" larger than the
// sections present still yields that many conditions (the extra ones read as missing
// entries), but only this many more (about 30 MB); a larger count is not backed by the file.
inline constexpr int kMaxUnbackedConds = 16384;
// Conditions a job may hold at all: about 360 MB of conditions, which a 32-bit host can
// still hold; a file asking for more is refused rather than exhausting memory.
inline constexpr int kMaxJobConds = 200000;

// Why a job file was not read.
enum class JobReadError {
  kNone,
  kUnreadable,    // missing, not readable, or not INI text
  kNotAJob,       // no "CONDNUM" in a "CONDINFO" section, which every job file has
  kTooManyConds,  // "CONDNUM" asks for more conditions than the file can back
  kOverLimit,     // "CONDNUM" is above kMaxJobConds, the most a job may hold
  kNoMemory,      // the file did not fit in the memory left
};

// Reads the job file at path into conds, replacing its content. -> false, with conds left
// as it was and *pWhy (when given) saying why, when the file cannot be read, is not a job
// file or asks for more conditions than it can back.
bool ReadJobFile(const std::u16string& path, CGradCondArray& conds, JobReadError* pWhy = nullptr);

// Whether the file at path reads as a job file (the same test as ReadJobFile's, without
// reading the conditions): Save writes over a file only when it is one.
bool IsJobFile(const std::u16string& path);

// Where the entries of a job file go, in the order WriteJobFile writes them: a section,
// then its keys with their values.
class JobEntrySink {
public:
  virtual ~JobEntrySink() = default;
  virtual void Section(std::u16string_view name) = 0;
  virtual void Int(std::u16string_view key, int value) = 0;
  virtual void Real(std::u16string_view key, double value) = 0;
  virtual void Text(std::u16string_view key, std::u16string_view value) = 0;
};

// The entries of a job file of count conditions before the first condition ("CONDINFO"),
// and those of condition i ("COND<i>"): a writer that streams a job gives the same file as
// WriteJobFile.
void PutJobHead(int count, JobEntrySink& sink);
void PutJobCond(int i, const GradCond& cond, JobEntrySink& sink);

// Writes conds as a new job file at path; whatever the file held before is replaced whole.
// -> false when the file could not be written; the previous file is then left intact.
bool WriteJobFile(const std::u16string& path, const CGradCondArray& conds);
