#include "host/native_file.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>

#include "host/sim_host.h"

namespace host {
namespace {
std::mutex s_faultLock;
int64_t s_nWriteBudget = -1;  // bytes still allowed before writes fail; negative: no fault

}  // namespace

std::optional<uint32_t> PidOfTail(std::u16string_view tail) {
  uint64_t pid = 0;
  size_t i = 0;
  for (; i < tail.size() && tail[i] >= u'0' && tail[i] <= u'9' && i < 10; ++i) pid = pid * 10 + (tail[i] - u'0');
  if (i == 0 || pid > UINT32_MAX) return std::nullopt;
  if (i == tail.size()) return static_cast<uint32_t>(pid);
  if (tail[i] != u'_' || i + 1 == tail.size()) return std::nullopt;
  for (++i; i < tail.size(); ++i)
    if (tail[i] < u'0' || tail[i] > u'9') return std::nullopt;
  return static_cast<uint32_t>(pid);
}

bool operator==(const FileStamp& a, const FileStamp& b) {
  return a.volume == b.volume && a.file == b.file && a.size == b.size && a.modified == b.modified &&
         a.changed == b.changed;
}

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
  // Closed on every way out, also when the buffer cannot be had (an open file would keep
  // Windows from ever replacing it in this process).
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(OpenForRead(path), std::fclose);
  if (!f) return false;
  uint64_t length = 0;
  if (!FileLength(f.get(), length) || length > maxBytes || !Seek64(f.get(), 0)) return false;
  std::string bytes(static_cast<size_t>(length), '\0');
  if (std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) return false;
  // A file that grew while it was read is longer than its length said.
  if (std::fgetc(f.get()) != EOF) return false;
  out = std::move(bytes);
  return true;
}
}  // namespace host
