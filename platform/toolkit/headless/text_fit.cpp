// The texts of the headless backend's controls against their rooms, measured with the
// glyphs the backend draws them with.
#include "toolkit/text_fit.h"

#include "toolkit/headless/window.h"
#include "toolkit/wnd.h"
#include "toolkit/user_input.h"

namespace tk {
// Returns one line for each shown text that needs more than its room, and an empty string when
// there is none.
std::string TextsThatDoNotFit(CWnd& top) {
  using namespace headless;
  std::string out;
  if (!top.m_hWnd) return out;
  // One pixel is enough, since DT_CALCRECT draws nothing.
  Raster scratch;
  scratch.Reset(1, 1, 0);
  CRasterDC dc(scratch);
  for (TkWindow* c : Controls(top)) {
    if (c->kind != WinKind::Control || !IsShown(c) || c->icon || (c->ctlStyles & ctl::OwnerDrawFixed)) continue;
    if (c->ctl == CtlKind::ListBox || c->ctl == CtlKind::EtchedLine) continue;
    if (c->ctl == CtlKind::Edit && (c->ctlStyles & ctl::MultiLine)) continue;
    const std::u16string text = user::ControlText(*ObjectOf(c));
    if (text.empty()) continue;
    const CRect room = TextRoom(c->ctl, c->ctlStyles, CSize(c->rect.Width(), c->rect.Height()));
    CFont font;
    font.CreateFontIndirect(c->font);
    dc.SelectObject(&font);
    // Starts at the room's width, so wrapped text breaks there. DrawText then sets the widest
    // line, which is how a word too long to wrap shows up.
    CRect need(0, 0, room.Width(), 0);
    dc.DrawText(text, &need, TextLayout(c->ctl, c->ctlStyles) | DT_CALCRECT);
    // The font dies with this pass of the loop, so the DC must let go of it first.
    dc.SelectObject(static_cast<CFont*>(nullptr));
    if (need.Width() > room.Width() || need.Height() > room.Height())
      out += NotFitting(c->id, text, CSize(need.Width(), need.Height()), room) + "\n";
  }
  return out;
}
}  // namespace tk
