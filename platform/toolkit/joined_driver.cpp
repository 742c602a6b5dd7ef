// The driver of a copy that joined another's session: this copy's modal windows and boxes go
// to the session's driver as handles and texts, and come back as numbers and texts. A line
// that the owner hands back to act on one of this copy's windows runs meanwhile (copy.cpp);
// what a handler threw then passes on here, in this copy's frames.
#include "toolkit/joined_driver.h"

#include <string>

#include "toolkit/own_session.h"
#include "toolkit/script_verbs.h"
#include "toolkit/utf8.h"
#include "toolkit/wnd.h"

namespace tk {
namespace {
void Keep(void* ctx, const char* text) { *static_cast<std::string*>(ctx) = text; }

std::optional<std::u16string> Given(int answered, const std::string& text) {
  if (!answered) return std::nullopt;
  return FromUtf8(text);
}

class Asking : public SessionDriver {
public:
  void OnModalOpened(CWnd& wnd) override {
    copy::Session().modal_opened(copy::Self(), wnd.m_hWnd, script::WindowName(wnd).c_str());
  }

  void OnModalClosed(CWnd& wnd, intptr_t result) override {
    copy::Session().modal_closed(copy::Self(), wnd.m_hWnd, script::WindowName(wnd).c_str(), result);
  }

  bool Step(CWnd& wnd) override {
    const int more = copy::Session().step(copy::Self(), wnd.m_hWnd, script::WindowName(wnd).c_str());
    copy::RethrowHeld();
    return more != 0;
  }

  std::optional<int> AnswerMessageBox(const MessageBoxInfo& box) override {
    const int r = copy::Session().message_box(ToUtf8(box.caption).c_str(), ToUtf8(box.text).c_str(), box.type);
    if (!r) return std::nullopt;
    return r;
  }

  std::optional<std::u16string> AnswerFileDialog(const FileDialogInfo& dlg) override {
    std::string path;
    const int r = copy::Session().file_dialog(dlg.bOpen, ToUtf8(dlg.defExt).c_str(), ToUtf8(dlg.fileName).c_str(),
                                              ToUtf8(dlg.filter).c_str(), dlg.flags, &Keep, &path);
    return Given(r, path);
  }

  std::optional<std::u16string> AnswerInputBox(const InputBoxInfo& box) override {
    std::string text;
    const int r = copy::Session().input_box(ToUtf8(box.caption).c_str(), ToUtf8(box.prompt).c_str(), box.bMasked,
                                            &Keep, &text);
    return Given(r, text);
  }
};
}  // namespace

SessionDriver& JoinedDriver() {
  static Asking s_asking;
  return s_asking;
}
}  // namespace tk
