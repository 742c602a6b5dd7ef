// How the headless backend draws the standard controls, as the win32 backend's system draws
// them in its classic look: 3D edges, ticks, arrows, the default button's frame and the
// focus rectangle, pixel for pixel where it can.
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
// Draws each standard control into its own raster, and an open drop list into a second one that is
// laid over the window later. RenderControl resets the raster to a see-through or solid ground,
// then draws through a Painter, which carries the control's font, frame brush and text colour.
// List boxes and open drop lists share Entries, which adds the scroll bar and passes owner-drawn
// entries to the program through OwnerDrawEntry.
COLORREF Sys(int i) { return tk::GetSysColor(i); }

struct Painter {
  TkWindow* w;
  CRasterDC dc;
  CFont font;
  CBrush frame{Sys(COLOR_BTNSHADOW)};
  CBrush windowFrame{Sys(COLOR_WINDOWFRAME)};

  explicit Painter(TkWindow* win, Raster& r) : w(win), dc(r) {
    font.CreateFontIndirect(w->font);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(w->enabled ? Sys(COLOR_BTNTEXT) : Sys(COLOR_GRAYTEXT));
  }
  void Text(std::u16string_view t, CRect r, unsigned fmt) {
    // A disabled button's text is embossed, as the system greys it: a highlight copy one
    // pixel down and right under the grey one.
    const bool button = w->ctl == CtlKind::PushButton || w->ctl == CtlKind::CheckBox ||
                        w->ctl == CtlKind::RadioButton || w->ctl == CtlKind::GroupBox;
    if (!w->enabled && button) {
      CRect under(r.left + 1, r.top + 1, r.right + 1, r.bottom + 1);
      const COLORREF ink = dc.SetTextColor(Sys(COLOR_BTNHIGHLIGHT));
      dc.DrawText(t, &under, fmt);
      dc.SetTextColor(ink);
    }
    dc.DrawText(t, &r, fmt);
  }
  void Frame(const CRect& r) { dc.FrameRect(r, &frame); }
  // A one-pixel frame: its top and left in tl, its bottom and right (both corners they
  // share with the others included) in br, as the system's edges are drawn.
  void Edge(const CRect& r, COLORREF tl, COLORREF br) {
    dc.FillSolidRect(CRect(r.left, r.top, r.right - 1, r.top + 1), tl);
    dc.FillSolidRect(CRect(r.left, r.top, r.left + 1, r.bottom - 1), tl);
    dc.FillSolidRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), br);
    dc.FillSolidRect(CRect(r.right - 1, r.top, r.right, r.bottom), br);
  }
  // The client edge of edits and lists, and of a check box's box.
  void Sunken(CRect r) {
    Edge(r, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
    r.DeflateRect(1, 1);
    Edge(r, Sys(COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT));
  }
  // A push button's edge.
  void Raised(CRect r) {
    Edge(r, Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_3DDKSHADOW));
    r.DeflateRect(1, 1);
    Edge(r, Sys(COLOR_3DLIGHT), Sys(COLOR_BTNSHADOW));
  }
  // The dotted focus rectangle: every other pixel inverted, from its top-left corner on.
  void FocusRect(const CRect& r) {
    auto dot = [&](int x, int y) {
      if ((x - r.left + y - r.top) % 2 == 0) dc.SetPixel(x, y, dc.GetPixel(x, y) ^ 0xFFFFFF);
    };
    for (int x = r.left; x < r.right; ++x) {
      dot(x, r.top);
      if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
      dot(r.left, y);
      if (r.right - 1 > r.left) dot(r.right - 1, y);
    }
  }
  // Text broken at words inside r, each line centred, the block centred in r's height.
  void CenteredLines(std::u16string_view t, CRect r) {
    CRect room = r;
    room.DeflateRect(3, 3);
    CRect need(room.left, 0, room.right, 0);
    dc.DrawText(t, &need, DT_WORDBREAK | DT_CALCRECT);
    CRect at(room.left, r.top + (r.Height() - need.Height()) / 2, room.right, r.bottom);
    Text(t, at, DT_WORDBREAK | DT_CENTER);
  }
};

// A control with an object of its own draws its entries itself; otherwise the object of the parent
// window is asked.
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
  // A drop list without a selection passes item -1, which has no entry and so reports data 0.
  dis.itemData = item >= 0 && item < int(w->entries.size()) ? w->entries[size_t(item)].data : 0;
  if (CWnd* target = DrawTarget(w)) target->DrawItem(&dis);
}

