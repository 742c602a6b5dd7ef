#include "host/native_file.h"

#include <mutex>

#include "host/sim_host.h"

namespace host {
namespace {
std::mutex s_faultLock;
int64_t s_nWriteBudget = -1;  // bytes still allowed before writes fail; negative: no fault
}  // namespace

void FailWritesAfter(int64_t bytes) {
  std::lock_guard<std::mutex> lock(s_faultLock);
  s_nWriteBudget = bytes < 0 ? -1 : bytes;
}

bool WriteAllowed(size_t bytes) {
  std::lock_guard<std::mutex> lock(s_faultLock);
  if (s_nWriteBudget < 0) return true;
  if (static_cast<uint64_t>(s_nWriteBudget) < bytes) {
    s_nWriteBudget = 0;
    return false;
  }
  s_nWriteBudget -= static_cast<int64_t>(bytes);
  return true;
}

bool ReadWholeFile(std::u16string_view path, uint64_t maxBytes, std::string& out) {
  std::FILE* f = OpenForRead(path);
  if (!f) return false;
  uint64_t length = 0;
  bool ok = FileLength(f, length) && length <= maxBytes && Seek64(f, 0);
  std::string bytes;
  if (ok) {
    bytes.resize(static_cast<size_t>(length));
    ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // A file that grew while it was read is longer than its length said.
    ok = ok && std::fgetc(f) == EOF;
  }
  std::fclose(f);
  if (ok) out = std::move(bytes);
  return ok;
}
}  // namespace host
