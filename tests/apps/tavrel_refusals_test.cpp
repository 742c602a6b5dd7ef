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

// --picture and --trace are written when the run has ended: one that would replace the job
// or a file it reads, or that could not be written, is refused before anything moves.
TEST_F(TavrelCli, AnOutputThatWouldReplaceAnInputOrCannotBeWrittenIsRefusedFirst) {
  WriteBytes(m_dir / "job.tavrel", VectorJob("compass.dxf"));
  fs::copy_file(Example("compass.dxf"), m_dir / "compass.dxf");
  fs::create_directories(m_dir / "folder.svg");
  WriteBytes(m_dir / "s.txt", "key F5\n");
  const std::string job = ReadBytes(m_dir / "job.tavrel"), dxf = ReadBytes(m_dir / "compass.dxf");
  struct Case {
    std::vector<std::string> words;
    const char* says;
  };
  for (const Case& c : {
           Case{{"mark", "job.tavrel", "--picture", "job.tavrel"}, "--picture writes SVG: give a file name ending in .svg"},
           Case{{"mark", "job.tavrel", "--picture", "p.png"}, "--picture writes SVG"},
           Case{{"mark", "job.tavrel", "--picture", "no/p.svg"}, "--picture: the folder " },
           Case{{"mark", "job.tavrel", "--picture", "folder.svg"}, "folder.svg is a folder"},
           Case{{"mark", "job.tavrel", "--trace", "job.tavrel"}, "job.tavrel is the job itself"},
           Case{{"mark", "job.tavrel", "--trace", "./compass.dxf"}, "compass.dxf is a vector file of the job"},
           Case{{"mark", "job.tavrel", "--trace", "no/t.jsonl"}, "--trace: the folder "},
           Case{{"mark", "job.tavrel", "--trace", "p.svg", "--picture", "p.svg"}, "p.svg is the --trace file too"},
           Case{{"run", "s.txt", "--trace", "s.txt"}, "s.txt is the script itself"},
           Case{{"run", "s.txt", "--trace", "no/t.jsonl"}, "--trace: the folder "},
       }) {
    SCOPED_TRACE(c.says);
    const CliResult r = Tavrel(c.words);
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find(c.says)) << r.err;
  }
  EXPECT_EQ(job, ReadBytes(m_dir / "job.tavrel"));
  EXPECT_EQ(dxf, ReadBytes(m_dir / "compass.dxf"));
  EXPECT_FALSE(fs::exists(Home())) << "refused before the home was even made";
  EXPECT_EQ(0, Tavrel({"mark", "job.tavrel", "--picture", "P.SVG", "--trace", "t.jsonl"}).status);
}