// The system's vertical scroll bar in its light look: on the face colour, two arrow buttons
// and a thumb (first, visible of total entries in view), each a white box with a grey
// border and rounded, shaded corners, the arrows grey chevrons. Grey levels as the system
// draws them.
struct Grey {
  int y, x, level;
};
// A box's corner from its top-left: the rest of its border is kBoxBorder, its inside white.
constexpr int kBoxBorder = 0xAE;
constexpr Grey kBoxCorner[] = {{0, 1, 0xC3}, {0, 2, 0xB0}, {1, 0, 0xC3}, {1, 1, 0xD9},
                               {1, 2, 0xFD}, {2, 0, 0xB0}, {2, 1, 0xFD}};
// The up chevron, from (4, 6) of its button; the down one is read upside down, shaded a
// little otherwise by the system, which is left out.
constexpr Grey kChevron[] = {{0, 3, 0xFE}, {0, 4, 0x8A}, {1, 2, 0xF9}, {1, 3, 0x5D}, {1, 4, 0x44}, {1, 5, 0x61},
                             {1, 6, 0xFA}, {2, 1, 0xEE}, {2, 2, 0x47}, {2, 3, 0xA5}, {2, 5, 0xA0}, {2, 6, 0x49},
                             {2, 7, 0xF0}, {3, 0, 0xE4}, {3, 1, 0x40}, {3, 2, 0xC0}, {3, 6, 0xBC}, {3, 7, 0x3C},
                             {3, 8, 0xE2}, {4, 0, 0xE7}, {4, 1, 0xD8}, {4, 7, 0xD3}, {4, 8, 0xE2}};

void RoundBox(Painter& p, const CRect& b) {
  if (b.Width() < 6 || b.Height() < 6) return;
  p.dc.FillSolidRect(b, RGB(255, 255, 255));
  const COLORREF edge = RGB(kBoxBorder, kBoxBorder, kBoxBorder);
  p.dc.FillSolidRect(CRect(b.left, b.top, b.right, b.top + 1), edge);
  p.dc.FillSolidRect(CRect(b.left, b.bottom - 1, b.right, b.bottom), edge);
  p.dc.FillSolidRect(CRect(b.left, b.top, b.left + 1, b.bottom), edge);
  p.dc.FillSolidRect(CRect(b.right - 1, b.top, b.right, b.bottom), edge);
  for (int corner = 0; corner < 4; ++corner) {
    const bool right = corner & 1, bottom = corner & 2;
    p.dc.SetPixel(right ? b.right - 1 : b.left, bottom ? b.bottom - 1 : b.top, Sys(COLOR_BTNFACE));
    for (const Grey& g : kBoxCorner)
      p.dc.SetPixel(right ? b.right - 1 - g.x : b.left + g.x, bottom ? b.bottom - 1 - g.y : b.top + g.y,
                    RGB(g.level, g.level, g.level));
  }
}

void Arrow(Painter& p, const CRect& b, bool up) {
  RoundBox(p, b);
  for (const Grey& g : kChevron)
    p.dc.SetPixel(b.left + 4 + g.x, up ? b.top + 6 + g.y : b.bottom - 7 - g.y, RGB(g.level, g.level, g.level));
}

