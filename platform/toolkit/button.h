#pragma once
// Push buttons, check boxes (two- and three-state, push-like) and radio buttons.

#include "toolkit/wnd.h"

struct IconResource;

class CButton : public CWnd {
public:
  int GetCheck() const;        // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
  void SetCheck(int nCheck);   // sends no notification
  // The picture of an icon button (shown in place of its text); null removes it.
  // -> the previous icon.
  const IconResource* SetIcon(const IconResource* icon);
  const IconResource* GetIcon() const;
};
