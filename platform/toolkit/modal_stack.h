#pragma once
// The stack of modal windows as the backends' modal loops keep it: this copy's windows, on
// the stack of the session (toolkit/shared.h).

class CWnd;

namespace tk::modal {
// Makes wnd the top-most modal window.
void Enter(CWnd& wnd);
// Takes wnd off the stack; once none is left, an abandoned session is over.
void Leave(CWnd& wnd);
// Every open modal window is to end: the driver is done, or the program ends.
void Abandon();
bool Abandoned();
// This copy's open modal window of that handle; null when there is none.
CWnd* Find(void* handle);
// Whether this copy has a modal window open.
bool AnyOpen();

// wnd is the top-most modal window for the scope's life, and off the stack again however the
// scope ends: an exception of a handler leaves the stack as it was.
class Scope {
public:
  explicit Scope(CWnd& wnd) : m_wnd(wnd) { Enter(wnd); }
  ~Scope() { Leave(m_wnd); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

private:
  CWnd& m_wnd;
};
}  // namespace tk::modal
