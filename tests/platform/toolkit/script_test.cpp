// Scripted sessions: a script acts for the user and answers every box; the transcript
// records it all, and the run fails for each reason a user could not go on.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixture.h"
#include "toolkit/clock.h"
#include "toolkit/ddx.h"
#include "toolkit/file_dialog.h"
#include "toolkit/input_box.h"
#include "toolkit/list_box.h"
#include "toolkit/message_box.h"
#include "toolkit/script.h"
#include "toolkit/utf8.h"

namespace {
using namespace fixture;

// The fixture dialog with handlers that open what a script has to answer.
class Main : public CDialog {
public:
  Main() : CDialog(kDlgId) {}
  // Stays empty unless the file dialog ends in OK, which is how RunMain's caller tells that
  // nothing was chosen.
  std::u16string m_strPath;
  int m_nTicks = 0;
  CListBox m_list;

protected:
  // Ties m_list to the list control of the window; until this has run, m_list has no control to
  // fill.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kList, m_list); }
  bool OnInitDialog() override {
    // Has to come before the AddString calls, since the base call leads to the data exchange that
    // attaches m_list.
    CDialog::OnInitDialog();
    m_list.AddString(u"first");
    m_list.AddString(u"second");
    SetTimer(1, 100);
    return true;
  }
  // Builds the number from one digit, so it holds for counts 1 to 9: the third tick gives '0' + 3,
  // "tick 3".
  void OnTimer(uintptr_t) override { SetDlgItemText(kEdit, std::u16string(u"tick ") + char16_t(u'0' + ++m_nTicks)); }
  // Each handled click returns true once its box or dialog has closed, so the script must answer
  // everything the click opened before its next line reaches this dialog again. Other commands, OK
  // and Cancel among them, go to CDialog.
  bool OnCommand(int id, int code) override {
    if (code == BN_CLICKED && id == kPush) {
      if (MessageBox(u"Save the job?", u"Tavrel", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        CFileDialog dlg(false, u"tavrel", u"job", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, u"Jobs (*.tavrel)|*.tavrel||", this);
        if (dlg.DoModal() == IDOK) m_strPath = dlg.GetPathName();
      }
      return true;
    }
    if (code == BN_CLICKED && id == kIconPush) {
      CDialog inner(kOtherDlgId, this);
      inner.DoModal();
      return true;
    }
    if (code == BN_CLICKED && id == kCheck) {
      // Without a result from the box the edit keeps its text.
      if (auto pw = tk::InputBox(this, u"Password", u"Enter the password", true)) SetDlgItemText(kEdit, *pw);
      return true;
    }
    return CDialog::OnCommand(id, code);
  }
};

// What a run leaves behind once its dialog is gone; code is set only when DoModal returns, and is
// 0 until then.
struct Outcome {
  tk::ScriptResult result;
  intptr_t code = 0;
  std::u16string path;
};

// Runs one script against a new Main, so no control state passes from one run to the next. The
// virtual clock is on before the dialog starts its timer and is turned off again afterwards, and
// the path is copied while dlg still exists.
Outcome RunMain(const std::string& script) {
  CResourceScope scope(&kTable);
  tk::UseVirtualClock(true);
  Outcome run;
  Main dlg;
  run.result = tk::RunScript(script, [&] { run.code = dlg.DoModal(); });
  run.path = dlg.m_strPath;
  tk::UseVirtualClock(false);
  return run;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Script, PassingSessionWithBoxesNestedDialogAndTimer) {
  // Lines act on the innermost window: after "click 1013" the id 1001 means the edit of the nested
  // dialog, and after ENTER closes that one it means the edit of Main again. List lines count from
  // 0, so "select 1007 1" picks "second". The raw string is broken once to splice in the folder
  // for the screenshot.
  Outcome run = RunMain(R"(# a whole session
select 1007 1
expect 1007 "second"
text 1002 "two\nlines \"quoted\""
expect 1002 "two\nlines \"quoted\""
tick 3
expect 1001 "tick 3"
click 1010
answer yes
file "out/saved"
click 1013
text 1001 "inner"
key ENTER
click 1004
password "secret"
expect 1001 "secret"
expect-state 1006 unchecked
expect-state 1011 hidden
expect-state 1012 disabled
dump
screenshot )" + testing::TempDir() + R"(session.ppm
key ESC
)");
  EXPECT_TRUE(run.result.ok) << run.result.error << "\n" << run.result.transcript;
  // The script's last line, ESC, ends the outer dialog, hence IDCANCEL although every step passed.
  EXPECT_EQ(run.code, IDCANCEL);
  // The default extension is added, and a relative name is taken in the current folder.
  EXPECT_EQ(run.path, (std::filesystem::current_path() / "out" / "saved.tavrel").lexically_normal().u16string());
  const std::string& t = run.result.transcript;
  EXPECT_TRUE(Has(t, "open dialog 100 \"Fixture\"\n")) << t;
  EXPECT_TRUE(Has(t, "message box \"Tavrel\": \"Save the job?\" [yes no, question]\n> answer yes\n")) << t;
  EXPECT_TRUE(Has(t, "save file dialog \"Jobs (*.tavrel)|*.tavrel||\"\n> file \"out/saved\"\n")) << t;
  // One unbroken fragment, so it also proves that nothing else was recorded between the opening
  // and the closing of the nested dialog.
  EXPECT_TRUE(Has(t, "open dialog 101 \"Other\"\n> text 1001 \"inner\"\n> key ENTER\nclose dialog 101 \"Other\" -> ok\n")) << t;
  EXPECT_TRUE(Has(t, "input box \"Password\": \"Enter the password\"\n> password (typed)\n")) << t;
  EXPECT_FALSE(Has(t, "password \"secret\"")) << t;  // a masked answer stays out of the transcript
  EXPECT_TRUE(Has(t, "  check 1004 \"&Check\"")) << t;
  EXPECT_TRUE(Has(t, "close dialog 100 \"Fixture\" -> cancel\n")) << t;
  FILE* shot = std::fopen((testing::TempDir() + "session.ppm").c_str(), "rb");
  ASSERT_NE(shot, nullptr);
  char magic[3] = {};
  // Reads two bytes into three zeroed ones, so magic stays terminated for the comparison with
  // "P6", the mark of a binary PPM.
  EXPECT_EQ(std::fread(magic, 1, 2, shot), 2u);
  std::fclose(shot);
  EXPECT_STREQ(magic, "P6");
}

TEST(Script, FailuresNameTheirReason) {
  // The error is compared whole. It begins with the line at fault, except where the script ran out
  // with a window still open and no line can be blamed.
  struct Case {
    const char* name;
    const char* script;
    const char* error;
  } cases[] = {
      {"failed expect", "expect 1001 \"x\"\nkey ESC\n", "line 1: expect failed: 1001 is \"\", expected \"x\""},
      {"unknown id", "click 4242\n", "line 1: no control 4242"},
      {"hidden control", "click 1011\n", "line 1: control 1011 is hidden"},
      {"disabled control", "click 1012\n", "line 1: control 1012 is disabled"},
      {"unanswered box", "click 1010\nclick 1001\n",
       "line 2: message box \"Tavrel\": \"Save the job?\" is not answered (this line is not \"answer\")"},
      {"box at the end", "click 1010\n", "message box \"Tavrel\": \"Save the job?\" is not answered: the script ended"},
      {"answer the box has not", "click 1010\nanswer ok\n", "line 2: the box has no button ok"},
      {"dialog left open", "select 1007 0\n", "the script ended while dialog 100 \"Fixture\" is open"},
      {"nested dialog left open", "click 1013\n", "the script ended while dialog 101 \"Other\" is open"},
      {"no line", "select 1007 5\n", "line 1: list 1007 has no line 5 (it has 2)"},
      {"unknown key", "key ctrl+F13\n", "line 1: unknown key ctrl+F13"},
      {"too many ticks", "tick 100001\n", "line 1: tick takes 1 to 100000 periods"},
      {"bad escape", "text 1001 \"a\\qb\"\n", "line 1: unknown escape \\q"},
      {"unterminated", "text 1001 \"ab\n", "line 1: unterminated quote"},
      {"answer with no box", "answer ok\n", "line 1: no box is open for \"answer\""},
      {"screenshot nowhere", "screenshot no/such/dir/a.png\n", "line 1: cannot write \"no/such/dir/a.png\""},
      {"lines after the end", "key ESC\nclick 1\n", "line 2: no window is open for this line"},
  };
  for (const Case& c : cases) {
    Outcome run = RunMain(c.script);
    EXPECT_FALSE(run.result.ok) << c.name;
    EXPECT_EQ(run.result.error, c.error) << c.name << "\n" << run.result.transcript;
    // A failed script must still close every dialog it left open, or the next case would start
    // inside it.
    EXPECT_EQ(tk::ModalDepth(), 0) << c.name;
  }
  // An unknown verb is named, with the verbs there are: the toolkit's, then those added.
  const std::string unknown = RunMain("wave 1\n").result.error;
  // Finding the text at position 0 makes this a prefix check, which leaves room for added verbs
  // after "screenshot".
  EXPECT_EQ(0u, unknown.find("line 1: unknown verb \"wave\"; the verbs are: click, dblclick, select, hover, text, tab, key, "
                             "tick, meanwhile, answer, file, password, expect, expect-state, expect-fit, dump, screenshot"))
      << unknown;
}

TEST(Script, EveryFailedExpectIsReported) {
  // Both expectations are wrong on purpose: the edit starts empty and the check box unchecked.
  // Unlike the other failures, a failed expect lets the following lines run, so ESC still closes
  // the dialog.
  Outcome run = RunMain("expect 1001 \"a\"\nexpect-state 1004 checked\nkey ESC\n");
  EXPECT_FALSE(run.result.ok);
  EXPECT_TRUE(Has(run.result.transcript, "line 1: expect failed"));
  EXPECT_TRUE(Has(run.result.transcript, "line 2: expect failed: 1004 is unchecked, expected checked"));
  EXPECT_EQ(run.code, IDCANCEL);  // the session went on to its end
}

TEST(Script, OverwritePromptIsAnsweredToo) {
  std::string dir = testing::TempDir();
  std::string existing = dir + "exists.tavrel";
  // An empty file is enough, as only its existence brings up the prompt.
  FILE* f = std::fopen(existing.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  std::string quoted = "\"";
  // A script reads a backslash as the start of an escape, so each one in the path is doubled: a\b
  // is written a\\b.
  for (char c : dir + "exists") quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
  quoted += "\"";
  // The first yes agrees to save. The name gets its extension and meets the existing file, no
  // returns to the file dialog, and the same name is then given again and confirmed with the last
  // yes.
  Outcome run = RunMain("click 1010\nanswer yes\nfile " + quoted + "\nanswer no\nfile " + quoted + "\nanswer yes\nkey ESC\n");
  EXPECT_TRUE(run.result.ok) << run.result.error << "\n" << run.result.transcript;
  EXPECT_EQ(run.path, tk::FromUtf8(existing));
  EXPECT_TRUE(Has(run.result.transcript, "message box \"Confirm Save As\": \"exists.tavrel already exists.\\nDo you want to replace it?\" [yes no, warning]"))
      << run.result.transcript;
  std::remove(existing.c_str());
}

TEST(Script, RegisteredVerbsRunWhereverTheyAppear) {
  std::vector<std::string> seen;
  // The handler's return value decides the line: an empty string passes, and other text becomes
  // the error. It holds seen by reference, so probe lines belong only in scripts run within this
  // test.
  tk::RegisterScriptVerb("probe", [&](const std::vector<std::string>& args) -> std::string {
    seen.insert(seen.end(), args.begin(), args.end());
    return args.empty() ? "probe needs an argument" : "";
  });
  // The second probe comes while the message box is open and runs without counting as its answer;
  // "answer no" then closes the box without a file dialog.
  Outcome run = RunMain("probe 3 \"a b\"\nclick 1010\nprobe 4\nanswer no\nkey ESC\n");
  EXPECT_TRUE(run.result.ok) << run.result.error;
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "a b", "4"}));
  run = RunMain("probe\n");
  // The script runner puts the line number in front of the handler's own text.
  EXPECT_EQ(run.result.error, "line 1: probe needs an argument");
}

TEST(FileDialog, FilterPairsAndNames) {
  // FilterPairs needs no open dialog; it works from the filter given to the constructor.
  CFileDialog ok(true, nullptr, nullptr, 0, u"Jobs (*.tavrel)|*.tavrel|All files|*.*||");
  EXPECT_EQ(ok.FilterPairs(), (std::vector<std::pair<std::u16string, std::u16string>>{
                                  {u"Jobs (*.tavrel)", u"*.tavrel"}, {u"All files", u"*.*"}}));
  // In turn: a single bar at the end, a name without a pattern, a name left over after a complete
  // pair, and no filter. The third shows that one bad entry voids the whole filter, not just
  // itself.
  for (const char16_t* bad : {u"Jobs|*.tavrel|", u"Jobs||", u"Jobs|*.a|Odd||", u""})
    EXPECT_TRUE(CFileDialog(true, nullptr, nullptr, 0, bad).FilterPairs().empty()) << tk::ToUtf8(bad);
}
}  // namespace
