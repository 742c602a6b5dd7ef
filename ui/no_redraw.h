// Turns a window's drawing off for the life of the object, so that a list filled or changed
// line by line is drawn once, when it is done: a list drawing each line as it comes costs
// the system a scroll bar update per line.
#pragma once

#include "toolkit/wnd.h"

class NoRedraw {
public:
  explicit NoRedraw(CWnd& wnd) : m_wnd(wnd) { m_wnd.SetRedraw(false); }
  ~NoRedraw() { m_wnd.SetRedraw(true); }
  NoRedraw(const NoRedraw&) = delete;
  NoRedraw& operator=(const NoRedraw&) = delete;

private:
  CWnd& m_wnd;
};
