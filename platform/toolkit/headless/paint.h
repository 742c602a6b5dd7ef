#pragma once
// Painting in the headless backend: each window into its own raster.

#include <cstdint>

struct TkWindow;
struct TkDC;
struct Raster;

namespace tk::headless {
// Paints w now: a control as the system draws it (owner-drawn entries by their owner),
// another window by its class background and OnPaint. Validates w.
void PaintWindow(TkWindow* w);
// Draws control w as the system does into its raster (render_control.cpp).
void RenderControl(TkWindow* w);
// A list's vertical scroll bar, and the space left of an entry's text, as the system's.
constexpr int kScrollWidth = 17;
constexpr int kListTextInset = 1;
// The colour of pixels that let what lies below show through when windows are composed.
constexpr uint32_t kSeeThrough = 0xFF000000u;
// The pump's painting: every shown, invalid window whose painting runs the program's code
// (MarkInvalid tells why only those).
void PaintInvalidWindows();
// A surface over raster r, covering all of it.
TkDC* NewSurface(Raster& r);
void FreeSurface(TkDC* dc);
}  // namespace tk::headless
