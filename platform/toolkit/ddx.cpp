// Data exchange between dialog fields and controls.
#include "toolkit/ddx.h"

#include <charconv>
#include <cmath>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/message_box.h"
#include "toolkit/resources.h"
#include "toolkit/wnd.h"

namespace {
// The ASCII form of a control's text without surrounding blanks; false when it holds
// anything outside ASCII.
bool Trimmed(const std::u16string& text, std::string& out) {
  // The text kept is the half-open range [a, b): " 42\r\n" gives a = 1, b = 3 and "42". All blanks
  // give true with out empty, so the number exchanges test for that too.
  size_t a = 0, b = text.size();
  auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  while (a < b && blank(text[a])) ++a;
  while (b > a && blank(text[b - 1])) --b;
  out.clear();
  for (size_t i = a; i < b; ++i) {
    // out then holds only the part before this character, so a caller must not use it after false.
    if (text[i] > 0x7F) return false;
    out.push_back(char(text[i]));
  }
  return true;
}

// Copies each byte to one UTF-16 unit, which is right only for ASCII such as the number
// conversions produce.
std::u16string Widen(std::string_view s) { return std::u16string(s.begin(), s.end()); }

// Every exchange but DDX_Control passes here first. After a failure it turns the later ones away,
// so m_idLastControl still names the control that failed.
bool Ready(CDataExchange* pDX, int id) {
  if (!pDX || pDX->m_bFailed || !pDX->m_pDlgWnd) return false;
  pDX->m_idLastControl = id;
  return true;
}

// The message comes before Fail, so the focus is set once the box has closed.
void Refuse(CDataExchange* pDX, std::u16string_view key, std::u16string_view message) {
  tk::MessageBox(pDX->m_pDlgWnd, ResourceText(key, message), nullptr, MB_OK | MB_ICONEXCLAMATION);
  pDX->Fail();
}
}  // namespace

// Needs m_idLastControl to be set already, which Ready does. Without a dialog the exchange is
// still marked as failed. In an edit control the whole text gets selected, so typing replaces it.
void CDataExchange::Fail() {
  m_bFailed = true;
  if (!m_pDlgWnd) return;
  if (CWnd* c = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
    c->SetFocus();
    if (auto* e = dynamic_cast<CEdit*>(c)) e->SetSel(0, -1);
  }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  // A control that already has a window is left alone, so running the exchange again does not bind
  // it twice. Ready is not asked: binding goes on even after a failed exchange.
  if (!pDX || !pDX->m_pDlgWnd || control.m_hWnd) return;
  tk::backend::AttachControl(*pDX->m_pDlgWnd, id, control);
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  if (!Ready(pDX, id)) return;
  if (pDX->m_bSaveAndValidate)
    value = pDX->m_pDlgWnd->IsDlgButtonChecked(id);
  else
    pDX->m_pDlgWnd->CheckDlgButton(id, value);
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
  if (!Ready(pDX, id)) return;
  std::vector<CWnd*> group = tk::backend::RadioGroup(*pDX->m_pDlgWnd, id);
  if (pDX->m_bSaveAndValidate) {
    // Stays -1 when no button is checked; if several are, the last one counts. With the second of
    // three checked, value becomes 1.
    value = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (static_cast<CButton*>(group[i])->GetCheck() == BST_CHECKED) value = int(i);
  } else {
    // Sets every button, so a value outside the group, such as -1, clears them all.
    for (size_t i = 0; i < group.size(); ++i)
      static_cast<CButton*>(group[i])->SetCheck(int(i) == value ? BST_CHECKED : BST_UNCHECKED);
  }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  if (!Ready(pDX, id)) return;
  if (!pDX->m_bSaveAndValidate) {
    pDX->m_pDlgWnd->SetDlgItemText(id, Widen(std::to_string(value)));
    return;
  }
  std::string s;
  int v = 0;
  if (Trimmed(pDX->m_pDlgWnd->GetDlgItemText(id), s) && !s.empty()) {
    // from_chars takes a minus sign but no plus, so one leading plus is skipped: "+5" reads as 5.
    // "+-5" and a lone "+" keep theirs and are refused.
    const char* first = s.data() + (s[0] == '+' && s.size() > 1 && s[1] != '-' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
    // The number must fit an int and use up the whole text: "12a" stops at the a and is refused.
    // value changes only on success.
    if (ec == std::errc() && end == s.data() + s.size()) {
      value = v;
      return;
    }
  }
  Refuse(pDX, u"ENTERINTEGER", u"Please enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
  if (!Ready(pDX, id)) return;
  if (!pDX->m_bSaveAndValidate) {
    char buf[64];
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3. A save then reads
    // 0.3 back, not the exact sum; a TextForm exchange keeps an untouched field exact.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    pDX->m_pDlgWnd->SetDlgItemText(id, Widen(std::string_view(buf, ec == std::errc() ? size_t(end - buf) : 0)));
    return;
  }
  std::string s;
  double v = 0;
  if (Trimmed(pDX->m_pDlgWnd->GetDlgItemText(id), s) && !s.empty()) {
    const char* first = s.data() + (s[0] == '+' && s.size() > 1 && s[1] != '-' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (ec == std::errc() && end == s.data() + s.size() && std::isfinite(v)) {
      value = v;
      return;
    }
  }
  Refuse(pDX, u"ENTERNUMBER", u"Please enter a number.");
}

void DDX_Text(CDataExchange* pDX, int id, std::u16string& value) {
  if (!Ready(pDX, id)) return;
  if (pDX->m_bSaveAndValidate)
    value = pDX->m_pDlgWnd->GetDlgItemText(id);
  else
    pDX->m_pDlgWnd->SetDlgItemText(id, value);
}

bool DDX_TextShown(CDataExchange* pDX, int id, const std::u16string& shown, std::u16string& text) {
  if (!Ready(pDX, id)) return false;
  if (!pDX->m_bSaveAndValidate) {
    pDX->m_pDlgWnd->SetDlgItemText(id, shown);
    return false;
  }
  text = pDX->m_pDlgWnd->GetDlgItemText(id);
  // shown must come from the field's present value, as it is compared with the control's text unit
  // by unit.
  return text != shown;
}

namespace {
// Shows the state of value; on save -> true, with state set, when the field is to be read.
bool CheckStep(CDataExchange* pDX, int id, int value, const CheckForm& form, bool bKeepShown, int& state) {
  if (!Ready(pDX, id)) return false;
  if (!pDX->m_bSaveAndValidate) {
    pDX->m_pDlgWnd->CheckDlgButton(id, form.show(value));
    return false;
  }
  state = pDX->m_pDlgWnd->IsDlgButtonChecked(id);
  // A null read gives false here, so the callers may call form.read without a test. With
  // bKeepShown, if show turns every nonzero value into BST_CHECKED, a field of 5 whose box stays
  // checked keeps its 5.
  return form.read && !(bKeepShown && state == form.show(value));
}
}  // namespace

void DDX_Check(CDataExchange* pDX, int id, int& value, const CheckForm& form) {
  int state = 0;
  if (CheckStep(pDX, id, value, form, false, state)) value = form.read(state);
}

void DDX_CheckShown(CDataExchange* pDX, int id, int& value, const CheckForm& form) {
  int state = 0;
  if (CheckStep(pDX, id, value, form, true, state)) value = form.read(state);
}
