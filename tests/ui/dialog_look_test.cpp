// The host shell's sessions that hold how the dialogs look, on the native headless backend:
// every text of every dialog against its control's rectangle in the dialogs' font, in
// English (the defaults) and in German (the shipped language file), by the session of the
// gallery pictures run without its pictures; the editor's first focus.

#include "tests/ui/mark_dlg_fixture.h"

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

class TextFitTest : public MarkDlgTest, public testing::WithParamInterface<const char*> {};

TEST_P(TextFitTest, EveryTextFitsItsControl) {
  const std::string language = GetParam();
  if (!language.empty()) {
    std::filesystem::create_directories(m_dir / "lang");
    std::filesystem::copy_file(TAVREL_SOURCE_DIR "/platform/host/lang/" + language + ".lng",
                               m_dir / "lang" / (language + ".lng"));
    std::ofstream(m_dir / "zorat.ini") << "[CONFIG]\nLANGUAGE=" << language << "\n";
    UseAsWorkPath();
  }
  const std::string script = Session("screenshots");
  ASSERT_NE(script.find("expect-fit"), std::string::npos);
  const tk::ScriptResult result = tk::RunScript(script, [&] { Open(); });
  EXPECT_TRUE(result.ok) << result.error << "\n" << result.transcript;
  if (!language.empty()) {
    EXPECT_NE(result.transcript.find("Konfigurationsparameter"), std::string::npos);
  }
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
