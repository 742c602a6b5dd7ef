#pragma once
// The headless backend's drawing target: a raster (toolkit/raster.h) with a surface over it,
// and the picture of a window composed from its children's rasters.

#include "toolkit/dc.h"
#include "toolkit/raster.h"

namespace tk::headless {
// A drawing surface over a raster of one's own (tests, screenshots, compositing).
class CRasterDC : public CDC {
public:
  explicit CRasterDC(Raster& raster);
  ~CRasterDC() override;
};

// The picture of a top-level window (a dialog, a sheet, a pop-up) as a person would see
// its client area: the window painted, then each visible child at its place.
Raster Snapshot(CWnd& wnd);
}  // namespace tk::headless
