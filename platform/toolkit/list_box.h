#pragma once
// A single-selection list box. Indices are from 0; LB_ERR (-1) means none.

#include <cstdint>

#include "toolkit/wnd.h"

class CListBox : public CWnd {
public:
  int AddString(std::u16string_view text);  // -> the new index (at the end: never sorted)
  int InsertString(int nIndex, std::u16string_view text);  // nIndex -1: at the end
  int DeleteString(int nIndex);  // -> the count left, LB_ERR for a bad index
  void ResetContent();
  // LB_INITSTORAGE: makes room for nItems more lines holding nBytes of text in all, before
  // adding many. -> how many lines fit before the list must grow again, LB_ERRSPACE when
  // the room cannot be had (the lines are unchanged either way).
  int InitStorage(int nItems, unsigned nBytes);
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int nSelect);  // -1 clears; sends no notification; LB_ERR when out of range
  std::u16string GetText(int nIndex) const;  // empty for a bad index
  int GetTextLen(int nIndex) const;          // LB_ERR for a bad index
  int GetTopIndex() const;
  int SetTopIndex(int nIndex);
  int GetItemHeight(int nIndex) const;
  int SetItemHeight(int nIndex, unsigned cyItemHeight);
  uintptr_t GetItemData(int nIndex) const;
  int SetItemData(int nIndex, uintptr_t data);
};
