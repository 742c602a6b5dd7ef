// How the headless backend draws the standard controls (plain, flat shapes: enough for a
// person to recognise each control in a screenshot and for a test to find its texts).
#include <algorithm>

#include "toolkit/dc.h"
#include "toolkit/headless/paint.h"
#include "toolkit/headless/window.h"
#include "toolkit/icon.h"
#include "toolkit/owner_draw.h"
#include "toolkit/sys_color.h"
#include "toolkit/wnd.h"

namespace tk::headless {
namespace {
COLORREF Sys(int i) { return tk::GetSysColor(i); }

struct Painter {
  TkWindow* w;
  CRasterDC dc;
  CFont font;
  CBrush frame{Sys(COLOR_BTNSHADOW)};

  explicit Painter(TkWindow* win, Raster& r) : w(win), dc(r) {
    font.CreateFontIndirect(w->font);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(w->enabled ? Sys(COLOR_BTNTEXT) : Sys(COLOR_GRAYTEXT));
  }
  void Text(std::u16string_view t, CRect r, unsigned fmt) { dc.DrawText(t, &r, fmt); }
  void Frame(const CRect& r) { dc.FrameRect(r, &frame); }
  // Text broken at words inside r, each line centred, the block centred in r's height.
  void CenteredLines(std::u16string_view t, CRect r) {
    CRect room = r;
    room.DeflateRect(3, 3);
    CRect need(room.left, 0, room.right, 0);
    dc.DrawText(t, &need, DT_WORDBREAK | DT_CALCRECT);
    CRect at(room.left, r.top + (r.Height() - need.Height()) / 2, room.right, r.bottom);
    dc.DrawText(t, &at, DT_WORDBREAK | DT_CENTER);
  }
};

CWnd* DrawTarget(TkWindow* w) { return w->pObj ? w->pObj : ObjectOf(w->parent); }

void OwnerDrawEntry(TkWindow* w, CDC& dc, int item, const CRect& rc, unsigned state) {
  DrawItemStruct dis;
  dis.CtlType = w->ctl == CtlKind::ListBox ? ODT_LISTBOX : ODT_COMBOBOX;
  dis.CtlID = unsigned(w->id);
  dis.itemID = item;
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = state | (w->enabled ? 0u : ODS_DISABLED);
  dis.pWndItem = ObjectOf(w);
  dis.pDC = &dc;
  dis.rcItem = rc;
  dis.itemData = item >= 0 && item < int(w->entries.size()) ? w->entries[size_t(item)].data : 0;
  if (CWnd* target = DrawTarget(w)) target->DrawItem(&dis);
}

// The system's vertical scroll bar: two arrow buttons and a thumb that shows which part
// (first, visible of total entries) is in view.
void Arrow(Painter& p, const CRect& b, bool up) {
  p.dc.FillSolidRect(b, Sys(COLOR_BTNFACE));
  p.Frame(b);
  const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  for (int i = 0; i < 4; ++i) {
    const int y = up ? cy - 2 + i : cy + 1 - i;
    p.dc.FillSolidRect(CRect(cx - i, y, cx + i + 1, y + 1), Sys(COLOR_BTNTEXT));
  }
}
void ScrollBar(Painter& p, const CRect& bar, int first, int visible, int total) {
  p.dc.FillSolidRect(bar, Sys(COLOR_SCROLLBAR));
  const int side = std::min(kScrollWidth, bar.Height() / 2);
  Arrow(p, CRect(bar.left, bar.top, bar.right, bar.top + side), true);
  Arrow(p, CRect(bar.left, bar.bottom - side, bar.right, bar.bottom), false);
  const int track = bar.Height() - 2 * side;
  if (track <= 0 || total <= 0) return;
  const int thumb = std::max(8, track * visible / total);
  const int maxFirst = std::max(1, total - visible);
  const int top = bar.top + side + (track - thumb) * std::clamp(first, 0, maxFirst) / maxFirst;
  CRect t(bar.left, top, bar.right, std::min(top + thumb, bar.bottom - side));
  p.dc.FillSolidRect(t, Sys(COLOR_BTNFACE));
  p.Frame(t);
}

// Entries from the top index down, in a list area of r's width; a scroll bar at its right
// when they do not all fit.
void Entries(TkWindow* w, Painter& p, CRect area) {
  const int total = int(w->entries.size()), rows = std::max(1, area.Height() / std::max(1, w->itemHeight));
  if (total > rows && area.Width() > 2 * kScrollWidth) {
    area.right -= kScrollWidth;
    ScrollBar(p, CRect(area.right, area.top, area.right + kScrollWidth, area.bottom), w->topIndex, rows, total);
  }
  bool owner = (w->ctlStyles & ctl::OwnerDrawFixed) != 0;
  int y = area.top;
  for (int i = std::max(0, w->topIndex); i < int(w->entries.size()) && y < area.bottom; ++i) {
    CRect rc(area.left, y, area.right, y + w->itemHeight);
    bool sel = i == w->curSel;
    if (owner) {
      p.dc.SelectClipRect(&rc);
      OwnerDrawEntry(w, p.dc, i, rc, sel ? ODS_SELECTED : 0);
      p.dc.SelectClipRect(nullptr);
    } else {
      if (sel) p.dc.FillSolidRect(rc, Sys(COLOR_HIGHLIGHT));
      COLORREF old = p.dc.SetTextColor(sel ? Sys(COLOR_HIGHLIGHTTEXT) : Sys(COLOR_WINDOWTEXT));
      p.Text(w->entries[size_t(i)].text, CRect(rc.left + kListTextInset, rc.top, rc.right, rc.bottom),
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      p.dc.SetTextColor(old);
    }
    y += w->itemHeight;
  }
}

void Icon(Painter& p, const IconResource& icon, const CRect& r) {
  int x0 = r.left + (r.Width() - tk::kIconSize) / 2, y0 = r.top + (r.Height() - tk::kIconSize) / 2;
  for (int y = 0; y < tk::kIconSize; ++y)
    for (int x = 0; x < tk::kIconSize; ++x)
      if (COLORREF c; tk::IconPixel(icon, x, y, &c)) p.dc.SetPixel(x0 + x, y0 + y, c);
}

// A radio button's round box: a disc framed in the shadow colour, a dot when checked.
void RadioMark(Painter& p, TkWindow* w, const CRect& box) {
  const double cx = box.left + box.Width() / 2.0, cy = box.top + box.Height() / 2.0, r = box.Width() / 2.0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d2 = dx * dx + dy * dy;
      if (d2 > r * r) continue;
      COLORREF c = d2 > (r - 1) * (r - 1) ? Sys(COLOR_BTNSHADOW) : w->enabled ? Sys(COLOR_WINDOW) : Sys(COLOR_BTNFACE);
      if (w->check == BST_CHECKED && d2 <= 2.5 * 2.5) c = Sys(COLOR_WINDOWTEXT);
      p.dc.SetPixel(x, y, c);
    }
}

void CheckMark(Painter& p, TkWindow* w, const CRect& box) {
  p.dc.FillSolidRect(box, w->enabled ? Sys(COLOR_WINDOW) : Sys(COLOR_BTNFACE));
  p.Frame(box);
  CRect in = box;
  in.DeflateRect(3, 3);
  if (w->check == BST_CHECKED) {
    p.dc.FillSolidRect(in, Sys(COLOR_WINDOWTEXT));
  } else if (w->check == BST_INDETERMINATE) {
    p.dc.FillSolidRect(in, Sys(COLOR_GRAYTEXT));
  }
}

void DrawList(TkWindow* w) {
  Raster& r = w->listRaster;
  int rows = std::max(1, std::min(int(w->entries.size()), w->listHeight / std::max(1, w->itemHeight)));
  r.Reset(std::max(w->listWidth, w->rect.Width()), rows * w->itemHeight + 2, Sys(COLOR_WINDOW));
  Painter p(w, r);
  Entries(w, p, CRect(1, 1, r.width - 1, r.height - 1));
  p.Frame(CRect(0, 0, r.width, r.height));
}
}  // namespace

void RenderControl(TkWindow* w) {
  Raster& r = w->raster;
  const CRect all(0, 0, w->rect.Width(), w->rect.Height());
  const bool see = w->ctl == CtlKind::GroupBox || w->ctl == CtlKind::Static || w->ctl == CtlKind::EtchedLine ||
                   w->ctl == CtlKind::CheckBox || w->ctl == CtlKind::RadioButton;
  const bool pushLike = (w->ctlStyles & ctl::PushLike) != 0;
  r.Reset(all.Width(), all.Height(), see && !pushLike ? kSeeThrough : Sys(COLOR_BTNFACE));
  Painter p(w, r);
  switch (w->ctl) {
    case CtlKind::PushButton:
    case CtlKind::CheckBox:
    case CtlKind::RadioButton:
      if (w->ctl == CtlKind::PushButton || pushLike) {
        if (w->check == BST_CHECKED) p.dc.FillSolidRect(all, Sys(COLOR_BTNSHADOW));
        p.Frame(all);
        if (w->icon)
          Icon(p, *w->icon, all);
        else if (w->ctlStyles & ctl::MultiLine)
          p.CenteredLines(w->text, all);
        else
          p.Text(w->text, all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      } else {
        int side = std::min(13, all.Height());
        CRect box(0, (all.Height() - side) / 2, side, (all.Height() - side) / 2 + side);
        if (w->ctl == CtlKind::RadioButton)
          RadioMark(p, w, box);
        else
          CheckMark(p, w, box);
        p.Text(w->text, CRect(side + 4, 0, all.right, all.bottom), DT_VCENTER | DT_SINGLELINE);
      }
      break;
    case CtlKind::GroupBox:
      p.Frame(CRect(0, w->baseY / 2, all.right, all.bottom));
      p.dc.SetBkMode(OPAQUE);
      p.dc.SetBkColor(Sys(COLOR_BTNFACE));
      p.Text(w->text, CRect(6, 0, all.right - 6, w->baseY), DT_SINGLELINE);
      break;
    case CtlKind::Static:
      if (w->ctlStyles & ctl::Sunken) p.Frame(all);
      p.Text(w->text, all, DT_WORDBREAK);
      break;
    case CtlKind::EtchedLine:
      if (all.Width() >= all.Height())
        p.dc.FillSolidRect(CRect(0, 0, all.right, 1), Sys(COLOR_BTNSHADOW));
      else
        p.dc.FillSolidRect(CRect(0, 0, 1, all.bottom), Sys(COLOR_BTNSHADOW));
      break;
    case CtlKind::Edit: {
      bool ro = (w->ctlStyles & ctl::ReadOnly) || !w->enabled;
      p.dc.FillSolidRect(all, ro ? Sys(COLOR_BTNFACE) : Sys(COLOR_WINDOW));
      p.Frame(all);
      p.dc.SetTextColor(w->enabled ? Sys(COLOR_WINDOWTEXT) : Sys(COLOR_GRAYTEXT));
      CRect in = all;
      in.DeflateRect(2, 2);
      p.Text(w->text, in, DT_NOPREFIX | ((w->ctlStyles & ctl::MultiLine) ? 0u : DT_SINGLELINE | DT_VCENTER));
      break;
    }
    case CtlKind::ListBox: {
      p.dc.FillSolidRect(all, Sys(COLOR_WINDOW));
      CRect in = all;
      in.DeflateRect(1, 1);
      Entries(w, p, in);
      p.Frame(all);
      break;
    }
    case CtlKind::DropList: {
      p.dc.FillSolidRect(all, w->enabled ? Sys(COLOR_WINDOW) : Sys(COLOR_BTNFACE));
      int arrow = std::min(all.Height(), 17);
      CRect face(2, 2, all.right - arrow - 1, all.bottom - 2);
      if (w->ctlStyles & ctl::OwnerDrawFixed) {
        p.dc.SelectClipRect(&face);
        OwnerDrawEntry(w, p.dc, w->curSel, face, ODS_COMBOBOXEDIT);
        p.dc.SelectClipRect(nullptr);
      } else if (w->curSel >= 0 && w->curSel < int(w->entries.size())) {
        p.dc.SetTextColor(Sys(COLOR_WINDOWTEXT));
        p.Text(w->entries[size_t(w->curSel)].text, face, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      }
      CRect button(all.right - arrow, 0, all.right, all.bottom);
      p.dc.FillSolidRect(button, Sys(COLOR_BTNFACE));
      p.Frame(button);
      p.Frame(all);
      if (w->dropped) DrawList(w);
      break;
    }
  }
}
}  // namespace tk::headless
