#include <string>

#include "toolkit/backend.h"
#include "toolkit/headless/raster.h"

namespace tk::backend {
bool Screenshot(CWnd& wnd, const std::string& path) {
  Raster shot = headless::Snapshot(wnd);
  bool ppm = path.size() >= 4 && path.compare(path.size() - 4, 4, ".ppm") == 0;
  return ppm ? headless::WritePpm(shot, path) : headless::WritePng(shot, path);
}
}  // namespace tk::backend
