#pragma once
// A user's actions on the top-most modal window, as a person at the screen could do them.
// Each acts on a control of the dialog (for a property sheet: of its active page, else the
// sheet's own buttons) and returns an empty text when done, or why a user could not do it
// ("no control 17125", "control 17010 is disabled").

#include <string>
#include <string_view>

#include "toolkit/types.h"

class CWnd;

namespace tk::user {
// A click: a button (an auto check box or radio button changes its state first); a drop
// list opens or closes; an edit (caret after its text) or a list box takes the focus.
std::string Click(CWnd& top, int id);
// A double-click: on a list box, on its selected line (LBN_DBLCLK); on a radio button or a
// button with the notify style, a click then BN_DOUBLECLICKED; on another button, two clicks.
std::string DoubleClick(CWnd& top, int id);
// Picks entry index of a list box or drop-down list (opening and closing the list). A list
// box with the notify style reports every pick; a drop list a changed selection only.
std::string Select(CWnd& top, int id, int index);
// Replaces the whole text of an edit, as typing it would; one EN_CHANGE. A single-line
// edit refuses line breaks, a read-only one any text.
std::string Type(CWnd& top, int id, std::u16string_view text);
// A key press, bound for the focused control (or the window): the pre-filter first, then
// normal processing (Enter, Esc, mnemonics, arrows in lists, characters into edits).
std::string Key(CWnd& top, int vk, bool bCtrl, bool bAlt);
// The page of the open property sheet.
std::string Tab(CWnd& top, int page);
// The pointer over entry space of an open drop-down list, at pt of the list's client area.
std::string HoverList(CWnd& top, int id, CPoint pt);
// The pointer over entry index of an open drop-down list (its middle, near the left edge).
std::string HoverEntry(CWnd& top, int id, int index);
// The pointer moved off every window, where it hovers over nothing: a session starts so, so
// that a list dropped under it takes no entry from it, whatever machine it runs on.
void ParkPointer();

// The control id of the top-most window as a script sees it; null when there is none.
CWnd* FindControl(CWnd& top, int id);
// A control's text as a script checks it: a list's selected line, else the window text.
std::u16string ControlText(CWnd& control);
// A description of the window and every control (kind, id, text, state), one per line.
std::string Dump(CWnd& top);
}  // namespace tk::user

namespace tk {
// A modifier key held during the action being dispatched (VK_CONTROL, VK_MENU).
bool IsKeyDown(int vk);
}  // namespace tk
