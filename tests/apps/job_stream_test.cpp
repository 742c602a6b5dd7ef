// A job streamed condition by condition: the file WriteJobFile writes, or no change at all.

#include "apps/tavrel/job_stream.h"

#include <gtest/gtest.h>

#include "model/job_file.h"
#include "tests/fixtures/work_folder.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace {
// A text of several lines, one with what the INI service quotes, and a number of many digits.
CGradCondArray SomeConds() {
  CGradCondArray conds;
  GradCond text;
  text.m_nType = kCondText;
  text.m_dLongitude = 0.1;
  SetCondText(text.m_strText, u" two\nlines\r\x1B \"q\"");
  conds.Add(text);
  conds.Add(GradCond{});
  return conds;
}

std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

class JobStreamTest : public WorkFolderTest {};

TEST_F(JobStreamTest, WritesTheBytesOfTheJobFileWriter) {
  const CGradCondArray conds = SomeConds();
  ASSERT_TRUE(WriteJobFile(tk::FromUtf8((m_dir / "whole.tavrel").string()), conds));
  cli::JobStream stream;
  ASSERT_TRUE(stream.Open((m_dir / "streamed.tavrel").string(), conds.GetSize()));
  for (int i = 0; i < conds.GetSize(); ++i) ASSERT_TRUE(stream.Add(conds.ElementAt(i)));
  ASSERT_TRUE(stream.Finish());
  EXPECT_EQ(ReadBytes(m_dir / "whole.tavrel"), ReadBytes(m_dir / "streamed.tavrel"));
  EXPECT_EQ((std::vector<std::string>{"streamed.tavrel", "whole.tavrel"}), FilesIn(m_dir));
}

// Fewer conditions than the count, a write that fails, a stream dropped unfinished: the
// job is left as it was, and no temporary file stays.
TEST_F(JobStreamTest, AStreamThatDoesNotEndWellChangesNothing) {
  const fs::path job = m_dir / "job.tavrel";
  const CGradCondArray conds = SomeConds();
  for (const char* how : {"short", "fault", "dropped"}) {
    SCOPED_TRACE(how);
    WriteBytes(job, "as it was");
    {
      cli::JobStream stream;
      ASSERT_TRUE(stream.Open(job.string(), conds.GetSize()));
      if (std::string(how) == "fault") host::FailWritesAfter(10);
      ASSERT_TRUE(stream.Add(conds.ElementAt(0)));
      if (std::string(how) != "dropped") {
        EXPECT_FALSE(stream.Finish());
      }
      host::FailWritesAfter(-1);
    }
    EXPECT_EQ("as it was", ReadBytes(job));
    EXPECT_EQ(std::vector<std::string>{"job.tavrel"}, FilesIn(m_dir));
  }
}