void ScrollBar(Painter& p, const CRect& bar, int first, int visible, int total) {
  p.dc.FillSolidRect(bar, Sys(COLOR_BTNFACE));
  const int side = std::min(kScrollWidth, bar.Height() / 2);
  Arrow(p, CRect(bar.left, bar.top, bar.right, bar.top + side), true);
  Arrow(p, CRect(bar.left, bar.bottom - side, bar.right, bar.bottom), false);
  const int track = bar.Height() - 2 * side;
  if (track <= 0 || total <= 0) return;
  const int thumb = std::max(8, track * visible / total);
  const int maxFirst = std::max(1, total - visible);
  const int top = bar.top + side + (track - thumb) * std::clamp(first, 0, maxFirst) / maxFirst;
  RoundBox(p, CRect(bar.left, top, bar.right, std::min(top + thumb, bar.bottom - side)));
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

// An icon centred in r; disabled, embossed as the system greys it: each of its pixels that
// is not light in the shadow colour, over the same shape in the highlight colour one pixel
// down and right.
void Icon(Painter& p, const IconResource& icon, const CRect& r, bool enabled) {
  int x0 = r.left + (r.Width() - tk::kIconSize) / 2, y0 = r.top + (r.Height() - tk::kIconSize) / 2;
  auto dark = [](COLORREF c) { return (c & 0xFF) * 3 + ((c >> 8) & 0xFF) * 6 + ((c >> 16) & 0xFF) < 10 * 160; };
  for (int pass = enabled ? 2 : 0; pass < 3; ++pass)
    for (int y = 0; y < tk::kIconSize; ++y)
      for (int x = 0; x < tk::kIconSize; ++x) {
        COLORREF c;
        if (!tk::IconPixel(icon, x, y, &c)) continue;
        if (pass == 2) {
          if (enabled) p.dc.SetPixel(x0 + x, y0 + y, c);
        } else if (dark(c)) {
          p.dc.SetPixel(x0 + x + 1 - pass, y0 + y + 1 - pass, Sys(pass == 0 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
        }
      }
}

// A radio button's round box, 12 by 12 pixels from (1, 1) of its cell, as the system draws it: s shadow, d dark
// shadow, l light, W highlight, w the inside (the window colour, the face's when disabled),
// # the dot of a checked one; blank, what lies below.
constexpr const char* kRadio[12] = {
    "    ssss    ", "  ssddddss  ", " ssdwwwwd W ", " sdwwwwwwlW ", "sdwww##wwwlW", "sdww####wwlW",
    "sdww####wwlW", "sdwww##wwwlW", " sdwwwwwwlW ", " WWlwwwwlWW ", "  WWllllWW  ", "    WWWW    ",
};

void RadioMark(Painter& p, TkWindow* w, const CRect& box) {
  const COLORREF inside = w->enabled ? Sys(COLOR_WINDOW) : Sys(COLOR_BTNFACE);
  const COLORREF dot = w->check != BST_CHECKED ? inside : w->enabled ? Sys(COLOR_WINDOWTEXT) : Sys(COLOR_BTNSHADOW);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      COLORREF c;
      switch (kRadio[y][x]) {
        case 's': c = Sys(COLOR_BTNSHADOW); break;
        case 'd': c = Sys(COLOR_3DDKSHADOW); break;
        case 'l': c = Sys(COLOR_3DLIGHT); break;
        case 'W': c = Sys(COLOR_BTNHIGHLIGHT); break;
        case 'w': c = inside; break;
        case '#': c = dot; break;
        default: continue;
      }
      p.dc.SetPixel(box.left + 1 + x, box.top + 1 + y, c);
    }
}

// The tick of a checked box, 7 by 7 pixels from (3, 3) of its box: each row's runs of x.
struct TickRun {
  int y, x0, x1;
};
constexpr TickRun kTick[] = {{0, 6, 6}, {1, 5, 6}, {2, 4, 6}, {3, 0, 0}, {3, 3, 5}, {4, 0, 4}, {5, 0, 3}, {6, 1, 2}};

// A check box's sunken box; checked, a tick; indeterminate, a grey tick on the face colour
// dithered with the highlight, as the system shows a third state; disabled, the face colour
// and a grey tick.
void CheckMark(Painter& p, TkWindow* w, const CRect& box) {
  const bool third = w->check == BST_INDETERMINATE;
  p.dc.FillSolidRect(box, w->enabled && !third ? Sys(COLOR_WINDOW) : Sys(COLOR_BTNFACE));
  p.Sunken(box);
  if (third)
    for (int y = box.top + 2; y < box.bottom - 2; ++y)
      for (int x = box.left + 2; x < box.right - 2; ++x)
        if ((x - box.left + y - box.top) % 2 == 1) p.dc.SetPixel(x, y, Sys(COLOR_BTNHIGHLIGHT));
  if (w->check == BST_UNCHECKED) return;
  const COLORREF ink = w->enabled && !third ? Sys(COLOR_WINDOWTEXT) : Sys(COLOR_BTNSHADOW);
  for (const TickRun& t : kTick)
    p.dc.FillSolidRect(CRect(box.left + 3 + t.x0, box.top + 3 + t.y, box.left + 4 + t.x1, box.top + 4 + t.y), ink);
}

// A push button that looks the default one: the one with the focus, or, while the focus is
// on no push button of its dialog, the template's default one.
bool LooksDefault(TkWindow* w) {
  TkWindow* f = FocusWindow();
  const bool focusOnPush = f && f->parent == w->parent && f->kind == WinKind::Control && f->ctl == CtlKind::PushButton;
  return f == w || (!focusOnPush && (w->ctlStyles & ctl::Default));
}

// The arrow of a drop list's button and of a scroll bar's: a black triangle pointing down
// (or up), its base width wide, centred in b.
void Triangle(Painter& p, const CRect& b, int width, bool up, COLORREF ink) {
  const int rows = (width + 1) / 2, cx = b.left + (b.Width() - width) / 2, top = b.top + (b.Height() - rows + 1) / 2;
  for (int i = 0; i < rows; ++i) {
    const int y = up ? top + rows - 1 - i : top + i;
    p.dc.FillSolidRect(CRect(cx + i, y, cx + width - i, y + 1), ink);
  }
}

void DrawList(TkWindow* w) {
  Raster& r = w->listRaster;
  int rows = std::max(1, std::min(int(w->entries.size()), w->listHeight / std::max(1, w->itemHeight)));
  r.Reset(std::max(w->listWidth, w->rect.Width()), rows * w->itemHeight + 2, Sys(COLOR_WINDOW));
  Painter p(w, r);
  Entries(w, p, CRect(1, 1, r.width - 1, r.height - 1));
  p.dc.FrameRect(CRect(0, 0, r.width, r.height), &p.windowFrame);  // the list's window border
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
        CRect edge = all;
        if (w->ctl == CtlKind::PushButton && LooksDefault(w)) {
          p.dc.FrameRect(all, &p.windowFrame);
          edge.DeflateRect(1, 1);
        }
        if (w->check == BST_CHECKED) {
          // Pushed in: the dark edge outside, and the face dithered with the highlight.
          p.Edge(edge, Sys(COLOR_3DDKSHADOW), Sys(COLOR_BTNHIGHLIGHT));
          edge.DeflateRect(1, 1);
          p.Edge(edge, Sys(COLOR_BTNSHADOW), Sys(COLOR_3DLIGHT));
          for (int y = edge.top + 1; y < edge.bottom - 1; ++y)
            for (int x = edge.left + 1; x < edge.right - 1; ++x)
              if ((x + y) % 2 == 1) p.dc.SetPixel(x, y, Sys(COLOR_BTNHIGHLIGHT));
        } else {
          p.Raised(edge);
        }
        if (w->icon)
          Icon(p, *w->icon, all, w->enabled);
        else if (w->ctlStyles & ctl::MultiLine)
          p.CenteredLines(w->text, all);
        else
          p.Text(w->text, all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (FocusWindow() == w) {
          CRect focus = all;
          focus.DeflateRect(3, 3);
          p.FocusRect(focus);
        }
      } else {
        // The box sits as the system puts it: centred, half a pixel high (at the top of a
        // control 16 pixels high).
        const int side = std::min(13, all.Height()), top = std::max(0, (all.Height() - side - 2) / 2);
        CRect box(0, top, side, top + side);
        if (w->ctl == CtlKind::RadioButton)
          RadioMark(p, w, box);
        else
          CheckMark(p, w, box);
        p.Text(w->text, CRect(17, 0, all.right, all.bottom), DT_VCENTER | DT_SINGLELINE);
        if (FocusWindow() == w && !w->text.empty()) {
          // The focus rectangle goes round the text, one pixel out.
          CRect need(0, 0, 0, 0);
          p.dc.DrawText(w->text, &need, DT_SINGLELINE | DT_CALCRECT);
          const int y = (all.Height() - need.Height()) / 2;
          p.FocusRect(CRect(16, y - 1, 18 + need.Width(), y + need.Height() + 1));
        }
      }
      break;
    case CtlKind::GroupBox: {
      // An etched frame from half a line down, broken for the text a pixel each side of it.
      CRect frame(0, w->baseY / 2 - 1, all.right, all.bottom);
      p.Edge(frame, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
      frame.DeflateRect(1, 1);
      p.Edge(frame, Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_BTNSHADOW));
      if (!w->text.empty()) {
        CRect need(0, 0, 0, 0);
        p.dc.DrawText(w->text, &need, DT_SINGLELINE | DT_CALCRECT);
        p.dc.FillSolidRect(CRect(7, 0, std::min(int(all.right), 9 + need.Width()), w->baseY), Sys(COLOR_BTNFACE));
      }
      p.Text(w->text, CRect(8, 0, all.right - 8, w->baseY), DT_SINGLELINE);
      break;
    }
    case CtlKind::Static:
      if (w->ctlStyles & ctl::Sunken) p.Edge(all, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT));
      // A sunken static's edge is outside its client area, where its text starts.
      p.Text(w->text, (w->ctlStyles & ctl::Sunken) ? CRect(1, 1, all.right - 1, all.bottom - 1) : all, DT_WORDBREAK);
      break;
    case CtlKind::EtchedLine:
      if (all.Width() >= all.Height()) {
        p.dc.FillSolidRect(CRect(0, 0, all.right, 1), Sys(COLOR_BTNSHADOW));
        p.dc.FillSolidRect(CRect(0, 1, all.right, 2), Sys(COLOR_BTNHIGHLIGHT));
      } else {
        p.dc.FillSolidRect(CRect(0, 0, 1, all.bottom), Sys(COLOR_BTNSHADOW));
        p.dc.FillSolidRect(CRect(1, 0, 2, all.bottom), Sys(COLOR_BTNHIGHLIGHT));
      }
      break;
    case CtlKind::Edit: {
      bool ro = (w->ctlStyles & ctl::ReadOnly) || !w->enabled;
      p.dc.FillSolidRect(all, ro ? Sys(COLOR_BTNFACE) : Sys(COLOR_WINDOW));
      p.Sunken(all);
      p.dc.SetTextColor(w->enabled ? Sys(COLOR_WINDOWTEXT) : Sys(COLOR_GRAYTEXT));
      CRect in = all;
      // The client edge, and the edit's margins left of and above its text, which starts at the top.
      in.DeflateRect(3, 2);
      in.top += 1;
      p.Text(w->text, in, DT_NOPREFIX | ((w->ctlStyles & ctl::MultiLine) ? 0u : DT_SINGLELINE));
      break;
    }
    case CtlKind::ListBox: {
      p.dc.FillSolidRect(all, Sys(COLOR_WINDOW));
      CRect in = all;
      in.DeflateRect(2, 2);
      Entries(w, p, in);
      p.Sunken(all);
      break;
    }
    case CtlKind::DropList: {
      p.dc.FillSolidRect(all, w->enabled ? Sys(COLOR_WINDOW) : Sys(COLOR_BTNFACE));
      CRect face(2, 2, all.right - 2 - kScrollWidth, all.bottom - 2);
      if (w->ctlStyles & ctl::OwnerDrawFixed) {
        // The owner paints the face one pixel inside the client area.
        CRect item(face.left + 1, face.top + 1, face.right - 1, face.bottom - 1);
        p.dc.SelectClipRect(&item);
        OwnerDrawEntry(w, p.dc, w->curSel, item, ODS_COMBOBOXEDIT);
        p.dc.SelectClipRect(nullptr);
      } else if (w->curSel >= 0 && w->curSel < int(w->entries.size())) {
        p.dc.SetTextColor(Sys(COLOR_WINDOWTEXT));
        p.Text(w->entries[size_t(w->curSel)].text, CRect(face.left + 2, face.top, face.right, face.bottom),
               DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      }
      p.Sunken(all);
      // The arrow's button inside the client edge, a scroll bar's width wide.
      CRect button(all.right - 2 - kScrollWidth, 2, all.right - 2, all.bottom - 2);
      p.dc.FillSolidRect(button, Sys(COLOR_BTNFACE));
      // Disabled, its light edges change places and its arrow is embossed.
      p.Edge(button, Sys(w->enabled ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT), Sys(COLOR_3DDKSHADOW));
      button.DeflateRect(1, 1);
      p.Edge(button, Sys(w->enabled ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT), Sys(COLOR_BTNSHADOW));
      button.InflateRect(1, 1);
      if (!w->enabled) {
        CRect under = button;
        under.OffsetRect(1, 1);
        Triangle(p, under, 7, false, Sys(COLOR_BTNHIGHLIGHT));
      }
      Triangle(p, button, 7, false, w->enabled ? Sys(COLOR_BTNTEXT) : Sys(COLOR_BTNSHADOW));
      if (w->dropped) DrawList(w);
      break;
    }
  }
}
}  // namespace tk::headless
