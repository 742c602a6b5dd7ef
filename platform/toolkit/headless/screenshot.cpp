/*
 * Passes a window's snapshot to the image writer and returns that writer's result.
 */
#include <string>

#include "toolkit/backend.h"
#include "toolkit/headless/raster.h"

namespace tk::backend {
bool Screenshot(CWnd& wnd, const std::string& path) {
  return WriteImage(headless::Snapshot(wnd), path);
}
}  // namespace tk::backend
