/*
 * Draws the host document's entity tree, scaled and centred in the window. Paint joins the boxes
 * of the top-level entities, derives one Fit from them and hands it to DrawTree, which loops over
 * siblings and recurses into children. Nothing is cached, so each paint reads the document anew.
 */
#include "apps/zorat/document_view.h"

#include <algorithm>

#include "seam/host_doc.h"
#include "seam/host_entity.h"

namespace zorat {
namespace {
constexpr int kMargin = 12;
constexpr int kMaxDepth = 64;  // entity trees deeper than this are drawn in part

struct Fit {
  double scale, x0, y1;
  int left, top;
  // The y axis is flipped, as window rows grow downward: with scale 2 and y1 = 10, y = 10 lands on
  // top and y = 0 lands 20 pixels below it.
  POINT At(const Pt2d& p) const { return POINT{left + int((p.x - x0) * scale), top + int((y1 - p.y) * scale)}; }
};

void DrawTree(HDC dc, const Fit& fit, const CEntity* e, int depth) {
  for (; e && depth < kMaxDepth; e = e->GetNextSibling()) {
    if (auto* curve = dynamic_cast<const CEntCurve2d*>(e)) {
      const auto& pts = curve->GetPoints();
      for (size_t i = 0; i < pts.size(); ++i) {
        POINT p = fit.At(pts[i]);
        if (i == 0)
          MoveToEx(dc, p.x, p.y, nullptr);
        else
          LineTo(dc, p.x, p.y);
      }
    } else if (!e->GetFirstChild() && !e->GetBox().bEmpty) {
      // Only a childless entity gets its box; a group is shown by its children.
      const Box2d& b = e->GetBox();
      POINT a = fit.At(Pt2d(b.x0, b.y1)), c = fit.At(Pt2d(b.x1, b.y0));
      // Without the null brush, Rectangle would fill its inside and cover what is already drawn
      // there.
      HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_BRUSH));
      // Rectangle leaves out the right and bottom edges, hence the + 1.
      Rectangle(dc, a.x, a.y, c.x + 1, c.y + 1);
      SelectObject(dc, old);
    }
    DrawTree(dc, fit, e->GetFirstChild(), depth + 1);
  }
}

void Paint(HWND h) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT rc;
  GetClientRect(h, &rc);
  FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  Box2d all;
  for (const CEntity* e = gf_GetDataMgr()->GetFirstEntity(); e; e = e->GetNextSibling())
    if (!e->GetBox().bEmpty) all.Add(e->GetBox());
  if (all.bEmpty) {
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, L"The document is empty.", -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else {
    // The lower limit avoids a division by zero for a flat drawing, such as one horizontal line.
    const double w = std::max(all.x1 - all.x0, 1e-9), ht = std::max(all.y1 - all.y0, 1e-9);
    const int cw = std::max(1, int(rc.right) - 2 * kMargin), ch = std::max(1, int(rc.bottom) - 2 * kMargin);
    // A 100 by 50 drawing in a 400 by 400 area gets min(4, 8) = 4 and leaves 200 pixels of height,
    // 100 above and 100 below.
    const double scale = std::min(cw / w, ch / ht);
    Fit fit{scale, all.x0, all.y1, kMargin + int((cw - w * scale) / 2), kMargin + int((ch - ht * scale) / 2)};
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 160));
    HGDIOBJ old = SelectObject(dc, pen);
    DrawTree(dc, fit, gf_GetDataMgr()->GetFirstEntity(), 0);
    // The pen must be out of the device context before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  EndPaint(h, &ps);
}

LRESULT CALLBACK ViewProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    Paint(h);
    return 0;
  }
  return DefWindowProcW(h, msg, wp, lp);
}
}  // namespace

bool RegisterDocumentView(HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  // The scale depends on the window's size, so a resize has to repaint the whole view.
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = &ViewProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  wc.lpszClassName = kDocumentViewClass;
  return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}
}  // namespace zorat
