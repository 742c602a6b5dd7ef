// What a file dialog yields for the names a user chooses: the default extension, the
// questions about a missing file to open and an existing one to replace, and the answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/file_dialog.h"
#include "toolkit/session.h"
#include "toolkit/utf8.h"

namespace {
// Chooses the queued names in turn and presses the queued box buttons; records each box.
class Answers : public tk::SessionDriver {
public:
  // The front entry answers the next dialog. A queued nullopt is a cancel, and an empty queue
  // gives the same answer, so a dialog that asks once too often ends as cancelled instead of
  // waiting.
  std::deque<std::optional<std::u16string>> names;
  std::deque<int> buttons;
  std::vector<std::u16string> boxes;

  void OnModalOpened(CWnd&) override {}
  void OnModalClosed(CWnd&, intptr_t) override {}
  bool Step(CWnd&) override { return false; }
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo& box) override {
    // Noted before the button queue is looked at, so a box that nobody answers is still in the
    // list.
    boxes.push_back(box.caption + u": " + box.text);
    if (buttons.empty()) return std::nullopt;
    int b = buttons.front();
    buttons.pop_front();
    return b;
  }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo&) override {
    if (names.empty()) return std::nullopt;
    std::optional<std::u16string> n = names.front();
    names.pop_front();
    return n;
  }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo&) override { return std::nullopt; }
};

TEST(FileDialog, ChosenNamesFollowTheRules) {
  const std::u16string dir = tk::FromUtf8(testing::TempDir());
  const std::u16string existing = dir + u"there.tavrel";
  // Only the file's presence on disk matters to the cases, so it is left empty.
  FILE* f = std::fopen(tk::ToUtf8(existing).c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // The test never makes this file; one left in the temporary folder under that name would break
  // the cases that expect the "not found" box.
  const std::u16string missing = dir + u"gone.tavrel";
  // Both texts have the "caption: text" form that Answers records. This one names the full path,
  // the next only the file name.
  const std::u16string notFound = u"Open: " + missing + u"\nFile not found.\nCheck the file name and try again.";
  const std::u16string replace = u"Confirm Save As: there.tavrel already exists.\nDo you want to replace it?";

  // One row holds the answers to queue, then what must come out. In "missing file, asked again"
  // the first name raises notFound, IDOK dismisses it, the second name is taken, and the result is
  // IDOK with the path of there.tavrel.
  struct Case {
    const char* name;
    bool open;
    uint32_t flags;
    std::vector<std::optional<std::u16string>> names;
    std::vector<int> buttons;
    intptr_t result;
    std::u16string path;
    std::vector<std::u16string> boxes;
  };
  const Case cases[] = {
      {"default extension added", false, 0, {dir + u"job"}, {}, IDOK, dir + u"job.tavrel", {}},
      {"own extension kept", false, 0, {dir + u"job.txt"}, {}, IDOK, dir + u"job.txt", {}},
      {"dialog cancelled", false, 0, {std::nullopt}, {}, IDCANCEL, u"", {}},
      {"empty name", false, 0, {std::u16string()}, {}, IDCANCEL, u"", {}},
      {"folder without a name", false, 0, {dir}, {}, IDCANCEL, u"", {}},
      {"missing file opened without the check", true, 0, {missing}, {}, IDOK, missing, {}},
      {"missing file, asked again", true, OFN_FILEMUSTEXIST, {missing, existing}, {IDOK}, IDOK, existing, {notFound}},
      {"missing file, box unanswered", true, OFN_FILEMUSTEXIST, {missing}, {}, IDCANCEL, u"", {notFound}},
      {"existing file opened", true, OFN_FILEMUSTEXIST, {dir + u"there"}, {}, IDOK, existing, {}},
      {"replace: yes", false, OFN_OVERWRITEPROMPT, {existing}, {IDYES}, IDOK, existing, {replace}},
      {"replace: no, another name", false, OFN_OVERWRITEPROMPT, {existing, dir + u"new"}, {IDNO}, IDOK,
       dir + u"new.tavrel", {replace}},
      {"replace: box unanswered", false, OFN_OVERWRITEPROMPT, {existing}, {}, IDCANCEL, u"", {replace}},
      {"replaced without the prompt", false, 0, {existing}, {}, IDOK, existing, {}},
  };
  for (const Case& c : cases) {
    Answers answers;
    // The rows are const and the driver pops its queues as it answers, so each case works on
    // copies.
    answers.names.assign(c.names.begin(), c.names.end());
    answers.buttons.assign(c.buttons.begin(), c.buttons.end());
    tk::SessionDriver* prev = tk::SetSessionDriver(&answers);
    // The default extension is given without a dot: "job" comes back as "job.tavrel", while
    // "job.txt" keeps its own.
    CFileDialog dlg(c.open, u"tavrel", nullptr, c.flags, u"Jobs|*.tavrel||");
    intptr_t result = dlg.DoModal();
    // Put back before the checks, since answers dies at the end of this pass and must not stay
    // installed.
    tk::SetSessionDriver(prev);
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(tk::ToUtf8(dlg.GetPathName()), tk::ToUtf8(c.path)) << c.name;
    EXPECT_EQ(answers.boxes, c.boxes) << c.name;
    // A name left over means the dialog stopped asking too early.
    EXPECT_TRUE(answers.names.empty()) << c.name;
  }
  std::remove(tk::ToUtf8(existing).c_str());
}
}  // namespace
