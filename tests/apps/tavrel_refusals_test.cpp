// What tavrel refuses before anything moves: job and vector files that are not regular
// files (a FIFO would block its reader forever).

#include <sys/stat.h>

#include "tests/apps/tavrel_cli_fixture.h"

namespace {
std::string VectorJob(const std::string& file) {
  return "[CONDINFO]\nCONDNUM=2\n[COND0]\nTYPE=0\nENDY=5\n[COND1]\nTYPE=2\nVECTORFILE=" + file + "\n";
}
}  // namespace

TEST_F(TavrelCli, AFifoAsJobOrVectorFileIsRefusedAndNothingWaitsForIt) {
  ASSERT_EQ(0, ::mkfifo((m_dir / "pipe.tavrel").c_str(), 0600));
  ASSERT_EQ(0, ::mkfifo((m_dir / "pipe.dxf").c_str(), 0600));
  WriteBytes(m_dir / "job.tavrel", VectorJob("pipe.dxf"));
  struct Case {
    std::vector<std::string> words;
    const char* says;
  };
  for (const Case& c : {Case{{"list", "pipe.tavrel"}, "pipe.tavrel: it is a FIFO (named pipe), not a regular file"},
                        Case{{"mark", "pipe.tavrel"}, "pipe.tavrel: it is a FIFO (named pipe), not a regular file"},
                        Case{{"mark", "job.tavrel", "--trace", "t.jsonl"},
                             "pipe.dxf is a FIFO (named pipe), not a regular file; nothing was marked"}}) {
    SCOPED_TRACE(c.words[1]);
    const CliResult r = Tavrel(c.words);
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find(c.says)) << r.err;
  }
  EXPECT_FALSE(fs::exists(m_dir / "t.jsonl")) << "nothing ran";

  // The dialog's own reading of the vector file, as a session loads and marks the job.
  WriteBytes(m_dir / "s.txt", "click 17125\nfile job.tavrel\nclick 17009\nanswer ok\nclick 1\n");
  const CliResult r = Tavrel({"run", "s.txt", "--trace", "t.jsonl"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_NE(std::string::npos, r.out.find("Can not open the vector file")) << r.out;
}
