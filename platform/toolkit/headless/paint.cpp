// Painting windows into their rasters, the paint surfaces, and screenshots.
#include "toolkit/headless/paint.h"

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

// A sheet's tab strip over the frame of its pages, as the system's tab control draws it:
// each tab as wide as its text, the active one raised, its text bold, and open into the frame.
void PaintTabs(TkWindow* w) {
  auto* sheet = dynamic_cast<CPropertySheet*>(ObjectOf(w));
  CPropertyPage* page = sheet ? sheet->GetActivePage() : nullptr;
  if (!page || !page->m_hWnd) return;
  CRasterDC dc(w->raster);
  CBrush frame(tk::GetSysColor(COLOR_BTNSHADOW));
  FontDesc boldDesc = w->font;
  boldDesc.nWeight = FW_BOLD;
  CFont plain, bold;
  plain.CreateFontIndirect(w->font);
  bold.CreateFontIndirect(boldDesc);
  dc.SetBkMode(TRANSPARENT);
  CRect pages = page->m_hWnd->rect;
  pages.InflateRect(3, 1);
  dc.FrameRect(pages, &frame);
  const COLORREF face = tk::GetSysColor(COLOR_BTNFACE);
  int x = pages.left + 2;
  for (int i = 0; i < sheet->GetPageCount(); ++i) {
    const bool active = i == sheet->GetActiveIndex();
    const std::u16string text = sheet->GetTabText(i);
    dc.SelectObject(active ? &bold : &plain);
    CRect need(0, 0, 0, 0);
    dc.DrawText(text, &need, DT_SINGLELINE | DT_CALCRECT);
    // A text 30 pixels wide gives a tab 42 wide; the active one grows by 2 on each side to 46.
    CRect tab(x, pages.top - 18, x + need.Width() + 12, pages.top + 1);
    if (active) tab.InflateRect(2, 2);
    dc.FillSolidRect(tab, face);
    dc.FrameRect(tab, &frame);
    // Wipes the page frame's top line under the active tab, except at the tab's own side borders,
    // so that tab and page join.
    if (active) dc.FillSolidRect(CRect(tab.left + 1, pages.top, tab.right - 1, pages.top + 1), face);
    CRect label(tab.left, tab.top, tab.right, pages.top);
    dc.DrawText(text, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    x += need.Width() + 12;
  }
  // The fonts are declared after dc and so destroyed before it; none of them may still be selected
  // then.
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
  // The window itself is painted even if it is valid or hidden; its descendants only where shown
  // and invalid.
  PaintWindow(w);
  for (auto& c : w->children) PaintAll(c.get());
  // Children are composed onto a copy, leaving the window's own raster without them.
  out = w->raster;
  ComposeChildren(out, w, CPoint());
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
