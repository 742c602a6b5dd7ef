#include "apps/tavrel/stop_signals.h"

#include <signal.h>

#include <csignal>
#include <cstring>

#include "device/sim_device.h"
#include "toolkit/defs.h"

namespace cli {
namespace {
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t s_nSignal = 0;  // the first signal that came, 0: none
struct sigaction s_previous[std::size(kSignals)];

// Async-signal-safe: it only sets the flag, and only the first time.
void OnSignal(int signo) {
  if (!s_nSignal) s_nSignal = signo;
}
}  // namespace

StopSignals::StopSignals() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = &OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a read or write the signal interrupts goes on
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &s_previous[i]);
  device::SetStopRequest(&s_nSignal);
}

StopSignals::~StopSignals() {
  device::SetStopRequest(nullptr);
  // Once a stop signal came, the command is ending with 130: a later signal stays caught,
  // so that it cannot kill the process between here and its exit.
  if (s_nSignal) return;
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &s_previous[i], nullptr);
}

bool StopSignals::Caught() { return s_nSignal != 0; }

std::string StopSignals::Why() {
  switch (s_nSignal) {
    case 0: return "";
    case SIGINT: return "interrupted by SIGINT";
    case SIGTERM: return "interrupted by SIGTERM";
    case SIGHUP: return "interrupted by SIGHUP";
    default: return "interrupted";
  }
}

StopAtSignal::StopAtSignal() : m_pInner(tk::SetSessionDriver(this)) {}
StopAtSignal::~StopAtSignal() { tk::SetSessionDriver(m_pInner); }

bool StopAtSignal::Step(CWnd& top) { return !StopSignals::Caught() && m_pInner->Step(top); }

std::optional<int> StopAtSignal::AnswerMessageBox(const tk::MessageBoxInfo& box) {
  if (!StopSignals::Caught()) return m_pInner->AnswerMessageBox(box);
  switch (box.type & MB_TYPEMASK) {
    case MB_OK: return IDOK;
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDNO;
    default: return IDCANCEL;
  }
}

std::optional<std::u16string> StopAtSignal::AnswerFileDialog(const tk::FileDialogInfo& dlg) {
  if (!StopSignals::Caught()) return m_pInner->AnswerFileDialog(dlg);
  return std::nullopt;
}

std::optional<std::u16string> StopAtSignal::AnswerInputBox(const tk::InputBoxInfo& box) {
  if (!StopSignals::Caught()) return m_pInner->AnswerInputBox(box);
  return std::nullopt;
}
}  // namespace cli
