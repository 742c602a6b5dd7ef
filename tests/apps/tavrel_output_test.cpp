// Standard output that cannot be written: a full disk and a reader that went away. The
// command finishes its work whole (the marking is never cut short), then says so and exits
// with 1.

#include <fcntl.h>
#include <unistd.h>

#include "tests/apps/tavrel_cli_fixture.h"

namespace {
// Runs tavrel with stdout on a pipe whose reading end is already closed, so that every
// write fails with EPIPE; stderr goes to stderr.txt in dir. -> the raw wait status.
int RunIntoClosedPipe(const fs::path& dir, const std::vector<std::string>& words) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int p[2];
    if (::pipe(p) != 0 || ::chdir(dir.c_str()) != 0) ::_exit(120);
    ::close(p[0]);
    ::dup2(p[1], STDOUT_FILENO);
    const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(err, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(TAVREL_EXE)};
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    ::execv(TAVREL_EXE, argv.data());
    ::_exit(121);
  }
  int raw = -1;
  ::waitpid(pid, &raw, 0);
  return raw;
}
}  // namespace

TEST_F(TavrelCli, AFullDiskOnStandardOutputFailsTheCommandAfterItsWork) {
  const std::string job = Example("dial.tavrel").string();
  const std::string home = Home().string();
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"list", job}, {"mark", job, "--trace", "t.jsonl", "--report", "r.json", "--home", home},
           {"device", "show", "--home", home}, {"--help"}}) {
    SCOPED_TRACE(words[0]);
    std::string cmd = "cd " + Quote(m_dir.string()) + " && " + Quote(TAVREL_EXE);
    for (const std::string& w : words) cmd += " " + Quote(w);
    const int raw = std::system((cmd + " >/dev/full 2>stderr.txt").c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(1, WEXITSTATUS(raw));
    EXPECT_NE(std::string::npos, ReadBytes(m_dir / "stderr.txt").find("cannot write to standard output: No space left"));
  }
  // The marking itself ran to its end: every condition, the output inactive again; its
  // report says the status the command exits with.
  EXPECT_EQ(84u, Calls(ReadBytes(m_dir / "t.jsonl"), "MarkEntArray").size());
  const std::string report = ReadBytes(m_dir / "r.json");
  EXPECT_NE(std::string::npos, report.find("\"status\":1,\n  \"error\":\"cannot write to standard output: No space"))
      << report;
}

TEST_F(TavrelCli, AClosedPipeNeverStopsAMarkingHalfDone) {
  const int raw = RunIntoClosedPipe(m_dir, {"mark", Example("globe.tavrel").string(), "--parts", "2", "--trace",
                                            "t.jsonl", "--home", Home().string()});
  ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << (WIFSIGNALED(raw) ? WTERMSIG(raw) : 0);
  EXPECT_EQ(1, WEXITSTATUS(raw));
  EXPECT_NE(std::string::npos, ReadBytes(m_dir / "stderr.txt").find("cannot write to standard output: Broken pipe"));
  const std::string trace = ReadBytes(m_dir / "t.jsonl");
  EXPECT_EQ(2 * 562u, Calls(trace, "MarkEntArray").size());
  // The run's last writes of the output port come after the last marking.
  EXPECT_LT(trace.rfind("\"op\":\"MarkEntArray\""), trace.rfind("\"op\":\"WritePort\""));
}
