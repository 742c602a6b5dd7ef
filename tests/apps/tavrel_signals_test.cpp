// SIGINT, SIGTERM and SIGHUP stop `mark` and `run` as the user's stop does: at a random
// point of a long run, the outputs end inactive in the trace, the summary, trace, report
// and picture are written, the command says it was interrupted and exits with 130.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "tests/apps/tavrel_cli_fixture.h"

namespace {
// Whether process pid catches signo yet (its handler is installed).
bool Catches(pid_t pid, int signo) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signo - 1)) & 1;
  return false;
}

// The last image written to the output port in a JSON Lines trace; -1 when none was.
int LastOutputImage(const std::vector<std::string>& writes) {
  if (writes.empty()) return -1;
  const std::string& line = writes.back();
  const size_t at = line.find("\"args\":[") + 8;
  return std::stoi(line.substr(at));
}
}  // namespace

class TavrelSignals : public TavrelCli {
protected:
  // Runs tavrel with words; once it catches the first signal, waits delayMs and sends each
  // signal of signals, 10 ms apart.
  CliResult RunSignalled(std::vector<std::string> words, const std::vector<int>& signals, int delayMs) {
    words.insert(words.end(), {"--home", Home().string()});
    const pid_t pid = fork();
    if (pid == 0) {
      if (chdir(m_dir.c_str()) != 0) _exit(127);
      const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(out, 1);
      dup2(err, 2);
      std::vector<char*> argv = {const_cast<char*>(TAVREL_EXE)};
      for (std::string& w : words) argv.push_back(w.data());
      argv.push_back(nullptr);
      execv(TAVREL_EXE, argv.data());
      _exit(127);
    }
    for (int i = 0; i < 2000 && !Catches(pid, signals.front()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    for (int signo : signals) {
      kill(pid, signo);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    CliResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 1000 + WTERMSIG(raw);
    r.out = ReadBytes(m_dir / "stdout.txt");
    r.err = ReadBytes(m_dir / "stderr.txt");
    return r;
  }

  void SetUpDevice() {
    ASSERT_EQ(0, Tavrel({"device", "set", "nMarkingOutBit=1", "nEndPulseBit=3", "nEndPulseMs=20"}).status);
    WriteBytes(m_dir / "one.tavrel", "[CONDINFO]\nCONDNUM=1\n[COND0]\nTYPE=0\nLONGITUDE=15\nLATITUDE=5\nENDY=5\n");
  }
};

TEST_F(TavrelSignals, ASignalDuringMarkEndsItSafelyAndWritesWhatWasDone) {
  SetUpDevice();
  const unsigned seed = std::random_device()();
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  std::mt19937 random(seed);
  struct Case {
    std::vector<int> signals;
    const char* says;
  } cases[] = {
      {{SIGINT}, "interrupted by SIGINT"},
      {{SIGTERM}, "interrupted by SIGTERM"},
      {{SIGHUP}, "interrupted by SIGHUP"},
      {{SIGINT, SIGINT, SIGTERM}, "interrupted by SIGINT"},  // the later ones are ignored
  };
  for (const Case& c : cases) {
    for (int round = 0; round < 2; ++round) {
      const int delay = std::uniform_int_distribution<int>(0, 300)(random);
      SCOPED_TRACE(testing::Message() << c.says << " after " << delay << " ms");
      fs::remove(m_dir / "t.jsonl");
      fs::remove(m_dir / "r.json");
      fs::remove(m_dir / "p.svg");
      const CliResult r = RunSignalled({"mark", "one.tavrel", "--parts", "1000000", "--trace", "t.jsonl", "--report",
                                        "r.json", "--picture", "p.svg"},
                                       c.signals, delay);
      EXPECT_EQ(130, r.status) << r.err;
      EXPECT_NE(std::string::npos, r.err.find(std::string("tavrel: mark: ") + c.says)) << r.err;
      EXPECT_NE(std::string::npos, r.out.find("parts marked: ")) << r.out;
      const std::string trace = ReadBytes(m_dir / "t.jsonl");
      const int image = LastOutputImage(Calls(trace, "WritePort"));
      EXPECT_TRUE(image < 0 || (image & 0x000A) == 0) << "the marking output and the end pulse end inactive";
      EXPECT_NE(std::string::npos, ReadBytes(m_dir / "r.json").find("\"status\":130"));
      EXPECT_TRUE(fs::exists(m_dir / "p.svg"));
    }
  }
}

TEST_F(TavrelSignals, ASignalDuringRunEndsTheScriptSafely) {
  SetUpDevice();
  WriteBytes(m_dir / "s.txt",
             "click 17125\nfile one.tavrel\ntext 17007 \"1000000\"\nclick 17009\nclick 1\n");
  const CliResult r = RunSignalled({"run", "s.txt", "--trace", "t.jsonl"}, {SIGTERM}, 100);
  EXPECT_EQ(130, r.status) << r.err;
  EXPECT_NE(std::string::npos, r.err.find("tavrel: run: interrupted by SIGTERM")) << r.err;
  const std::vector<std::string> writes = Calls(ReadBytes(m_dir / "t.jsonl"), "WritePort");
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(0, LastOutputImage(writes) & 0x000A);
}
