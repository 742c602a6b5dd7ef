#pragma once
// The user of `tavrel mark`: in the marking dialog, the job the command read shown as Load
// shows one, the total typed in, Mark pressed (again while one-part-per-start mode leaves
// parts to do), then Quit. Message boxes are read and answered as a user would; a question
// is answered yes only when that was asked for (--yes), else the command is refused.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/session.h"

class CMarkDlg;

namespace cli {
class MarkWatch;

class MarkDriver : public tk::SessionDriver {
 public:
  struct Options {
    std::u16string job;  // full path
    int parts = 1;
    bool bYes = false;
  };
  // say gets each line worth showing the user (boxes and their answers).
  MarkDriver(Options options, MarkWatch& watch, std::function<void(const std::string&)> say);

  void OnModalOpened(CWnd& wnd) override;
  void OnModalClosed(CWnd& wnd, intptr_t result) override;
  bool Step(CWnd& top) override;
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo& box) override;
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo& dlg) override;
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo& box) override;

  bool DialogOpened() const { return m_bOpened; }
  bool Refused() const { return m_bRefused; }
  // The question answered no, when one was.
  const std::string& RefusedQuestion() const { return m_refused; }
  // What stopped the session early (empty when it went to its end).
  const std::string& Failure() const { return m_failure; }
  // The messages shown (boxes with only an OK button), in order.
  const std::vector<std::string>& Messages() const { return m_messages; }
  // The questions asked (boxes with a choice), in order.
  const std::vector<std::string>& Questions() const { return m_questions; }
  // fn gets the text of each message as it is shown.
  void OnMessage(std::function<void(const std::string&)> fn) { m_onMessage = std::move(fn); }

 private:
  enum class Next { Load, Total, Mark, Quit, Done };
  bool Act(const std::string& why);
  void HandJob();

  Options m_opt;
  MarkWatch& m_watch;
  std::function<void(const std::string&)> m_say;
  CMarkDlg* m_pDlg = nullptr;
  bool m_bOpened = false;
  Next m_next = Next::Load;
  int m_nPresses = 0;
  bool m_bRefused = false;
  std::string m_refused;
  std::string m_failure;
  std::vector<std::string> m_messages;
  std::vector<std::string> m_questions;
  std::function<void(const std::string&)> m_onMessage;
};
}  // namespace cli
