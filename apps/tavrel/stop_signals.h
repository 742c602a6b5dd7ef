#pragma once
// SIGINT, SIGTERM and SIGHUP as the user's stop of `mark` and `run`. While a StopSignals
// lives, each of them only sets a flag: the simulated device's marking waits see it as the
// user's stop (device code 100), so the run ends through the Mark command's safe end
// (outputs off, end pulse, mutex released) and the command still writes what it did. A
// second signal is ignored the same way: the first is being acted on already.

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/session.h"

namespace cli {
// The exit status of a command that a signal stopped.
constexpr int kExitInterrupted = 130;

class StopSignals {
 public:
  StopSignals();   // catches the three signals, the device watching the flag
  ~StopSignals();  // their handling as it was before, unless one came: then they stay caught until exit
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Whether one of them came since the first StopSignals was made.
  static bool Caught();
  // "interrupted by SIGINT" (the first signal that came); "" when none did.
  static std::string Why();
};

// While it lives it stands in front of the session driver that was current (a script's):
// everything goes to that one until a signal came; from then on no window is acted in
// (the backend closes it), and every box and dialog is answered no or cancel.
class StopAtSignal : public tk::SessionDriver {
 public:
  StopAtSignal();
  ~StopAtSignal() override;
  StopAtSignal(const StopAtSignal&) = delete;
  StopAtSignal& operator=(const StopAtSignal&) = delete;

  void OnModalOpened(CWnd& wnd) override { m_pInner->OnModalOpened(wnd); }
  void OnModalClosed(CWnd& wnd, intptr_t result) override { m_pInner->OnModalClosed(wnd, result); }
  bool Step(CWnd& top) override;
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo& box) override;
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo& dlg) override;
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo& box) override;

 private:
  tk::SessionDriver* m_pInner;
};
}  // namespace cli
