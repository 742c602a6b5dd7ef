#include "apps/tavrel/mark_driver.h"

#include "apps/tavrel/mark_watch.h"
#include "apps/tavrel/stop_signals.h"
#include "apps/tavrel/text_out.h"
#include "seam/device.h"
#include "toolkit/defs.h"
#include "toolkit/user_input.h"
#include "ui/mark_dlg.h"
#include "toolkit/utf8.h"

namespace cli {
MarkDriver::MarkDriver(Options options, MarkWatch& watch, std::function<void(const std::string&)> say)
    : m_opt(std::move(options)), m_watch(watch), m_say(std::move(say)) {}

void MarkDriver::OnModalOpened(CWnd& wnd) {
  // m_bOpened stays set after closing, so a second marking dialog is not followed. Another kind of
  // window leaves both unset and the next one is tried.
  if (m_pDlg || m_bOpened) return;
  m_pDlg = dynamic_cast<CMarkDlg*>(&wnd);
  m_bOpened = m_pDlg != nullptr;
  m_watch.Attach(m_pDlg);
}

void MarkDriver::OnModalClosed(CWnd& wnd, intptr_t) {
  if (&wnd != m_pDlg) return;
  // Detached first, so the watch does not read a dialog that is gone.
  m_watch.Attach(nullptr);
  m_pDlg = nullptr;
}

bool MarkDriver::Act(const std::string& why) {
  if (why.empty()) return true;
  m_failure = why;
  return false;
}

void MarkDriver::HandJob() {
  // The job the command read and announced is the one marked: the dialog gets it as its
  // Load shows a job read, and the file is not read a second time.
  CMarkDlg& dlg = *m_pDlg;
  dlg.m_condArray = m_watch.Job();
  dlg.RefreshCondList();
  if (dlg.m_condArray.GetSize() > 0) dlg.m_listCond.SetCurSel(0);
  dlg.m_strJobFile = m_opt.job;
  dlg.SetWindowText(m_opt.job);
}

bool MarkDriver::Step(CWnd& top) {
  if (&top != m_pDlg) return Act("an unexpected window is open: " + tk::ToUtf8(top.GetWindowText()));
  // Stopped by a signal: nothing more is started, the dialog is closed.
  if (StopSignals::Caught() && m_next != Next::Done) m_next = Next::Quit;
  switch (m_next) {
    case Next::Load:
      m_next = Next::Total;
      HandJob();
      return true;
    case Next::Total:
      m_next = Next::Mark;
      return Act(tk::user::Type(top, IDC_TOTAL_PARTS, tk::FromUtf8(std::to_string(m_opt.parts))));
    case Next::Mark: {
      ++m_nPresses;
      m_watch.BeginPress();
      const std::string why = tk::user::Click(top, IDC_MARK);
      m_watch.EndPress();
      // One-part-per-start mode marks one part a press: press again while parts are left.
      // In any other mode a press that left parts undone ended early (a device error, a
      // stop), and a user would not press again.
      const bool onePerStart = m_pDlg && m_pDlg->m_pDev && m_pDlg->m_pDev->cfg.bOnePartPerStart;
      const bool more = onePerStart && m_watch.PartsOfLastPress() > 0 && m_watch.Parts() < m_opt.parts &&
                        m_nPresses < m_opt.parts && !Refused();
      m_next = more ? Next::Mark : Next::Quit;
      return Act(why);
    }
    case Next::Quit:
      m_next = Next::Done;
      return Act(tk::user::Click(top, IDC_QUIT));
    case Next::Done:
      return Act("the dialog stayed open after Quit");
  }
  return false;
}

std::optional<int> MarkDriver::AnswerMessageBox(const tk::MessageBoxInfo& box) {
  const std::string text = TerminalText(box.text);
  const unsigned buttons = box.type & MB_TYPEMASK;
  if (buttons == MB_OK) {
    m_messages.push_back(text);
    if (m_onMessage) m_onMessage(text);
    m_say("message: " + text);
    return IDOK;
  }
  m_questions.push_back(text);
  const bool hasYes = buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
  if (StopSignals::Caught()) {
    m_say("question: " + text + " -> no (" + StopSignals::Why() + ")");
    return hasYes ? IDNO : IDCANCEL;
  }
  if (m_opt.bYes) {
    m_say("question: " + text + " -> yes");
    return hasYes ? IDYES : IDOK;
  }
  if (!m_bRefused) m_refused = text;
  m_bRefused = true;
  m_say("question: " + text + " -> no (give --yes to answer yes)");
  return hasYes ? IDNO : IDCANCEL;
}

std::optional<std::u16string> MarkDriver::AnswerFileDialog(const tk::FileDialogInfo&) {
  return std::nullopt;  // the job is handed to the dialog: a file dialog is cancelled
}

std::optional<std::u16string> MarkDriver::AnswerInputBox(const tk::InputBoxInfo& box) {
  m_say("input box: " + TerminalText(box.prompt) + " -> cancel");
  return std::nullopt;
}
}  // namespace cli
