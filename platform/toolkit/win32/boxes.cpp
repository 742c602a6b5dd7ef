// Message boxes, input boxes and file dialogs of the win32 backend. A message box is the
// system's own; under a session driver it is answered by finding its window and pressing
// the driver's button. Input boxes and file dialogs under a driver are answered by it
// directly, as on every backend.
#include "toolkit/win32/win32.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/file_dialog.h"
#include "toolkit/input_box.h"
#include "toolkit/message_box.h"
#include "toolkit/session.h"
#include "toolkit/utf8.h"

using namespace tk::win32;

namespace {
const tk::MessageBoxInfo* s_pendingBox = nullptr;

BOOL CALLBACK FindBox(HWND h, LPARAM out) {
  wchar_t cls[16] = {};
  GetClassNameW(h, cls, 16);
  if (std::wstring_view(cls) != L"#32770" || Record(h) || !IsWindowVisible(h)) return TRUE;
  *reinterpret_cast<HWND*>(out) = h;
  return FALSE;
}

void CALLBACK AnswerBox(HWND, UINT, UINT_PTR id, DWORD) {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &FindBox, reinterpret_cast<LPARAM>(&box));
  tk::SessionDriver* driver = tk::CurrentSessionDriver();
  if (!box || !s_pendingBox || !driver) return;
  KillTimer(nullptr, id);
  const tk::MessageBoxInfo info = *s_pendingBox;
  s_pendingBox = nullptr;
  std::optional<int> answer = driver->AnswerMessageBox(info);
  if (answer && GetDlgItem(box, *answer))
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(*answer, BN_CLICKED), LPARAM(GetDlgItem(box, *answer)));
  else
    EndDialog(box, 0);
}

HWND OwnerOf(CWnd* pOwner) { return TopLevel(H(pOwner ? pOwner : tk::TopModal())); }

bool FileExists(const std::u16string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(path), ec);
}

// The input box for a person: caption, prompt, an edit (masked for passwords), OK, Cancel.
struct InputState {
  std::u16string prompt;
  bool masked;
  std::u16string text;
};

INT_PTR CALLBACK InputProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto* st = reinterpret_cast<InputState*>(GetWindowLongPtrW(h, DWLP_USER));
  if (msg == WM_INITDIALOG) {
    SetWindowLongPtrW(h, DWLP_USER, lp);
    st = reinterpret_cast<InputState*>(lp);
    SetDlgItemTextW(h, 100, W(st->prompt));
    if (st->masked) SendDlgItemMessageW(h, 101, EM_SETPASSWORDCHAR, L'*', 0);
    return TRUE;
  }
  if (msg == WM_COMMAND && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
    if (LOWORD(wp) == IDOK) st->text = WindowText(GetDlgItem(h, 101));
    EndDialog(h, LOWORD(wp));
    return TRUE;
  }
  return FALSE;
}
}  // namespace

namespace tk {
int MessageBox(CWnd* pOwner, std::u16string_view text, const char16_t* caption, unsigned type) {
  MessageBoxInfo box{pOwner, std::u16string(text), caption ? std::u16string(caption) : DefaultCaption(), type};
  UINT_PTR timer = 0;
  const MessageBoxInfo* outer = s_pendingBox;
  if (CurrentSessionDriver()) {
    s_pendingBox = &box;
    timer = SetTimer(nullptr, 0, 1, &AnswerBox);
  }
  int r = MessageBoxW(OwnerOf(pOwner), W(box.text), W(box.caption), type);
  if (timer) KillTimer(nullptr, timer);
  s_pendingBox = outer;
  return r;
}

std::optional<std::u16string> InputBox(CWnd* pOwner, std::u16string_view caption, std::u16string_view prompt,
                                       bool bMasked) {
  if (SessionDriver* driver = CurrentSessionDriver())
    return driver->AnswerInputBox(InputBoxInfo{std::u16string(caption), std::u16string(prompt), bMasked});
  static const ControlTemplate kControls[] = {
      {100, CtlKind::Static, 0, u"", {7, 7, 186, 10}},
      {101, CtlKind::Edit, ctl::AutoHScroll, u"", {7, 20, 186, 14}},
      {IDOK, CtlKind::PushButton, ctl::Default, u"OK", {89, 41, 50, 14}},
      {IDCANCEL, CtlKind::PushButton, 0, u"Cancel", {143, 41, 50, 14}},
  };
  std::u16string cap(caption);
  DialogTemplate t{0, 200, 62, dlg::Caption | dlg::ModalFrame | dlg::SysMenu, cap.c_str(), u"MS Sans Serif", 8, kControls};
  auto bytes = BuildTemplate(t, false);
  InputState st{std::u16string(prompt), bMasked, {}};
  INT_PTR r = DialogBoxIndirectParamW(Instance(), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.get()), OwnerOf(pOwner),
                                      &InputProc, reinterpret_cast<LPARAM>(&st));
  if (r != IDOK) return std::nullopt;
  return st.text;
}
}  // namespace tk

intptr_t CFileDialog::DoModal() {
  tk::SessionDriver* driver = tk::CurrentSessionDriver();
  if (!driver) {
    std::vector<wchar_t> filter;
    for (char16_t c : m_strFilter) filter.push_back(c == u'|' ? L'\0' : wchar_t(c));
    filter.push_back(L'\0');
    std::vector<wchar_t> file(32768, L'\0');
    std::copy(m_strFileName.begin(), m_strFileName.begin() + std::min<size_t>(m_strFileName.size(), 32767), file.begin());
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = OwnerOf(m_pParentWnd);
    ofn.lpstrFilter = m_strFilter.empty() ? nullptr : filter.data();
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = DWORD(file.size());
    ofn.lpstrDefExt = m_strDefExt.empty() ? nullptr : W(m_strDefExt);
    ofn.Flags = m_dwFlags | OFN_EXPLORER | OFN_NOCHANGEDIR;
    BOOL ok = m_bOpenFileDialog ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
    if (!ok) return IDCANCEL;
    m_strPathName = U(file.data());
    return IDOK;
  }
  tk::FileDialogInfo info{m_bOpenFileDialog, m_strDefExt, m_strFileName, m_strFilter, m_dwFlags};
  for (;;) {
    std::optional<std::u16string> chosen = driver->AnswerFileDialog(info);
    if (!chosen || chosen->empty()) return IDCANCEL;
    std::u16string path = *chosen;
    size_t slash = path.find_last_of(u"\\/");
    std::u16string name = slash == std::u16string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return IDCANCEL;
    if (!m_strDefExt.empty() && name.find(u'.') == std::u16string::npos) {
      path += u"." + m_strDefExt;
      name += u"." + m_strDefExt;
    }
    bool exists = FileExists(path);
    if (m_bOpenFileDialog && (m_dwFlags & OFN_FILEMUSTEXIST) && !exists) {
      int r = tk::MessageBox(m_pParentWnd, path + u"\nFile not found.\nCheck the file name and try again.", u"Open",
                             MB_OK | MB_ICONWARNING);
      if (r != IDOK) return IDCANCEL;
      continue;
    }
    if (!m_bOpenFileDialog && (m_dwFlags & OFN_OVERWRITEPROMPT) && exists) {
      int r = tk::MessageBox(m_pParentWnd, name + u" already exists.\nDo you want to replace it?",
                             u"Confirm Save As", MB_YESNO | MB_ICONWARNING);
      if (r == IDNO) continue;
      if (r != IDYES) return IDCANCEL;
    }
    m_strPathName = path;
    return IDOK;
  }
}
