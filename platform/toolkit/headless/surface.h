#pragma once
// The state behind a CDC of the headless backend.

#include "toolkit/defs.h"
#include "toolkit/headless/raster.h"

struct TkDC {
  Raster* raster = nullptr;
  CRect clip;  // raster coordinates, never outside the raster
  COLORREF text = 0;
  COLORREF bk = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int rop = R2_COPYPEN;
  CPoint pos;
};
