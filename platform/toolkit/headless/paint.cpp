// Painting windows into their rasters, the paint surfaces, and screenshots.
#include "toolkit/headless/paint.h"

#include <vector>

#include "toolkit/dc.h"
#include "toolkit/dispatch.h"
#include "toolkit/headless/surface.h"
#include "toolkit/headless/window.h"
#include "toolkit/property_sheet.h"
#include "toolkit/sys_color.h"
#include "toolkit/wnd_class_info.h"

namespace tk::headless {
namespace {
// Every window has its own raster, which PaintWindow fills according to the window's kind,
// clearing the invalid mark afterwards. The pump repaints only windows painted by the program,
// while Snapshot also brings the other shown descendants up to date and lays the rasters over each
// other. The paint surfaces at the end let program code draw into the same rasters. A missing
// window is given one shared stand-by raster, so a surface can be made without a special case.
Raster& RasterOf(CWnd* pWnd) {
  static Raster s_none;
  return pWnd && pWnd->m_hWnd ? pWnd->m_hWnd->raster : s_none;
}

void SizeRaster(TkWindow* w, COLORREF fill) { w->raster.Reset(w->rect.Width(), w->rect.Height(), fill); }

// Paints the invalid windows of shown w's tree, only those painted by the program unless
// bAll.
void PaintTree(TkWindow* w, bool bAll) {
  // A hidden window hides its whole subtree, so its children keep their invalid marks for later.
  if (!w->visible) return;
  if (w->invalid && w->redraw && (bAll || PaintsByProgram(w))) PaintWindow(w);
  // Walked by index because painting can run the program's code, and a change to the children
  // would upset iterators.
  for (size_t i = 0; i < w->children.size(); ++i) PaintTree(w->children[i].get(), bAll);
}

void PaintAll(TkWindow* w) {
  if (IsShown(w)) PaintTree(w, true);
}

// A sheet's tab strip over the frame of its pages, as the win32 side's tab control draws it
// in its system's light look: a white frame round the page, each tab as wide as its text
// and the same font, the others on the face colour, the active one white, raised two pixels
// and open into the frame.
constexpr COLORREF kTabBorder = RGB(174, 174, 174), kTabTop = RGB(177, 177, 177);

void PaintTabs(TkWindow* w) {
  auto* sheet = dynamic_cast<CPropertySheet*>(ObjectOf(w));
  CPropertyPage* page = sheet ? sheet->GetActivePage() : nullptr;
  if (!page || !page->m_hWnd) return;
  CRasterDC dc(w->raster);
  const COLORREF face = tk::GetSysColor(COLOR_BTNFACE), white = tk::GetSysColor(COLOR_WINDOW);
  CBrush border(kTabBorder);
  CFont font;
  font.CreateFontIndirect(w->font);
  dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  const CRect& p = page->m_hWnd->rect;
  const CRect body(p.left - 4, p.top - 2, p.right + 7, p.bottom + 14);
  dc.FillSolidRect(body, white);
  dc.FrameRect(body, &border);
  const int active = sheet->GetActiveIndex();
  // A tab's top, left and right borders; its bottom is the frame's top, or open.
  auto sides = [&](const CRect& r) {
    dc.FillSolidRect(CRect(r.left, r.top, r.right, r.top + 1), kTabBorder);
    dc.FillSolidRect(CRect(r.left, r.top, r.left + 1, r.bottom), kTabBorder);
    dc.FillSolidRect(CRect(r.right - 1, r.top, r.right, r.bottom), kTabBorder);
  };
  std::vector<CRect> tabs;
  for (int i = 0, x = body.left + 2; i < sheet->GetPageCount(); ++i) {
    CRect need(0, 0, 0, 0);
    dc.DrawText(sheet->GetTabText(i), &need, DT_SINGLELINE | DT_CALCRECT);
    tabs.emplace_back(x, body.top - 18, x + need.Width() + 12, body.top);
    x = tabs.back().right;
  }
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < int(tabs.size()); ++i) {
      if ((i == active) != (pass == 1)) continue;
      CRect tab = tabs[size_t(i)];
      if (i == active) tab = CRect(tab.left - 2, tab.top - 2, tab.right + 2, tab.bottom + 1);
      dc.FillSolidRect(tab, i == active ? white : face);
      sides(tab);
      dc.FillSolidRect(CRect(tab.left + 1, tab.top, tab.right - 1, tab.top + 1), kTabTop);
      CRect label(tab.left, tab.top, tab.right, body.top);
      dc.DrawText(sheet->GetTabText(i), &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  dc.SelectObject(static_cast<CFont*>(nullptr));
}

void Compose(Raster& out, const Raster& src, CPoint at) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      COLORREF c = src.pixels[size_t(y) * src.width + x];
      if (c != kSeeThrough) out.Put(at.x + x, at.y + y, c);
    }
  // Taken by copy, so the offset does not shift the records of the source raster. They move with
  // the pixels, keeping recorded texts in the coordinates of the composed picture.
  for (TextRecord t : src.texts) {
    t.rect.OffsetRect(at.x, at.y);
    out.texts.push_back(std::move(t));
  }
}

void ComposeChildren(Raster& out, TkWindow* w, CPoint at) {
  for (auto& c : w->children) {
    if (!c->visible) continue;
    CPoint p(at.x + c->rect.left, at.y + c->rect.top);
    Compose(out, c->raster, p);
    ComposeChildren(out, c.get(), p);
  }
  // Open lists go on in a second pass, so that they cover siblings which come later in the order.
  // Each hangs from the bottom edge of its control.
  for (auto& c : w->children)
    if (c->visible && c->dropped) Compose(out, c->listRaster, CPoint(at.x + c->rect.left, at.y + c->rect.bottom));
}
}  // namespace

