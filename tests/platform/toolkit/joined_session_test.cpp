// Copies of the toolkit in one session, each seen from its side of the table: a copy that
// joined runs its dialogs and boxes by asking the owner's driver, and the owner's script
// acts on another copy's window only through that copy.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fixture.h"
#include "toolkit/clock.h"
#include "toolkit/message_box.h"
#include "toolkit/script.h"
#include "toolkit/shared.h"

namespace {
using namespace fixture;

// The owner of a session as a joined copy reaches it: the clock is this copy's own, the
// stack and the driver are the test's, which records every call and acts by steps.
struct Owner {
  static inline std::vector<std::string> calls;
  static inline std::vector<std::string> steps;  // the lines acted, one a step; then none
  static inline std::vector<std::pair<const TkCopy*, void*>> stack;
  static inline bool abandon = false;

  static void Enter(const TkCopy* c, void* h) { stack.push_back({c, h}); }
  static void Leave(const TkCopy*, void*) {
    stack.pop_back();
    if (stack.empty()) abandon = false;
  }
  static int Top(const TkCopy** c, void** h) {
    if (c) *c = stack.empty() ? nullptr : stack.back().first;
    if (h) *h = stack.empty() ? nullptr : stack.back().second;
    return int(stack.size());
  }
  static void Abandon() { abandon = !stack.empty(); }
  static int Abandoned() { return abandon; }
  static int HasDriver() { return 1; }
  static void Opened(const TkCopy*, void*, const char* name) { calls.push_back(std::string("open ") + name); }
  static void Closed(const TkCopy*, void*, const char* name, intptr_t r) {
    calls.push_back(std::string("close ") + name + " " + std::to_string(r));
  }
  static void Sink(void*, int kind, const char* text) { calls.push_back(std::to_string(kind) + " " + text); }
  static int Step(const TkCopy* copy, void* handle, const char*) {
    if (steps.empty()) return 0;
    const std::string line = steps.front();
    steps.erase(steps.begin());
    copy->act(handle, line.c_str(), &Sink, nullptr);
    return 1;
  }
  static int Box(const char* caption, const char* text, unsigned) {
    calls.push_back(std::string("box ") + caption + ": " + text);
    return IDNO;
  }
  static int NoFile(int, const char*, const char*, const char*, uint32_t, TkTextSink, void*) { return 0; }
  static int NoInput(const char*, const char*, int, TkTextSink, void*) { return 0; }

  static TkShared Table() {
    TkShared t = *tk::OwnSession();
    t.modal_enter = &Enter;
    t.modal_leave = &Leave;
    t.modal_top = &Top;
    t.abandon = &Abandon;
    t.abandoned = &Abandoned;
    t.has_driver = &HasDriver;
    t.modal_opened = &Opened;
    t.modal_closed = &Closed;
    t.step = &Step;
    t.message_box = &Box;
    t.file_dialog = &NoFile;
    t.input_box = &NoInput;
    return t;
  }
};

class Asking : public CDialog {
public:
  Asking() : CDialog(kDlgId) {}

protected:
  bool OnCommand(int id, int code) override {
    if (code == BN_CLICKED && id == kPush) {
      SetDlgItemText(kEdit, MessageBox(u"Save the job?", u"Tavrel", MB_YESNO) == IDNO ? u"no" : u"?");
      return true;
    }
    if (code == BN_CLICKED && id == kIconPush) throw std::runtime_error("handler failed");
    return CDialog::OnCommand(id, code);
  }
};

struct Joined {
  CResourceScope scope{&kTable};
  TkShared table = Owner::Table();
  Joined() {
    Owner::calls.clear();
    EXPECT_TRUE(tk::JoinSession(&table));
  }
  ~Joined() { tk::JoinSession(nullptr); }
};

TEST(JoinedSession, AJoinedCopysDialogIsDrivenByTheOwnersDriver) {
  Joined joined;
  Owner::steps = {"click 1010", "expect 1001 \"no\"", "expect 1001 \"yes\"", "click 4242"};
  Asking dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);  // the owner's driver had nothing more to do
  EXPECT_EQ(Owner::calls, (std::vector<std::string>{
                              "open dialog 100 \"Fixture\"",
                              "box Tavrel: Save the job?",
                              std::to_string(TK_ACT_EXPECT_FAILED) + " 1001 is \"no\", expected \"yes\"",
                              std::to_string(TK_ACT_ERROR) + " no control 4242",
                              "close dialog 100 \"Fixture\" 2",
                          }));
  EXPECT_TRUE(Owner::stack.empty());
  EXPECT_FALSE(Owner::abandon);
}

TEST(JoinedSession, AHandlersExceptionPassesOnInTheCopyThatThrewIt) {
  Joined joined;
  Owner::steps = {"click 1013"};
  Asking dlg;
  EXPECT_THROW(dlg.DoModal(), std::runtime_error);
  EXPECT_TRUE(Owner::stack.empty());
  EXPECT_EQ(Owner::calls.back(), "close dialog 100 \"Fixture\" 2");
}

// A dialog that asks to change sessions while it is open; the answer is kept.
class Switching : public CDialog {
public:
  explicit Switching(const TkShared* to) : CDialog(kDlgId), m_to(to) {}
  bool switched = true;

protected:
  bool OnInitDialog() override {
    switched = tk::JoinSession(m_to);
    return CDialog::OnInitDialog();
  }

private:
  const TkShared* m_to;
};

