/*
 * Keeps recently read drawings in a short list, with one lock over the list, its point total and
 * the settle time. The lock is released while a file is read, so a slow read does not hold up
 * other threads, though two may read the same file at once. Callers share ownership, so a drawing
 * dropped from the list lives on while in use.
 */
#include "host/geometry/drawing_cache.h"

#include <algorithm>
#include <mutex>

#include "host/native_file.h"

namespace host::geo {
namespace {
struct Kept {
  std::u16string path;
  FileStamp stamp;
  size_t points = 0;
  std::shared_ptr<const ImportedDrawing> drawing;
};

std::mutex s_lock;
std::vector<Kept> s_kept;  // the most recently used first
size_t s_nPoints = 0;
int64_t s_nSettleNs = kDefaultSettleNs;

// Called with s_lock held; keeps s_nPoints the sum over s_kept.
void Drop(std::vector<Kept>::iterator it) {
  s_nPoints -= it->points;
  s_kept.erase(it);
}
}  // namespace

std::shared_ptr<const ImportedDrawing> CachedDrawing(const std::u16string& path,
                                                     ImportedDrawing (*read)(const std::u16string&)) {
  const int64_t now = FileClockNow();
  // Taken before reading, so a write during the read leaves a stamp that no longer matches next
  // time.
  const std::optional<FileStamp> stamp = StampOf(path);
  {
    std::lock_guard<std::mutex> lock(s_lock);
    const auto it = std::find_if(s_kept.begin(), s_kept.end(), [&](const Kept& k) { return k.path == path; });
    if (it != s_kept.end()) {
      if (stamp && it->stamp == *stamp) {
        // Moves the hit to the front and keeps the others in order: A B C with a hit on C becomes
        // C A B.
        std::rotate(s_kept.begin(), it, it + 1);
        return s_kept.front().drawing;
      }
      Drop(it);
    }
  }
  auto drawing = std::make_shared<const ImportedDrawing>(read(path));
  std::lock_guard<std::mutex> lock(s_lock);
  const size_t points = PointCount(drawing->lines);
  // Both times must be old enough: at the default 3 s, a file changed 2 s ago is returned but not
  // kept.
  const bool settled = stamp && std::max(stamp->modified, stamp->changed) <= now - s_nSettleNs;
  if (!settled || points > kMaxKeptPoints) return drawing;
  // Another thread may have kept the same file meanwhile.
  const auto same = std::find_if(s_kept.begin(), s_kept.end(), [&](const Kept& k) { return k.path == path; });
  if (same != s_kept.end()) Drop(same);
  // Drops from the back, the least recently used. This can always make room, as a drawing above
  // the point limit has already been returned.
  while (!s_kept.empty() && (s_kept.size() >= kMaxKeptDrawings || s_nPoints + points > kMaxKeptPoints))
    Drop(s_kept.end() - 1);
  s_kept.insert(s_kept.begin(), Kept{path, *stamp, points, drawing});
  s_nPoints += points;
  return drawing;
}

void ForgetDrawings() {
  std::lock_guard<std::mutex> lock(s_lock);
  s_kept.clear();
  s_nPoints = 0;
}

void SetDrawingSettleNs(int64_t ns) {
  std::lock_guard<std::mutex> lock(s_lock);
  s_nSettleNs = ns;
}
}  // namespace host::geo
