#pragma once
// Whether the texts of a window's controls fit their rectangles in the font they are drawn
// with: a clipped label is a fault a person sees at once, and one a language file makes.

#include <cstdint>
#include <string>

#include "toolkit/dialog_template.h"
#include "toolkit/types.h"

class CComboBox;
class CWnd;

namespace tk {
// The part of a control's client area (of size client) that its text is drawn in: the
// rest is its frame, its check box, its arrow.
CRect TextRoom(CtlKind kind, uint32_t styles, const CSize& client);
// How a control's text is laid out: statics and multi-line buttons break lines at words,
// the rest keep one line.
unsigned TextLayout(CtlKind kind, uint32_t styles);
// The line that names a text that does not fit: its control, the text, the size it needs
// and the room it has.
std::string NotFitting(int id, std::u16string_view text, const CSize& need, const CRect& room);

// One line per shown control of top (a sheet: its active page's and its own) whose text
// does not fit its room in the control's own font; empty when every text fits. Edits that
// hold several lines and list boxes scroll their contents, and owner-drawn or icon
// controls show no text: they are left out. An open drop list's entries are held against
// the width of its list.
std::string TextsThatDoNotFit(CWnd& top);

// The width an open list of combo needs to show its widest entry whole in the combo's font:
// the text, the entry's inset and the list's frame (and its scroll bar when it has one).
int DroppedWidthToFit(CComboBox& combo);
}  // namespace tk
