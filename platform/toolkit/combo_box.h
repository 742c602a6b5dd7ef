#pragma once
// A drop-down list (no edit field). Indices are from 0; CB_ERR (-1) means none. Entries may
// be owner-drawn with a fixed height: then the bound object's DrawItem paints them.

#include <cstdint>

#include "toolkit/wnd.h"

class CComboBox : public CWnd {
public:
  int AddString(std::u16string_view text);
  int InsertString(int nIndex, std::u16string_view text);
  int DeleteString(int nIndex);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int nSelect);  // -1 clears; sends no notification; CB_ERR when out of range
  std::u16string GetLBText(int nIndex) const;
  int FindStringExact(int nIndexStart, std::u16string_view text) const;
  int GetTopIndex() const;  // the first entry visible in the open list
  int SetTopIndex(int nIndex);
  int GetItemHeight(int nIndex) const;  // nIndex -1: the selection face
  int SetItemHeight(int nIndex, unsigned cyItemHeight);
  uintptr_t GetItemData(int nIndex) const;
  int SetItemData(int nIndex, uintptr_t data);
  // The open list: shown by the user or ShowDropDown (CBN_DROPDOWN, then CBN_CLOSEUP).
  bool GetDroppedState() const;
  void ShowDropDown(bool bShowIt = true);
  void GetDroppedControlRect(CRect* pRect) const;  // the open list, on the screen
  // The open list's width in pixels, never less than the combo's own; CB_ERR on failure.
  int GetDroppedWidth() const;
  int SetDroppedWidth(unsigned nWidth);

  // The pointer moved over the open list, at pt in the list's client coordinates.
  virtual void OnListMouseMove(CPoint pt);
  // The open list's client rectangle (its top-left is (0, 0)).
  void GetListClientRect(CRect* pRect) const;
};
