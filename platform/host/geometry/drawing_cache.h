#pragma once
// The drawings of vector files once read, so that a job marking one file in many conditions
// reads and parses it once. A drawing is kept under the path it was read from with the
// file's stamp (host::FileStamp: which file, its size, its modification and change times),
// taken before reading; it serves while the file at that path has the same stamp, so a file
// replaced, rewritten, resized or touched is read anew. Asking for a stamp costs one look at
// the file's entry, far less than reading it. A file changed less than the settle time
// before is not kept: file times are taken from a clock that ticks in steps (of up to 2 s on
// some file systems), and a second write within the same step would leave the same stamp.
// Registering fonts forgets every drawing (texts in drawings are drawn in them). Bounded:
// kMaxKeptDrawings drawings and kMaxKeptPoints points in all, the least recently used going
// first.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/geometry/import_report.h"
#include "host/geometry/polyline.h"

namespace host::geo {
struct ImportedDrawing {
  bool bDrawn = false;  // the file gave something to draw
  std::vector<Polyline> lines;
  ImportReport report;
};

constexpr size_t kMaxKeptDrawings = 16;
constexpr size_t kMaxKeptPoints = 2'000'000;
constexpr int64_t kDefaultSettleNs = 3'000'000'000;

// CachedDrawing(path, read) -> the drawing of the file at path: the one kept when the file
// is as it was then, else read(path), kept when the file had settled.
std::shared_ptr<const ImportedDrawing> CachedDrawing(const std::u16string& path,
                                                     ImportedDrawing (*read)(const std::u16string&));
void ForgetDrawings();
// How long a file must have been unchanged to be kept (kDefaultSettleNs unless set).
void SetDrawingSettleNs(int64_t ns);
}  // namespace host::geo
