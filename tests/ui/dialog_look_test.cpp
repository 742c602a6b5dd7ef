// The host shell's sessions that hold how the dialogs look, on the native headless backend:
// every text of every dialog against its control's rectangle in the dialogs' font, in
// English (the defaults) and in German (the shipped language file), by the session of the
// gallery pictures run without its pictures; the editor's first focus.

#include "tests/ui/mark_dlg_fixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "toolkit/script.h"

namespace {
// A session script of the host shell's, its screenshots left out.
std::string Session(const std::string& name) {
  std::ifstream in(TAVREL_SOURCE_DIR "/tests/apps/zorat/scripts/" + name + ".script");
  std::string line, out;
  while (std::getline(in, line))
    if (line.rfind("screenshot ", 0) != 0) out += line + "\n";
  return out;
}

class LookTest : public MarkDlgTest {
protected:
  // The host speaks language, from its shipped language file.
  void Speak(const std::string& language) {
    std::filesystem::create_directories(m_dir / "lang");
    std::filesystem::copy_file(TAVREL_SOURCE_DIR "/platform/host/lang/" + language + ".lng",
                               m_dir / "lang" / (language + ".lng"));
    std::ofstream(m_dir / "zorat.ini") << "[CONFIG]\nLANGUAGE=" << language << "\n";
    UseAsWorkPath();
  }
};

class TextFitTest : public LookTest, public testing::WithParamInterface<const char*> {};

TEST_P(TextFitTest, EveryTextFitsItsControl) {
  const std::string language = GetParam();
  if (!language.empty()) Speak(language);
  const std::string script = Session("screenshots");
  ASSERT_NE(script.find("expect-fit"), std::string::npos);
  const tk::ScriptResult result = tk::RunScript(script, [&] { Open(); });
  EXPECT_TRUE(result.ok) << result.error << "\n" << result.transcript;
  if (!language.empty()) {
    EXPECT_NE(result.transcript.find("Konfigurationsparameter"), std::string::npos);
  }
}

// The letters after "&" in the labels of a dialog, upper-cased.
std::string Mnemonics(CWnd& dlg) {
  std::string out;
  for (int id : {IDC_LOAD, IDC_SAVE, IDC_SAVE_AS, IDC_ADD, IDC_DELETE, IDC_QUIT, IDC_MARK, IDC_PARAM, IDC_INVERT}) {
    const std::u16string t = dlg.GetDlgItemText(id);
    for (size_t i = t.find(u'&'); i != std::u16string::npos && i + 1 < t.size(); i = t.find(u'&', i + 2))
      if (t[i + 1] != u'&') out += char(std::toupper(int(t[i + 1] & 0x7F)));
  }
  return out;
}

TEST_F(LookTest, EnglishLabelsNameTheDialogsKeys) {
  Then([&] {
    EXPECT_EQ(Text(IDC_ADD), u"[&A]Add");
    EXPECT_EQ(Mnemonics(*dlg), "LSTAD");
  });
  Open();
}

// German labels have mnemonics of their own words, each once and none that the dialog's
// keys take (A, D, L, S, T), so each works; the framework's messages are German too.
TEST_F(LookTest, GermanHasItsOwnMnemonicsAndMessages) {
  Speak("de");
  Then([&] {
    EXPECT_EQ(Text(IDC_ADD), u"&Hinzuf\u00FCgen");
    const std::string letters = Mnemonics(*dlg);
    EXPECT_EQ(letters.size(), 5u) << letters;
    EXPECT_EQ(letters.find_first_of("ADLST"), std::string::npos) << letters;
    for (char c : letters) EXPECT_EQ(std::count(letters.begin(), letters.end(), c), 1) << letters;
  });
  Key('H', false, true);  // Alt+H: Add opens the editor, left with Esc
  Key(VK_ESCAPE);
  Then([&] { EXPECT_EQ(user.opened.size(), 2u); });
  Type(IDC_TOTAL_PARTS, u"x");
  Click(IDC_QUIT);
  Then([&] {
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].text, u"Bitte geben Sie eine ganze Zahl ein.");
  });
  Type(IDC_TOTAL_PARTS, u"1");
  Click(IDC_QUIT);
  EXPECT_EQ(Open(), IDOK);
}

TEST_F(MarkDlgTest, EditorFocusIsOnTheCheckedKind) {
  const std::string script = Session("editor_focus");
  ASSERT_NE(script.find("focused"), std::string::npos);
  const tk::ScriptResult result = tk::RunScript(script, [&] { Open(); });
  EXPECT_TRUE(result.ok) << result.error << "\n" << result.transcript;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, testing::Values("", "de"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(*p.param ? p.param : "en"); });
}  // namespace
