/*
 * Runs the plug-in's command under a scripted user and explains how it ended. Run puts the
 * observers and the session driver in place, calls the plug-in, then takes them out again;
 * meanwhile the watch gathers counts and the driver answers the boxes. The index of the condition
 * under way is shared by the callbacks, so messages and import notes are filed under it. EndError
 * reads the finished state and the device afterwards, and ExtendTo relies on it before stretching
 * the result to more parts.
 */
#include "apps/tavrel/mark_session.h"

#include "apps/tavrel/mark_report.h"
#include "apps/tavrel/plugin_session.h"
#include "apps/tavrel/text_out.h"
#include "device/sim_device.h"
#include "device/sim_state.h"
#include "engine/port_bit.h"
#include "model/settings_file.h"
#include "seam/device.h"
#include "seam/host.h"
#include "ui/mark_dlg.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace cli {
namespace {
// Why a run that did not mark every part ended, when no device code did.
std::string EndReason(const MarkDriver& driver, CQtcDev& dev) {
  // The most direct cause wins: a refused question, then the last message shown, then the host
  // mode, and only then the device trace, read from its oldest entry.
  if (driver.Refused()) return "answered no to \"" + driver.RefusedQuestion() + "\" (give --yes to answer yes)";
  if (!driver.Messages().empty()) return driver.Messages().back();
  if (gf_GetCfg()->m_nMode == kHostModeNoMark) return "the host's configuration (mode 3) makes Mark do nothing";
  for (const device::TraceEntry& e : CQtcDevSim(dev).Trace()) {
    if (e.op == device::OpName(device::Op::CheckLaserState) && e.ret == 0) return "the laser is not ready";
    if (e.op == device::OpName(device::Op::ExecMarkCmdFile) && e.ret != 0 && !e.args.empty() && e.args[0] == "1")
      return "the mark command file cancelled the run";
  }
  return "the run did not finish";
}

// The safety output the run left active, as the dialog's message named it; "" when none is.
std::string OutputLeftOn(const MarkDriver& driver, const CQtcDev& dev) {
  const QtcCfg& cfg = dev.cfg;
  struct Output {
    int bit, invert;
    const char16_t *key, *text;
  };
  for (const Output& o : {Output{cfg.nMarkingOutBit, cfg.bMarkingOutInvert, u"MARKOUTNOTOFF",
                                 u"The marking output could not be switched off"},
                          Output{cfg.nEndPulseBit, cfg.bEndPulseInvert, u"ENDPULSENOTOFF",
                                 u"The end pulse output could not be switched off"}}) {
    // An output without a valid port bit is not configured and is skipped. The invert setting goes
    // into the test, as active may mean a low bit.
    if (!IsPortBit(o.bit) || !IsPortBitActive(dev.wOutImage, o.bit, o.invert)) continue;
    const std::string named = TerminalText(gf_Str(o.key, o.text));
    // A message that begins with this text is returned whole, so any detail the dialog put after
    // it is kept; without one the output number is given instead.
    for (const std::string& message : driver.Messages())
      if (message.rfind(named, 0) == 0) return message;
    return named + " (output " + std::to_string(o.bit) + ")";
  }
  return "";
}

// The two stop codes get their own wording; other codes take the dialog's error text with the
// number added.
std::string CodeReason(int code) {
  if (code == kQtcUserStop) return "the marking was stopped";
  if (code == kQtcStopInput) return "a stop input stopped the marking";
  return TerminalText(CMarkDlg::DeviceErrorText(code)) + " (device code " + std::to_string(code) + ")";
}
}  // namespace

// The device must exist before this runs, as the watch takes a reference to it. The watch also
// keeps a reference to conds, so the job must outlive the session. The driver refers to m_watch,
// which is therefore declared before it, and the callbacks hold this, so the session must stay
// where it was built.
MarkSession::MarkSession(const fs::path& job, const CGradCondArray& conds, int parts, bool bYes,
                         std::function<void(const MarkProgress&)> onMarked, std::function<void(const std::string&)> say)
    : m_job(job),
      m_nParts(parts),
      m_watch(*gf_GetQtcDev(), conds, std::move(onMarked)),
      m_driver({tk::FromUtf8(job.string()), parts, bYes}, m_watch, say),
      m_imports([this, say](const std::string& line) {
        m_importProblems.push_back({m_nCurrentCond, line});
        say(line);
      }) {
  m_driver.OnMessage([this](const std::string& text) { m_messageProblems.push_back({m_nCurrentCond, text}); });
}

