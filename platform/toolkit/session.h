#pragma once
// The user's side of a session: who answers modal dialogs, message boxes, file dialogs and
// input boxes. The script runner (toolkit/script.h) is one; a test may install its own.
// Without a driver a modal dialog cannot run (DoModal gives -1) and a box is unanswered:
// both are reported on the error stream, naming the box.

#include <cstdint>
#include <optional>
#include <string>

class CWnd;
struct TkCopy;

namespace tk {

// A modal window as the session's driver reaches it: by its handle and the copy of the
// toolkit that made it (toolkit/shared.h), named as a transcript shows it.
struct ModalWindow {
  const TkCopy* copy;
  void* handle;
  std::string name;
};

struct MessageBoxInfo {
  CWnd* pOwner;
  std::u16string text;
  std::u16string caption;
  unsigned type;  // MB_OK... | MB_ICON...
};

struct FileDialogInfo {
  bool bOpen;
  std::u16string defExt;
  std::u16string fileName;
  std::u16string filter;
  uint32_t flags;
};

struct InputBoxInfo {
  std::u16string caption;
  std::u16string prompt;
  bool bMasked;
};

class SessionDriver {
public:
  virtual ~SessionDriver() = default;
  // A modal window (a CDialog or a CPropertySheet) opened, or closed with result.
  virtual void OnModalOpened(CWnd& wnd) = 0;
  virtual void OnModalClosed(CWnd& wnd, intptr_t result) = 0;
  // One user action on the top-most modal window wnd. false: the user has nothing more to
  // do, and the backend ends every open modal window with IDCANCEL.
  virtual bool Step(CWnd& wnd) = 0;
  // The button pressed (IDOK, IDYES...); nothing when the box is not answered.
  virtual std::optional<int> AnswerMessageBox(const MessageBoxInfo& box) = 0;
  // The chosen path; nothing for Cancel.
  virtual std::optional<std::u16string> AnswerFileDialog(const FileDialogInfo& dlg) = 0;
  virtual std::optional<std::u16string> AnswerInputBox(const InputBoxInfo& box) = 0;
  // The same for a modal window of another copy of the toolkit that joined this copy's
  // session. A driver that acts only on its own copy's windows lets them end.
  virtual void OnJoinedOpened(const ModalWindow&) {}
  virtual void OnJoinedClosed(const ModalWindow&, intptr_t) {}
  virtual bool StepJoined(const ModalWindow&) { return false; }
};

// Installs driver (null: none); -> the previous one.
SessionDriver* SetSessionDriver(SessionDriver* driver);
// The driver installed in this copy; else, in a copy that joined another's session, one that
// asks that session's driver, while it has one.
SessionDriver* CurrentSessionDriver();

// The open modal windows of the session, whichever copy made them.
int ModalDepth();
CWnd* TopModal();  // null when none is open, or the top-most one is another copy's
// The top-most one with its copy (copy null when none is open); its name is left empty.
ModalWindow TopModalWindow();

}  // namespace tk
