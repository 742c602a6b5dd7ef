#pragma once
// The editor's font list: while its list is open, a preview window beside it shows the
// font of the entry under the pointer.

#include "toolkit/combo_box.h"

class CTextPreviewWnd;

class CFontComboBox : public CComboBox {
public:
  void SetPreviewWnd(CTextPreviewWnd* pPreview) { m_pPreview = pPreview; }
  CTextPreviewWnd* GetPreviewWnd() const { return m_pPreview; }

  // The list opened: show and place the preview (width 200, height 40, below the face,
  // left of it when the face starts beyond screen x 200, else right of it).
  void OnListOpen();
  // The open list is ready to be watched (its first colour request): from now on its
  // pointer moves go through ListWatchProc.
  void OnListColor(CComboBox* pList);
  // A pointer move over the watched list, in the list's client coordinates.
  void ListWatchProc(CPoint pt);
  // Every pointer move over the open list: through ListWatchProc while it is watched, then
  // the list's own handling.
  void OnListMouseMove(CPoint pt) override;
  // The list closed: the watch ends and the preview hides.
  void OnListClose();

  // The combo whose list is open; null when none is.
  static CFontComboBox* OpenCombo() { return s_pOpenCombo; }

  ~CFontComboBox() override;

protected:
  // The list opening and closing; the parent dialog is told as well.
  bool OnChildNotify(int code) override;

private:
  CComboBox* m_pWatchedList = nullptr;  // the combo whose open list is watched
  int m_bPreviewShown = 0;
  CTextPreviewWnd* m_pPreview = nullptr;  // not owned

  static CFontComboBox* s_pOpenCombo;
};
