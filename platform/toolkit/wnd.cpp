// The default handlers of every window, the same on every backend.
#include "toolkit/wnd.h"

#include "toolkit/dc.h"
#include "toolkit/message_box.h"

int CWnd::MessageBox(std::u16string_view text, const char16_t* caption, unsigned type) {
  return tk::MessageBox(this, text, caption, type);
}

bool CWnd::PreTranslateMessage(TkMsg*) { return false; }
void CWnd::DrawItem(DrawItemStruct*) {}
void CWnd::MeasureItem(MeasureItemStruct*) {}
bool CWnd::OnCommand(int, int) { return false; }
bool CWnd::OnChildNotify(int) { return false; }
void CWnd::OnTimer(uintptr_t) {}
void CWnd::OnPaint() { CPaintDC dc(this); }
void CWnd::OnDestroy() {}
