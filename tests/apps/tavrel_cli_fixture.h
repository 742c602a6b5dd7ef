#pragma once
// The tavrel program run as a user runs it: in a fresh folder per test, with its own home
// folder, its words, standard input, and what it printed and exited with.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/tavrel/commands.h"
#include "seam/host.h"
#include "tests/fixtures/work_folder.h"

namespace fs = std::filesystem;

// Environment variables set for one test and put back after it.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const std::string& value) : m_name(name) {
    const char* old = std::getenv(name);
    m_bHad = old != nullptr;
    if (old) m_old = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { m_bHad ? ::setenv(m_name, m_old.c_str(), 1) : ::unsetenv(m_name); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
  const char* m_name;
  bool m_bHad = false;
  std::string m_old;
};

// The marking mutex of programs started in this test's runtime folder (under dir), held by
// the test until Release or the end of its scope.
class HeldMarkingMutex {
public:
  explicit HeldMarkingMutex(const fs::path& dir) : m_runtime("XDG_RUNTIME_DIR", Made(dir).string()) {
    m_handle = gf_CreateMutex(kMarkMutexName);
    m_bHeld = gf_WaitForMutex(m_handle, 0) == MUTEX_WAIT_OBJECT_0;
  }
  ~HeldMarkingMutex() {
    Release();
    gf_CloseMutex(m_handle);
  }
  HeldMarkingMutex(const HeldMarkingMutex&) = delete;
  HeldMarkingMutex& operator=(const HeldMarkingMutex&) = delete;

  bool Held() const { return m_bHeld; }
  void Release() {
    if (m_bHeld) gf_ReleaseMutex(m_handle);
    m_bHeld = false;
  }

private:
  static fs::path Made(const fs::path& dir) {
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all);
    return dir;
  }
  ScopedEnv m_runtime;
  MutexHandle m_handle = nullptr;
  bool m_bHeld = false;
};

struct CliResult {
  int status = -1;
  std::string out, err;
};

class TavrelCli : public WorkFolderTest {
protected:
  static std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  }

  // Runs tavrel with words (in the test's folder); --home is added when the command takes it
  // and no word names one.
  CliResult Tavrel(std::vector<std::string> words, const std::string& input = "") {
    bool home = words.empty() || !TakesHome(words[0]);
    for (const std::string& w : words) home = home || w.rfind("--home", 0) == 0 || w == "--help";
    if (!home) words.insert(words.end(), {"--home", Home().string()});
    WriteBytes(m_dir / "stdin.txt", input);
    std::string cmd = "cd " + Quote(m_dir.string()) + " && " + Quote(TAVREL_EXE);
    for (const std::string& w : words) cmd += " " + Quote(w);
    cmd += " <stdin.txt >stdout.txt 2>stderr.txt";
    CliResult r;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadBytes(m_dir / "stdout.txt");
    r.err = ReadBytes(m_dir / "stderr.txt");
    return r;
  }

  static bool TakesHome(const std::string& command) {
    const cli::CommandDef* c = cli::FindCommand(command);
    return c && std::any_of(c->options.begin(), c->options.end(), [](const cli::OptionDef& o) { return o.name == "--home"; });
  }

  fs::path Home() const { return m_dir / "home"; }

  // Whether file comes to hold text within 20 s: what another process says it does (a
  // program still waiting when that is up has failed).
  static bool Says(const fs::path& file, const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ReadBytes(file).find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  static fs::path Example(const std::string& name) { return fs::path(TAVREL_SOURCE_DIR) / "examples" / name; }

  // The first line of text that starts with prefix; empty when none does.
  static std::string LineOf(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(prefix, 0) == 0) return line;
    return "";
  }

  // The calls of op in a JSON Lines trace.
  static std::vector<std::string> Calls(const std::string& trace, const std::string& op) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
      if (line.find("\"op\":\"" + op + "\"") != std::string::npos) lines.push_back(line);
    return lines;
  }
};