void PaintWindow(TkWindow* w) {
  if (!w || w->destroying) return;
  switch (w->kind) {
    case WinKind::Control:
      RenderControl(w);
      break;
    case WinKind::Dialog:
      SizeRaster(w, tk::GetSysColor(COLOR_BTNFACE));
      break;
    case WinKind::Sheet:
      SizeRaster(w, tk::GetSysColor(COLOR_BTNFACE));
      PaintTabs(w);
      break;
    case WinKind::Custom: {
      const WndClassInfo* cls = FindWndClass(w->className);
      // White is used when the class is not found or has a negative background index.
      SizeRaster(w, cls && cls->nBackground >= 0 ? tk::GetSysColor(cls->nBackground) : RGB(255, 255, 255));
      if (CWnd* obj = ObjectOf(w)) TkDispatch::Paint(*obj);
      break;
    }
  }
  w->invalid = false;
}

void PaintInvalidWindows() {
  if (!TakePumpPaint()) return;
  const auto& tops = TopLevelWindows();
  for (size_t i = 0; i < tops.size(); ++i) PaintTree(tops[i].get(), false);
}

Raster Snapshot(CWnd& wnd) {
  Raster out;
  TkWindow* w = wnd.m_hWnd;
  if (!w) return out;
  PaintWindow(w);
  for (auto& c : w->children) PaintAll(c.get());
  out = w->raster;
  ComposeChildren(out, w, CPoint());
  // The pop-ups over it (the font list's preview), as a picture of the screen shows them.
  for (const auto& t : TopLevelWindows()) {
    if (t.get() == w || t->kind != WinKind::Custom || !IsShown(t.get())) continue;
    PaintAll(t.get());
    CPoint at(t->rect.left - w->rect.left, t->rect.top - w->rect.top);
    // A bordered pop-up: the border in the window-frame colour, its client area inside it.
    if (const int b = BorderOf(t.get())) {
      for (int y = 0; y < t->rect.Height(); ++y)
        for (int x = 0; x < t->rect.Width(); ++x)
          if (x < b || y < b || x >= t->rect.Width() - b || y >= t->rect.Height() - b)
            out.Put(at.x + x, at.y + y, tk::GetSysColor(COLOR_WINDOWFRAME));
      Raster client = t->raster;
      client.Reset(std::max(0, t->rect.Width() - 2 * b), std::max(0, t->rect.Height() - 2 * b), 0);
      for (int y = 0; y < client.height; ++y)
        for (int x = 0; x < client.width; ++x)
          client.pixels[size_t(y) * client.width + x] = t->raster.pixels[size_t(y) * t->raster.width + x];
      Compose(out, client, CPoint(at.x + b, at.y + b));
      continue;
    }
    Compose(out, t->raster, at);
    ComposeChildren(out, t.get(), at);
  }
  return out;
}
}  // namespace tk::headless

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
  Raster& r = tk::headless::RasterOf(pWnd);
  m_hDC = tk::headless::NewSurface(r);
  m_rcPaint = CRect(0, 0, r.width, r.height);
  // Making the surface validates the window, whether or not anything is drawn.
  if (pWnd && pWnd->m_hWnd) pWnd->m_hWnd->invalid = false;
}
CPaintDC::~CPaintDC() { tk::headless::FreeSurface(m_hDC); }

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd) {
  if (pWnd && pWnd->m_hWnd) {
    TkWindow* w = pWnd->m_hWnd;
    if (w->invalid && w->redraw && !tk::headless::PaintsByProgram(w) && tk::headless::IsShown(w))
      tk::headless::PaintWindow(w);  // what it waits for goes under the drawing
    // The surface covers just the raster, so a raster of another size than the window is reset to
    // white before drawing.
    if (w->raster.width != w->rect.Width() || w->raster.height != w->rect.Height())
      w->raster.Reset(w->rect.Width(), w->rect.Height(), RGB(255, 255, 255));
  }
  m_hDC = tk::headless::NewSurface(tk::headless::RasterOf(pWnd));
}
CClientDC::~CClientDC() { tk::headless::FreeSurface(m_hDC); }
