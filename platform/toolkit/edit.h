#pragma once
// Edit controls (single-line, multi-line, read-only) and static texts.

#include "toolkit/wnd.h"

class CEdit : public CWnd {
public:
  void SetReadOnly(bool bReadOnly = true);
  bool IsReadOnly() const;
  int GetLineCount() const;
  void SetSel(int nStart, int nEnd);  // -1, -1 clears the selection; 0, -1 selects all
  void GetSel(int& nStart, int& nEnd) const;
  // Replaces the selection (the caret when nothing is selected) and sends EN_CHANGE.
  void ReplaceSel(std::u16string_view text);
};

class CStatic : public CWnd {};
