// The texts of the headless backend's controls against their rooms, measured with the
// glyphs the backend draws them with.
#include "toolkit/text_fit.h"

#include <algorithm>

#include "toolkit/combo_box.h"
#include "toolkit/headless/paint.h"
#include "toolkit/headless/window.h"
#include "toolkit/wnd.h"
#include "toolkit/user_input.h"

namespace tk {
namespace {
// The widest entry of a drop list in its font, and one line per entry of its open list
// wider than room (when room is not negative).
int Widest(TkWindow* c, int room, std::string* out) {
  using namespace headless;
  // One pixel is enough, since the DC is only used with DT_CALCRECT, which draws nothing.
  Raster scratch;
  scratch.Reset(1, 1, 0);
  CRasterDC dc(scratch);
  CFont font;
  font.CreateFontIndirect(c->font);
  dc.SelectObject(&font);
  int widest = 0;
  for (const auto& e : c->entries) {
    CRect need(0, 0, 0, 0);
    // DT_NOPREFIX counts each '&' of an entry with its own width.
    dc.DrawText(e.text, &need, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    widest = std::max(widest, need.Width());
    if (out && need.Width() > room)
      *out += NotFitting(c->id, e.text, CSize(need.Width(), need.Height()), CRect(0, 0, room, need.Height())) + "\n";
  }
  // The font is declared after the DC and so is destroyed before it; it must be deselected first.
  dc.SelectObject(static_cast<CFont*>(nullptr));
  return widest;
}

bool Scrolls(TkWindow* c) {
  // Only whole lines count: a list 100 high with lines of 16 shows 6, so a seventh entry needs the
  // scroll bar. Both lower limits of 1 cover a zero line height and a list lower than one line.
  return int(c->entries.size()) > std::max(1, c->listHeight / std::max(1, c->itemHeight));
}

std::string EntriesThatDoNotFit(CComboBox& combo) {
  std::string out;
  TkWindow* c = combo.m_hWnd;
  if (c->ctlStyles & ctl::OwnerDrawFixed) return out;
  // One inset is taken off here while DroppedWidthToFit adds two, so a list of that width leaves
  // its widest entry one inset to spare.
  const int room = combo.GetDroppedWidth() - 2 - headless::kListTextInset - (Scrolls(c) ? headless::kScrollWidth : 0);
  Widest(c, room, &out);
  return out;
}
}  // namespace

std::string TextsThatDoNotFit(CWnd& top) {
  using namespace headless;
  std::string out;
  if (!top.m_hWnd) return out;
  Raster scratch;
  scratch.Reset(1, 1, 0);
  CRasterDC dc(scratch);
  for (TkWindow* c : Controls(top)) {
    if (c->kind != WinKind::Control || !IsShown(c) || c->icon || (c->ctlStyles & ctl::OwnerDrawFixed)) continue;
    if (c->ctl == CtlKind::ListBox || c->ctl == CtlKind::EtchedLine) continue;
    if (c->ctl == CtlKind::Edit && (c->ctlStyles & ctl::MultiLine)) continue;
    // An open drop list is checked twice: its entries here, then the selected text on its face
    // below.
    if (c->ctl == CtlKind::DropList && c->dropped) out += EntriesThatDoNotFit(*static_cast<CComboBox*>(ObjectOf(c)));
    const std::u16string text = user::ControlText(*ObjectOf(c));
    if (text.empty()) continue;
    const CRect room = TextRoom(c->ctl, c->ctlStyles, CSize(c->rect.Width(), c->rect.Height()));
    CFont font;
    font.CreateFontIndirect(c->font);
    dc.SelectObject(&font);
    // The width goes in because DrawText wraps at the rectangle's incoming width; a wrapped text
    // then fails mostly by height, or by a single word wider than the room.
    CRect need(0, 0, room.Width(), 0);
    dc.DrawText(text, &need, TextLayout(c->ctl, c->ctlStyles) | DT_CALCRECT);
    dc.SelectObject(static_cast<CFont*>(nullptr));
    if (need.Width() > room.Width() || need.Height() > room.Height())
      out += NotFitting(c->id, text, CSize(need.Width(), need.Height()), room) + "\n";
  }
  return out;
}
}  // namespace tk

namespace tk {
int DroppedWidthToFit(CComboBox& combo) {
  TkWindow* c = combo.m_hWnd;
  if (!c) return 0;
  // No room is asked for and no report is written here; only the widest entry counts. The scroll
  // bar's width is added when the entries outnumber the visible lines.
  return Widest(c, 0, nullptr) + 2 * headless::kListTextInset + 2 + (Scrolls(c) ? headless::kScrollWidth : 0);
}
}  // namespace tk
