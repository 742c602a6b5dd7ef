#include "apps/tavrel/job_lock.h"

#include <iostream>

#include "host/sim_host.h"
#include "seam/host.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
constexpr uint32_t kQuietWaitMs = 1000;

bool Acquired(uint32_t wait) { return wait == MUTEX_WAIT_OBJECT_0 || wait == MUTEX_WAIT_ABANDONED; }
}  // namespace

std::string LockJob(const fs::path& job) {
  std::error_code ec;
  // One name however the job is spelt: the full path, links resolved where they exist.
  fs::path full = fs::weakly_canonical(fs::absolute(job, ec), ec);
  if (full.empty()) full = fs::absolute(job, ec);
  const std::u16string name = u"TAVRELJOB:" + tk::FromUtf8(full.string());
  // The handle stays open, so the lock held, until the process ends.
  MutexHandle mutex = gf_CreateMutex(name.c_str());
  if (!mutex) return "the lock of the job " + job.string() + " cannot be had: " + host::LastMutexError();
  uint32_t wait = gf_WaitForMutex(mutex, kQuietWaitMs);
  if (wait == MUTEX_WAIT_TIMEOUT) {
    std::cerr << "tavrel: waiting for the job " << job.string() << ", which another command is writing" << std::endl;
    wait = gf_WaitForMutex(mutex, MUTEX_INFINITE);
  }
  if (!Acquired(wait)) return "the lock of the job " + job.string() + " cannot be had";
  return "";
}
}  // namespace cli
