// Message boxes, input boxes and file dialogs of the win32 backend. Message boxes and file
// dialogs are the system's own; under a session driver each is answered through its window:
// the driver's button pressed, or the chosen name typed and OK pressed. What a file dialog
// then yields follows the toolkit's rules, the same on every backend. Input boxes under a
// driver are answered by it directly.
#include "toolkit/win32/win32.h"

#include <dlgs.h>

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

// The answer for the system's file dialog being shown: the name to type, or Cancel.
struct FileAnswer {
  std::u16string name;
  bool ok;
};
const FileAnswer* s_fileAnswer = nullptr;
constexpr UINT kFileGiveUpMs = 5000;  // a dialog that does not take the name is cancelled

UINT_PTR CALLBACK FileHook(HWND hook, UINT msg, WPARAM, LPARAM lp) {
  HWND dlg = GetParent(hook);
  if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lp)->code == UINT(CDN_INITDONE) && s_fileAnswer) {
    const FileAnswer& a = *s_fileAnswer;
    s_fileAnswer = nullptr;
    if (a.ok) SendMessageW(dlg, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(W(a.name)));
    const int button = a.ok ? IDOK : IDCANCEL;
    PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, button)));
    SetTimer(hook, 1, kFileGiveUpMs, nullptr);
  } else if (msg == WM_TIMER) {
    PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDCANCEL)));
  }
  return 0;
}

// The system's open or save dialog; answer null: the user at the screen answers it.
bool RunFileDialog(bool open, HWND owner, const std::u16string& filter, const std::u16string& defExt,
                   uint32_t flags, const std::u16string& initial, const FileAnswer* answer, std::u16string& chosen) {
  std::vector<wchar_t> filt;
  for (char16_t c : filter) filt.push_back(c == u'|' ? L'\0' : wchar_t(c));
  filt.push_back(L'\0');
  std::vector<wchar_t> file(32768, L'\0');
  std::copy(initial.begin(), initial.begin() + std::min<size_t>(initial.size(), file.size() - 1), file.begin());
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filter.empty() ? nullptr : filt.data();
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = DWORD(file.size());
  ofn.lpstrDefExt = defExt.empty() ? nullptr : W(defExt);
  ofn.Flags = flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
  if (answer) {
    // The name is the driver's: the dialog takes it as typed, the toolkit checks it after.
    ofn.Flags &= ~(OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
    ofn.Flags |= OFN_NOVALIDATE | OFN_ENABLEHOOK;
    ofn.lpfnHook = &FileHook;
  }
  const FileAnswer* outer = s_fileAnswer;
  s_fileAnswer = answer;
  BOOL ok = open ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
  s_fileAnswer = outer;
  if (ok) chosen = U(file.data());
  return ok;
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
    std::u16string chosen;
    if (!RunFileDialog(m_bOpenFileDialog, OwnerOf(m_pParentWnd), m_strFilter, m_strDefExt, m_dwFlags, m_strFileName,
                       nullptr, chosen))
      return IDCANCEL;
    m_strPathName = chosen;
    return IDOK;
  }
  tk::FileDialogInfo info{m_bOpenFileDialog, m_strDefExt, m_strFileName, m_strFilter, m_dwFlags};
  for (;;) {
    std::optional<std::u16string> chosen = driver->AnswerFileDialog(info);
    const FileAnswer answer{chosen.value_or(u""), chosen && !chosen->empty()};
    // The dialog's own reading of the name is not used: the toolkit's rules give the path.
    std::u16string unused;
    RunFileDialog(m_bOpenFileDialog, OwnerOf(m_pParentWnd), m_strFilter, u"", m_dwFlags, m_strFileName, &answer, unused);
    if (!answer.ok) return IDCANCEL;
    if (Choice c = TakeChoice(*chosen); c != Choice::AskAgain) return c == Choice::Taken ? IDOK : IDCANCEL;
  }
}
