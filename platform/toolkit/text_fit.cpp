#include "toolkit/text_fit.h"

#include "toolkit/defs.h"
#include "toolkit/utf8.h"

namespace tk {
namespace {
// The system's check box and the gap before its text.
constexpr int kCheckSide = 13, kCheckGap = 4;
// A drop list's arrow button.
constexpr int kArrow = 17;
}  // namespace

CRect TextRoom(CtlKind kind, uint32_t styles, const CSize& client) {
  CRect r(0, 0, client.cx, client.cy);
  const bool pushLike = (styles & ctl::PushLike) != 0;
  switch (kind) {
    // The lines of a multi-line button may reach its frame, above and below.
    case CtlKind::PushButton: r.DeflateRect(3, (styles & ctl::MultiLine) ? 2 : 3); break;
    case CtlKind::CheckBox:
    case CtlKind::RadioButton:
      if (pushLike) r.DeflateRect(3, 3);
      else r.left += kCheckSide + kCheckGap;
      break;
    case CtlKind::GroupBox: r.DeflateRect(6, 0); break;
    case CtlKind::Edit: r.DeflateRect(3, 2); break;
    case CtlKind::DropList: r.right -= kArrow; r.DeflateRect(3, 2); break;
    default: break;
  }
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

unsigned TextLayout(CtlKind kind, uint32_t styles) {
  if (kind == CtlKind::Static || (kind == CtlKind::PushButton && (styles & ctl::MultiLine))) return DT_WORDBREAK;
  if (kind == CtlKind::Edit || kind == CtlKind::DropList) return DT_SINGLELINE | DT_NOPREFIX;
  return DT_SINGLELINE;
}

std::string NotFitting(int id, std::u16string_view text, const CSize& need, const CRect& room) {
  return std::to_string(id) + " \"" + ToUtf8(text) + "\" needs " + std::to_string(need.cx) + "x" +
         std::to_string(need.cy) + ", has " + std::to_string(room.Width()) + "x" + std::to_string(room.Height());
}
}  // namespace tk
