#pragma once
// Message boxes: a text, a caption, the buttons OK, OK-Cancel, Yes-No or Yes-No-Cancel, and
// an icon (MB_ICONEXCLAMATION...). The result is the button pressed (IDOK, IDYES...).

#include <string>
#include <string_view>

class CWnd;

namespace tk {
// caption null: the default caption.
int MessageBox(CWnd* pOwner, std::u16string_view text, const char16_t* caption = nullptr, unsigned type = 0);
// The caption of message boxes that name none: "Tavrel".
std::u16string DefaultCaption();
}  // namespace tk
