#pragma once
// The stack of modal windows as the backends' modal loops keep it.

class CWnd;

namespace tk::modal {
// Makes wnd the top-most modal window.
void Enter(CWnd& wnd);
// Takes wnd off the stack; once none is left, an abandoned session is over.
void Leave(CWnd& wnd);
// Every open modal window is to end: the driver is done, or the program ends.
void Abandon();
bool Abandoned();
}  // namespace tk::modal
