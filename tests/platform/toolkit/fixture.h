#pragma once
// A small dialog of every control kind, in its own resource context, and a session driver
// that a test programs with plain functions.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/dialog.h"
#include "toolkit/dialog_template.h"
#include "toolkit/icon.h"
#include "toolkit/resources.h"
#include "toolkit/session.h"

namespace fixture {
enum : int {
  kDlgId = 100,
  kOtherDlgId = 101,
  kPageAId = 110,
  kPageBId = 111,
  kEdit = 1001,
  kMultiEdit = 1002,
  kReadOnlyEdit = 1003,
  kCheck = 1004,
  kTriCheck = 1005,
  kPlainCheck = 1006,
  kList = 1007,
  kDrop = 1008,
  kOwnerDrop = 1009,
  kPush = 1010,
  kHiddenPush = 1011,
  kDisabledPush = 1012,
  kIconPush = 1013,
  kRadio1 = 1014,
  kRadio2 = 1015,
  kStatic = 1016,
  kIconId = 500,
};

extern const DialogTemplate kDialog;
extern const DialogTemplate kOther;
extern const DialogTemplate kPageA;
extern const DialogTemplate kPageB;
extern const IconResource kIcon;
extern const ResourceTable kTable;

// A driver whose answers are functions; unset ones act as a user who does nothing.
struct Driver : tk::SessionDriver {
  std::function<bool(CWnd&)> step;
  std::function<std::optional<int>(const tk::MessageBoxInfo&)> box;
  std::function<std::optional<std::u16string>(const tk::FileDialogInfo&)> file;
  std::vector<std::string> events;

  void OnModalOpened(CWnd& w) override { events.push_back("open " + Name(w)); }
  void OnModalClosed(CWnd& w, intptr_t r) override { events.push_back("close " + Name(w) + " " + std::to_string(r)); }
  bool Step(CWnd& w) override { return step && step(w); }
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo& b) override {
    return box ? box(b) : std::nullopt;
  }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo& f) override {
    return file ? file(f) : std::nullopt;
  }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo&) override { return std::nullopt; }
  static std::string Name(CWnd& w);
};

// Installs a driver and the fixture's resources for a test's life.
struct Session {
  Driver driver;
  tk::SessionDriver* prev;
  CResourceScope scope{&kTable};
  Session() : prev(tk::SetSessionDriver(&driver)) {}
  ~Session() { tk::SetSessionDriver(prev); }
};
}  // namespace fixture