// The window entered one session's stack and must leave that same one.
TEST(JoinedSession, NoSessionChangeWhileACopysModalWindowIsOpen) {
  {
    Joined joined;
    Switching back(nullptr);
    EXPECT_EQ(back.DoModal(), IDCANCEL);
    EXPECT_FALSE(back.switched);
    EXPECT_TRUE(Owner::stack.empty());
    EXPECT_EQ(Owner::calls.back(), "close dialog 100 \"Fixture\" 2");  // still the owner's
  }
  Session own;
  const TkShared owner = Owner::Table();
  Switching in(&owner);
  EXPECT_EQ(in.DoModal(), IDCANCEL);
  EXPECT_FALSE(in.switched);
  EXPECT_EQ(tk::ModalDepth(), 0);
  EXPECT_TRUE(Owner::stack.empty());
  EXPECT_TRUE(tk::JoinSession(&owner));  // once it is closed
  EXPECT_TRUE(tk::JoinSession(nullptr));
}

// A copy that joined the owner's session, as the owner sees it: one modal window, whose
// lines it records and acts as a copy would.
struct OtherCopy {
  static inline std::vector<std::string> acted;
  static int64_t NextDue() { return INT64_MAX; }
  static void Pump() {}
  static unsigned Period() { return 40; }  // a timer runs in the copy
  static void Act(void*, const char* line, TkActSink sink, void* ctx) {
    acted.push_back(line);
    if (std::string(line).find("expect") == 0) sink(ctx, TK_ACT_EXPECT_FAILED, "5 is \"b\", expected \"a\"");
    if (std::string(line).find("select") == 0) sink(ctx, TK_ACT_ERROR, "list 5 has no line 9 (it has 2)");
  }
  static constexpr TkCopy kCopy = {&NextDue, &Pump, &Period, &Act};

  // The copy's modal loop for its window h: the owner's driver steps it until it is done.
  static void RunWindow() {
    const TkShared* s = tk::OwnSession();
    static int window;
    s->join(&kCopy);
    s->modal_enter(&kCopy, &window);
    s->modal_opened(&kCopy, &window, "dialog 7 \"Other\"");
    EXPECT_EQ(s->message_box("Tavrel", "Go on?", MB_OKCANCEL), IDOK);
    while (!s->abandoned()) {
      if (!s->step(&kCopy, &window, "dialog 7 \"Other\"")) s->abandon();
      s->wait(10);
    }
    s->modal_closed(&kCopy, &window, "dialog 7 \"Other\"", IDCANCEL);
    s->modal_leave(&kCopy, &window);
    s->leave(&kCopy);
  }
};

TEST(JoinedSession, TheOwnersScriptActsOnAnotherCopysWindowThroughThatCopy) {
  tk::UseVirtualClock(true);
  OtherCopy::acted.clear();
  const tk::ScriptResult r = tk::RunScript(
      "answer ok\nclick 5\nexpect 5 \"a\"\nmeanwhile text 6 \"x\"\ntick\n", [] { OtherCopy::RunWindow(); });
  tk::UseVirtualClock(false);
  EXPECT_FALSE(r.ok);  // the failed expect
  EXPECT_EQ(r.error, "line 3: expect failed: 5 is \"b\", expected \"a\"");
  EXPECT_EQ(OtherCopy::acted, (std::vector<std::string>{"click 5", "expect 5 \"a\"", " text 6 \"x\""}));
  EXPECT_EQ(r.transcript,
            "open dialog 7 \"Other\"\n"
            "message box \"Tavrel\": \"Go on?\" [ok cancel]\n"
            "> answer ok\n"
            "> click 5\n"
            "> expect 5 \"a\"\n"
            "line 3: expect failed: 5 is \"b\", expected \"a\"\n"
            "> meanwhile text 6 \"x\"\n"
            "> (now) text 6 \"x\"\n"
            "> tick\n"
            "error: the script ended while dialog 7 \"Other\" is open\n"
            "close dialog 7 \"Other\" -> cancel\n");
  EXPECT_EQ(tk::ModalDepth(), 0);

  // An error the copy gives fails the script at its line.
  const tk::ScriptResult bad = tk::RunScript("answer ok\nselect 5 9\n", [] { OtherCopy::RunWindow(); });
  EXPECT_EQ(bad.error, "line 2: list 5 has no line 9 (it has 2)");
}

// A copy that leaves with a window still on the stack takes it along: nothing of the session
// reaches the copy again once its module is gone.
TEST(JoinedSession, ALeavingCopysWindowsLeaveTheStack) {
  const TkShared* s = tk::OwnSession();
  static int windows[2];
  s->join(&OtherCopy::kCopy);
  s->modal_enter(&OtherCopy::kCopy, &windows[0]);
  s->modal_enter(&OtherCopy::kCopy, &windows[1]);
  s->abandon();
  s->leave(&OtherCopy::kCopy);
  EXPECT_EQ(tk::ModalDepth(), 0);
  EXPECT_EQ(tk::TopModalWindow().copy, nullptr);
  EXPECT_FALSE(s->abandoned());
  EXPECT_EQ(tk::ShortestTimerPeriod(), 0u);
}
}  // namespace
