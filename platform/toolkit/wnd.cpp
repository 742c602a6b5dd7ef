// What every window does the same way on every backend: the default handlers, the texts of
// its controls.
#include "toolkit/wnd.h"

#include "toolkit/dc.h"
#include "toolkit/message_box.h"

void CWnd::SetDlgItemText(int id, std::u16string_view text) {
  if (CWnd* c = GetDlgItem(id)) c->SetWindowText(text);
}

std::u16string CWnd::GetDlgItemText(int id) const {
  CWnd* c = GetDlgItem(id);
  return c ? c->GetWindowText() : std::u16string();
}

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
