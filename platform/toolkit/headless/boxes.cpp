// Message boxes, file dialogs and input boxes of the headless backend: the session driver
// answers them.
#include <filesystem>
#include <system_error>

#include "toolkit/backend.h"
#include "toolkit/file_dialog.h"
#include "toolkit/input_box.h"
#include "toolkit/message_box.h"
#include "toolkit/session.h"
#include "toolkit/utf8.h"

namespace {
bool FileExists(const std::u16string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(path), ec);
}
}  // namespace

namespace tk {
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
  tk::FileDialogInfo info{m_bOpenFileDialog, m_strDefExt, m_strFileName, m_strFilter, m_dwFlags};
  tk::SessionDriver* driver = tk::CurrentSessionDriver();
  if (!driver) {
    tk::backend::ReportError(std::string(m_bOpenFileDialog ? "open" : "save") +
                             " file dialog is not answered: no one is there to answer it");
    return IDCANCEL;
  }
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
