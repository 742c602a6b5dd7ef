#pragma once
// A small modal box that asks for one line of text: caption, prompt, an edit (masked for
// passwords), OK and Cancel.

#include <optional>
#include <string>
#include <string_view>

class CWnd;

namespace tk {
// -> the text typed on OK; nothing on Cancel.
std::optional<std::u16string> InputBox(CWnd* pOwner, std::u16string_view caption, std::u16string_view prompt,
                                       bool bMasked);
}  // namespace tk
