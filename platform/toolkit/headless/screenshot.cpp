// The picture of a window, and beside it (NAME.controls) the box each control takes in it:
// what lets a comparison of two backends' pictures judge them control by control.
#include <fstream>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/headless/raster.h"
#include "toolkit/headless/window.h"
#include "toolkit/wnd.h"

namespace {

void Box(std::ofstream& out, const std::string& name, int x0, int y0, int x1, int y1) {
  out << name << ' ' << x0 << ' ' << y0 << ' ' << x1 << ' ' << y1 << '\n';
}

// Each visible control below w at its place in the picture, an open drop list's entries too,
// named by their id (ID.list for the list).
void WriteBoxes(std::ofstream& out, const TkWindow* w, CPoint at) {
  for (const auto& c : w->children) {
    if (!c->visible) continue;
    const CPoint p(at.x + c->rect.left, at.y + c->rect.top);
    if (c->kind == WinKind::Control)
      Box(out, std::to_string(c->id), p.x, p.y, p.x + c->rect.Width(),
          p.y + c->rect.Height());
    WriteBoxes(out, c.get(), p);
  }
  for (const auto& c : w->children)
    if (c->visible && c->dropped)
      Box(out, std::to_string(c->id) + ".list", at.x + c->rect.left, at.y + c->rect.bottom,
          at.x + c->rect.left + c->listRaster.width, at.y + c->rect.bottom + c->listRaster.height);
}
}  // namespace

namespace tk::backend {
bool Screenshot(CWnd& wnd, const std::string& path) {
  if (!WriteImage(headless::Snapshot(wnd), path)) return false;
  const size_t dot = path.rfind('.');
  const size_t slash = path.find_last_of("/\\");
  const std::string stem = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path : path.substr(0, dot);
  std::ofstream out(stem + ".controls", std::ios::binary | std::ios::trunc);
  if (wnd.m_hWnd) WriteBoxes(out, wnd.m_hWnd, CPoint());
  return bool(out);
}
}  // namespace tk::backend