void MarkSession::Run() {
  CQtcDevSim sim(*gf_GetQtcDev());
  sim.SetCallObserver([&](const device::TraceEntry& e) { m_watch.OnCall(e); });
  SetMarkObserver([&](const MarkEvent& e) {
    // Set before the watch handles the event, so that whatever is reported from here on is filed
    // under this condition. Counting a part sets it back to -1, which files later messages under
    // the whole job.
    if (e.kind == MarkEvent::Kind::CondBegin) m_nCurrentCond = e.cond;
    if (e.kind == MarkEvent::Kind::PartCounted) m_nCurrentCond = -1;
    m_watch.OnEvent(e);
  });
  // Failures go to ec instead of throwing. If the current folder could not be read, cwd is empty
  // and is not restored at the end.
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  fs::current_path(m_job.parent_path(), ec);
  // The dialog opens on the last job of home.par: none, so that no job is read for nothing;
  // the driver hands it the job the command read, and closing the dialog names it there.
  const std::u16string settings = SettingsFilePath(gf_GetWorkPath() + u"plug\\");
  // The settings are written as a whole, so the invert flag is read first and written back; only
  // the job name is emptied.
  WritePlugSettings(settings, u"", ReadPlugSettings(settings, u"").m_bInvertLongLat);
  tk::SessionDriver* previous = tk::SetSessionDriver(&m_driver);
  m_pluginError = RunPluginCommand();
  // The earlier driver and the folder are put back and the observers removed, since they call into
  // this session and must not fire once it is gone.
  tk::SetSessionDriver(previous);
  SetMarkObserver(nullptr);
  sim.SetCallObserver(nullptr);
  if (!cwd.empty()) fs::current_path(cwd, ec);
}

// The same number is true with nothing to do, and a smaller one is false because parts cannot be
// taken back. After a run of 4 parts, ExtendTo(100) adds 96 copies; m_nParts rises along with the
// watch's count, so EndError still finds every part marked.
bool MarkSession::ExtendTo(int parts) {
  if (parts <= m_nParts) return parts == m_nParts;
  if (!EndError().empty() || m_watch.Parts() != m_nParts || !m_watch.LastPartRepeats()) return false;
  m_watch.RepeatLastPart(parts - m_nParts);
  m_nParts = parts;
  return true;
}

std::vector<std::string> MarkSession::Messages() const {
  std::vector<std::string> messages = m_driver.Messages();
  messages.insert(messages.end(), m_imports.Lines().begin(), m_imports.Lines().end());
  return messages;
}

// Failures that kept the session from working come first, since the counts mean little then. A
// refused question is an error even when the parts were all marked.
std::string MarkSession::EndError() const {
  if (!m_pluginError.empty()) return m_pluginError;
  if (!m_driver.DialogOpened()) return "the marking dialog did not open";
  if (!m_driver.Failure().empty()) return m_driver.Failure();
  CQtcDev& dev = *gf_GetQtcDev();
  // The marking and end pulse outputs are safety signals: one left on fails the command
  // whatever it marked, and is said first.
  const std::string leftOn = OutputLeftOn(m_driver, dev);
  // With the parts done, the result is the output left on, or empty for success.
  if (!m_driver.Refused() && m_watch.Parts() >= m_nParts) return leftOn;
  if (!leftOn.empty()) return leftOn + "; " + EndedEarly(dev);
  return EndedEarly(dev);
}

std::string MarkSession::EndedEarly(CQtcDev& dev) const {
  std::string why = "ended after " + std::to_string(m_watch.Parts()) + " of " + std::to_string(m_nParts) +
                    (m_nParts == 1 ? " part: " : " parts: ");
  const int cond = m_watch.FailedCond();
  // No device code ended the run, so the reason has to be worked out from the driver, the host
  // mode and the trace.
  if (cond < 0) return why + EndReason(m_driver, dev);
  return why + CodeReason(m_watch.Outcomes()[static_cast<size_t>(cond)].code) + " at condition " +
         std::to_string(cond + 1) + ": " + TerminalText(CMarkDlg::CondListLine(m_watch.Job().ElementAt(cond)));
}
}  // namespace cli
