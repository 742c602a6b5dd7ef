// Message boxes, file dialogs and input boxes of the headless backend: the session driver
// answers them.
#include "toolkit/backend.h"
#include "toolkit/file_dialog.h"
#include "toolkit/input_box.h"
#include "toolkit/message_box.h"
#include "toolkit/session.h"
#include "toolkit/utf8.h"

namespace tk {
// Without a driver the box is reported and the answer is 0, which is none of the button ids.
// Callers must be ready for it: CFileDialog::TakeChoice, for one, treats it as cancelled.
int MessageBox(CWnd* pOwner, std::u16string_view text, const char16_t* caption, unsigned type) {
  MessageBoxInfo box{pOwner, std::u16string(text), caption ? std::u16string(caption) : DefaultCaption(), type};
  SessionDriver* driver = CurrentSessionDriver();
  if (!driver) {
    backend::ReportError("message box \"" + ToUtf8(box.caption) + "\": \"" + ToUtf8(box.text) +
                         "\" is not answered: no one is there to answer it");
    return 0;
  }
  // 0, as Win32 gives when a box cannot be shown; the driver reports why.
  return driver->AnswerMessageBox(box).value_or(0);
}

// An empty optional means that there was no answer, which differs from an empty string typed in.
// The owner is not used here.
std::optional<std::u16string> InputBox(CWnd*, std::u16string_view caption, std::u16string_view prompt,
                                       bool bMasked) {
  InputBoxInfo box{std::u16string(caption), std::u16string(prompt), bMasked};
  SessionDriver* driver = CurrentSessionDriver();
  if (!driver) {
    backend::ReportError("input box \"" + ToUtf8(box.caption) + "\" is not answered: no one is there to answer it");
    return std::nullopt;
  }
  return driver->AnswerInputBox(box);
}
}  // namespace tk

intptr_t CFileDialog::DoModal() {
  // Filled once before the loop, so a driver that is asked again sees the same initial name and
  // filter as the first time.
  tk::FileDialogInfo info{m_bOpenFileDialog, m_strDefExt, m_strFileName, m_strFilter, m_dwFlags};
  tk::SessionDriver* driver = tk::CurrentSessionDriver();
  if (!driver) {
    tk::backend::ReportError(std::string(m_bOpenFileDialog ? "open" : "save") +
                             " file dialog is not answered: no one is there to answer it");
    return IDCANCEL;
  }
  for (;;) {
    // Asks until TakeChoice accepts or cancels. A driver that picks an existing file and answers
    // IDNO to the overwrite question comes round to this line again.
    std::optional<std::u16string> chosen = driver->AnswerFileDialog(info);
    if (!chosen || chosen->empty()) return IDCANCEL;
    if (Choice c = TakeChoice(*chosen); c != Choice::AskAgain) return c == Choice::Taken ? IDOK : IDCANCEL;
  }
}
