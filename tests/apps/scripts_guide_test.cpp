// The scripting guide (platform/toolkit/SCRIPTS.md) against the code: its tables of verbs
// and of control ids are what the script language and the dialog templates are, and its
// example runs as written.

#include <fstream>

#include "apps/tavrel/control_ids.h"
#include "device/sim_device.h"
#include "tests/apps/tavrel_cli_fixture.h"
#include "toolkit/script.h"

namespace {
std::string Guide() {
  std::ifstream in(fs::path(TAVREL_SOURCE_DIR) / "platform" / "toolkit" / "SCRIPTS.md", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const size_t a = text.find(from);
  const size_t b = a == std::string::npos ? a : text.find(to, a + from.size());
  return b == std::string::npos ? "" : text.substr(a + from.size(), b - a - from.size());
}

// The rows of the guide's verb tables: "| `usage` | help |" before its section on transcripts.
std::set<std::string> GuideVerbRows() {
  std::set<std::string> rows;
  std::istringstream in(Guide().substr(0, Guide().find("## Transcript")));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("| `", 0) == 0) rows.insert(line);
  return rows;
}
}  // namespace

TEST_F(TavrelCli, TheGuidesVerbTablesAreTheVerbsOfTheLanguage) {
  device::RegisterScriptVerbs();
  std::set<std::string> rows;
  for (const tk::ScriptVerbUsage& v : tk::ScriptVerbUsages()) {
    std::string usage;
    for (char c : v.usage) usage += c == '|' ? std::string("\\|") : std::string(1, c);
    rows.insert("| `" + usage + "` | " + v.help + " |");
  }
  EXPECT_EQ(rows, GuideVerbRows());
}

TEST_F(TavrelCli, TheGuidesControlIdsAreTheTemplates) {
  const std::string listed =
      Between(Guide(), "<!-- made from the dialog templates: tests/apps/scripts_guide_test.cpp fails when it differs -->\n",
              "<!-- end of the control ids -->");
  EXPECT_EQ(cli::ControlIdTables(), listed);
}

TEST_F(TavrelCli, TheGuidesExampleRunsAsWritten) {
  const std::string script = Between(Guide(), "## Example", "## Control ids");
  WriteBytes(m_dir / "example.txt", Between(script, "```\n", "```"));
  fs::create_directories(m_dir / "examples");
  fs::create_directories(m_dir / "jobs");
  fs::copy_file(Example("dial.tavrel"), m_dir / "examples" / "dial.tavrel");
  const CliResult r = Tavrel({"run", "example.txt"});
  EXPECT_EQ(0, r.status) << r.out << r.err;
  EXPECT_TRUE(fs::exists(m_dir / "jobs" / "dial-long.tavrel"));
  // A script that names no verb the language has says which word it did not know.
  WriteBytes(m_dir / "typo.txt", "clik 17125\n");
  const CliResult typo = Tavrel({"run", "typo.txt"});
  EXPECT_EQ(1, typo.status);
  EXPECT_NE(std::string::npos, typo.err.find("line 1: unknown verb \"clik\"; the verbs are: click,")) << typo.err;
}
