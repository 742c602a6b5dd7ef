#pragma once
// The tavrel program run as a user runs it: in a fresh folder per test, with its own home
// folder, its words, standard input, and what it printed and exited with.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct CliResult {
  int status = -1;
  std::string out, err;
};

class TavrelCli : public testing::Test {
protected:
  void SetUp() override {
    const auto* t = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(t->test_suite_name()) + "_" + t->name();
    for (char& c : name)
      if (c == '/') c = '_';
    m_dir = fs::temp_directory_path() /
            ("tavrel_cli_" + name + "_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

  static std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  }

  // Runs tavrel with words (in the test's folder); --home is added unless a word names one.
  CliResult Tavrel(std::vector<std::string> words, const std::string& input = "") {
    bool home = false;
    for (const std::string& w : words) home = home || w.rfind("--home", 0) == 0;
    if (!home && !words.empty()) words.insert(words.end(), {"--home", Home().string()});
    Write(m_dir / "stdin.txt", input);
    std::string cmd = "cd " + Quote(m_dir.string()) + " && " + Quote(TAVREL_EXE);
    for (const std::string& w : words) cmd += " " + Quote(w);
    cmd += " <stdin.txt >stdout.txt 2>stderr.txt";
    CliResult r;
    const int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = Read(m_dir / "stdout.txt");
    r.err = Read(m_dir / "stderr.txt");
    return r;
  }

  fs::path Home() const { return m_dir / "home"; }
  static fs::path Example(const std::string& name) { return fs::path(TAVREL_SOURCE_DIR) / "examples" / name; }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

  // The calls of op in a JSON Lines trace.
  static std::vector<std::string> Calls(const std::string& trace, const std::string& op) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
      if (line.find("\"op\":\"" + op + "\"") != std::string::npos) lines.push_back(line);
    return lines;
  }

  fs::path m_dir;
};
