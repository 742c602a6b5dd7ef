// The docs stay true: every command of a `console` block of the README and of doc/*.md is
// run, in order, in a fresh folder per page with tavrel on the PATH (./tavrel too), the
// examples beside it, the build as build/release and a home of its own; what the block
// shows after a command is what the command prints. Each `sh` block is run there too, in
// its place among them, as one script that must exit with 0. A block that cannot run here
// (installing packages, the whole test run, benchmarks of minutes) opens with
// "```sh no-test: why", and the why may not be left out.
//
// A block shows standard output line for line; a line "..." stands for any lines, and a
// line ending in "..." for any line that starts as it does. Lines that begin with
// "tavrel: " are messages of the error stream, each of which must be among those printed.
// A command shown with no output must exit with 0.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fixtures/work_folder.h"

namespace fs = std::filesystem;

namespace {
struct Command {
  std::string text;
  int line = 0;  // in the page, from 1
  std::vector<std::string> out, err;
  bool bScript = false;  // a whole sh block
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a CRLF file shown with head
    lines.push_back(line);
  }
  return lines;
}

constexpr char kNoTest[] = "```sh no-test: ";

// The commands of the page's console blocks, with what each shows, and its sh blocks;
// a fence of sh that is neither run nor said why not is named in bad.
std::vector<Command> Commands(const fs::path& page, std::vector<std::string>& bad) {
  std::ifstream in(page);
  std::vector<Command> commands;
  enum { kNone, kConsole, kSh, kSkipped } block = kNone;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.rfind("```", 0) == 0) {
      if (block != kNone) {
        block = kNone;
      } else if (line == "```console") {
        block = kConsole;
      } else if (line == "```sh") {
        block = kSh;
        commands.push_back({"", number, {}, {}, true});
      } else if (line.rfind("```sh", 0) == 0) {
        const bool said = line.rfind(kNoTest, 0) == 0 && line.size() > sizeof kNoTest - 1;
        if (!said) bad.push_back(page.filename().string() + ":" + std::to_string(number) + ": " + line);
        block = kSkipped;
      } else {
        block = kSkipped;
      }
      continue;
    }
    if (block == kSh) commands.back().text += line + "\n";
    if (block != kConsole) continue;
    if (line.rfind("$ ", 0) == 0) commands.push_back({line.substr(2), number, {}, {}});
    else if (!commands.empty()) (line.rfind("tavrel: ", 0) == 0 ? commands.back().err : commands.back().out).push_back(line);
  }
  return commands;
}

bool LineMatches(const std::string& shown, const std::string& printed) {
  if (shown.size() > 3 && shown.compare(shown.size() - 3, 3, "...") == 0)
    return printed.rfind(shown.substr(0, shown.size() - 3), 0) == 0;
  return shown == printed;
}

// Whether the lines printed from `at` on are those shown from `from` on.
bool Matches(const std::vector<std::string>& shown, size_t from, const std::vector<std::string>& printed, size_t at) {
  if (from == shown.size()) return at == printed.size();
  if (shown[from] == "...") {
    for (size_t k = at; k <= printed.size(); ++k)
      if (Matches(shown, from + 1, printed, k)) return true;
    return false;
  }
  return at < printed.size() && LineMatches(shown[from], printed[at]) && Matches(shown, from + 1, printed, at + 1);
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

class DocsTest : public WorkFolderTest {};

TEST_F(DocsTest, EveryCommandOfTheDocsPrintsWhatTheyShow) {
  const fs::path source(TAVREL_SOURCE_DIR);
  std::vector<fs::path> pages = {source / "README.md"};
  for (const fs::directory_entry& e : fs::directory_iterator(source / "doc"))
    if (e.path().extension() == ".md") pages.push_back(e.path());
  std::sort(pages.begin() + 1, pages.end());
  size_t run = 0, scripts = 0;
  std::vector<std::string> bad;
  for (const fs::path& page : pages) {
    const fs::path dir = m_dir / (page.parent_path().filename().string() + "_" + page.stem().string());
    fs::create_directories(dir);
    fs::create_symlink(TAVREL_EXE, dir / "tavrel");
    fs::create_directory_symlink(source / "examples", dir / "examples");
    fs::create_directories(dir / "build");
    fs::create_directory_symlink(TAVREL_BUILD_DIR, dir / "build" / "release");
    const std::string env = "cd " + Quote(dir.string()) + " && export PATH=" + Quote(dir.string()) +
                            ":\"$PATH\" XDG_DATA_HOME=" + Quote((dir / "xdg").string()) + " HOME=" + Quote(dir.string()) +
                            " && ";
    for (const Command& c : Commands(page, bad)) {
      SCOPED_TRACE(page.filename().string() + ":" + std::to_string(c.line) + (c.bScript ? ": sh block\n" : ": $ ") + c.text);
      ++(c.bScript ? scripts : run);
      const std::string cmd = env + "bash " + (c.bScript ? "-e " : "") + "-o pipefail -c " + Quote(c.text) + " >" + Quote((m_dir / "out").string()) +
                              " 2>" + Quote((m_dir / "err").string()) + " </dev/null";
      const int raw = std::system(cmd.c_str());
      const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      const std::vector<std::string> out = Lines(ReadAll(m_dir / "out")), err = Lines(ReadAll(m_dir / "err"));
      if (c.out.empty() && c.err.empty()) {
        EXPECT_EQ(0, status) << ReadAll(m_dir / "err");
      }
      if (c.bScript) continue;  // what a script prints is not shown
      EXPECT_TRUE(Matches(c.out, 0, out, 0)) << "printed:\n" << ReadAll(m_dir / "out") << ReadAll(m_dir / "err");
      for (const std::string& line : c.err)
        EXPECT_NE(err.end(), std::find(err.begin(), err.end(), line)) << "printed on the error stream:\n"
                                                                    << ReadAll(m_dir / "err");
    }
  }
  EXPECT_GT(run, 20u) << "the docs' console blocks were not found";
  EXPECT_GT(scripts, 1u) << "the docs' sh blocks were not found";
  for (const std::string& fence : bad) ADD_FAILURE() << fence << ": an sh block is run, or opens with " << kNoTest << "why";
}
