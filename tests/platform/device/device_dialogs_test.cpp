// The device library's password and start dialogs, answered by a session driver.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plugin/device.h"
#include "toolkit/defs.h"
#include "toolkit/session.h"

namespace {
// Answers every box from its fields and remembers what it was shown.
class Answers : public tk::SessionDriver {
public:
  std::optional<int> button;
  std::optional<std::u16string> typed;
  tk::MessageBoxInfo box{};
  tk::InputBoxInfo input{};

  void OnModalOpened(CWnd&) override {}
  void OnModalClosed(CWnd&, intptr_t) override {}
  bool Step(CWnd&) override { return false; }
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo& b) override {
    box = b;
    return button;
  }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo&) override {
    return std::nullopt;
  }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo& b) override {
    input = b;
    return typed;
  }
};

class DialogsTest : public testing::Test {
protected:
  void SetUp() override { m_pOld = tk::SetSessionDriver(&answers); }
  void TearDown() override { tk::SetSessionDriver(m_pOld); }
  Answers answers;
  tk::SessionDriver* m_pOld = nullptr;
};

TEST_F(DialogsTest, StartDialogAsksTheQuestion) {
  answers.button = IDOK;
  EXPECT_EQ(gf_StartMarkDlg(u"Prompt", u"Is Realy start marking?"), 1);
  EXPECT_EQ(answers.box.caption, u"Prompt");
  EXPECT_EQ(answers.box.text, u"Is Realy start marking?");
  EXPECT_EQ(answers.box.type & MB_TYPEMASK, MB_OKCANCEL);
  for (std::optional<int> no : {std::optional<int>(IDCANCEL), std::optional<int>()}) {
    answers.button = no;
    EXPECT_EQ(gf_StartMarkDlg(u"Prompt", u"?"), 2);
  }
}

TEST_F(DialogsTest, PasswordEntryIsMaskedAndReportsCancel) {
  std::u16string text = u"before";
  answers.typed = u"abc";
  EXPECT_EQ(gf_DlgInputPassword(text), 1);
  EXPECT_EQ(text, u"abc");
  EXPECT_TRUE(answers.input.bMasked);
  answers.typed.reset();
  text = u"before";
  EXPECT_EQ(gf_DlgInputPassword(text), 0);
  EXPECT_EQ(text, u"before");
}
}  // namespace
