#pragma once
// A window of the toolkit: the base of dialogs, controls and pop-ups.

class CWnd {
public:
  virtual ~CWnd() = default;
};
