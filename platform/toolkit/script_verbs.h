#pragma once
// The verbs of a session script that act on a window: whatever copy of the toolkit made the
// window acts them, through its own objects, for the driver that reads the script.

#include <string>
#include <vector>

#include "toolkit/script_line.h"

class CWnd;

namespace tk::script {
// What one line did to the window.
struct WindowActResult {
  std::string error;                // the line could not act; empty when it did
  std::vector<std::string> failed;  // each failed expect, as "WHAT is X, expected Y"
  std::string dump;                 // what the line writes into the transcript
};

// Acts words on top, the top-most modal window: a verb that acts on a window (click,
// dblclick, select, hover, text, tab, key, expect, expect-state, expect-fit, dump,
// screenshot) with as many arguments as it takes, which the driver has checked.
WindowActResult ActOnWindow(CWnd& top, const std::vector<Word>& words);

// A modal window as a transcript names it: `dialog ID "CAPTION"` or `sheet "CAPTION"`.
std::string WindowName(CWnd& wnd);
}  // namespace tk::script
