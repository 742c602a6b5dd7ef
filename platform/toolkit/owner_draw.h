#pragma once
// What owner drawing of a list or combo entry is given (the shape of Win32's
// DRAWITEMSTRUCT and MEASUREITEMSTRUCT).

#include <cstdint>

#include "toolkit/types.h"

class CDC;
class CWnd;

struct DrawItemStruct {
  unsigned CtlType = 0;     // ODT_COMBOBOX, ODT_LISTBOX
  unsigned CtlID = 0;
  int itemID = -1;          // the entry; -1 for an empty selection face
  unsigned itemAction = 0;  // ODA_DRAWENTIRE, ODA_SELECT, ODA_FOCUS
  unsigned itemState = 0;   // ODS_SELECTED, ODS_FOCUS, ODS_DISABLED, ODS_COMBOBOXEDIT...
  CWnd* pWndItem = nullptr;
  CDC* pDC = nullptr;
  CRect rcItem;
  uintptr_t itemData = 0;
};

struct MeasureItemStruct {
  unsigned CtlType = 0;
  unsigned CtlID = 0;
  int itemID = -1;
  unsigned itemWidth = 0;
  unsigned itemHeight = 0;  // in: the default height; out: the height to use
  uintptr_t itemData = 0;
};
