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

// Entries from the top index down, in a list area of r's width.
void Entries(TkWindow* w, Painter& p, const CRect& area) {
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
      p.Text(w->entries[size_t(i)].text, CRect(rc.left + 2, rc.top, rc.right, rc.bottom),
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
  r.Reset(w->rect.Width(), rows * w->itemHeight + 2, Sys(COLOR_WINDOW));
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
