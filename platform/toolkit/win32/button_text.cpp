// The text of a multi-line push button, given to the system with its line breaks in place.
// Wine's button lays its text out in its client rectangle, then draws it in a rectangle
// only as wide as that layout's widest line, where Wine's word break puts the last word of
// a line that fills that width exactly on a line of its own (the space after the word no
// longer fits): "[T]Save as Graduation" came out in three lines, the last one cut off by
// the button's edge. A line that ends at a line break is not broken again, so the button
// shows the lines made here: broken at the last space before the text leaves the room
// inside the frame, as the headless backend breaks them.
#include "toolkit/win32/win32.h"

#include "toolkit/text_fit.h"

namespace tk::win32 {
namespace {
bool BreaksItsLines(const WinRecord* r) {
  return r && r->isControl && r->kind == CtlKind::PushButton && (r->ctlStyles & ctl::MultiLine);
}

int LineWidth(HDC dc, std::u16string_view line) {
  RECT r{0, 0, 0, 0};
  DrawTextW(dc, reinterpret_cast<const wchar_t*>(line.data()), int(line.size()), &r, DT_SINGLELINE | DT_CALCRECT);
  return r.right;
}

// text with "\r\n" in place of each space where a line that would be wider than width
// ends; a word wider than width keeps a line of its own.
std::u16string Broken(HDC dc, std::u16string_view text, int width) {
  std::u16string out;
  size_t lineStart = 0, space = std::u16string_view::npos;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u' ') continue;
    if (space != std::u16string_view::npos && LineWidth(dc, text.substr(lineStart, i - lineStart)) > width) {
      out.append(text.substr(lineStart, space - lineStart)).append(u"\r\n");
      lineStart = space + 1;
    }
    space = i < text.size() && i > lineStart ? i : std::u16string_view::npos;
  }
  return out.append(text.substr(lineStart));
}
}  // namespace

void SetText(HWND h, std::u16string_view text) {
  WinRecord* r = Record(h);
  if (!BreaksItsLines(r) || text.find_first_of(u"\r\n") != std::u16string_view::npos) {
    if (r) r->text.reset();
    SetWindowTextW(h, W(std::u16string(text)));
    return;
  }
  RECT box;
  GetWindowRect(h, &box);
  const int width = TextRoom(r->kind, r->ctlStyles, CSize(box.right - box.left, box.bottom - box.top)).Width();
  HDC dc = GetDC(h);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)));
  const std::u16string shown = Broken(dc, text, width);
  SelectObject(dc, old);
  ReleaseDC(h, dc);
  r->text = std::u16string(text);
  SetWindowTextW(h, W(shown));
}

std::u16string TextOf(HWND h) {
  const WinRecord* r = Record(h);
  return r && r->text ? *r->text : WindowText(h);
}
}  // namespace tk::win32
