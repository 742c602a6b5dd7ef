// The bytes a job file is written as: every example job and every job fixture is read and
// written again, and the file written must equal the one kept in tests/fixtures/written/,
// so a change in how conditions are stored shows as a difference here.
#include "model/job_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/model/model_test_files.h"

namespace {

class JobFileWritten : public FileTest, public testing::WithParamInterface<const char*> {};

TEST_P(JobFileWritten, WritesTheKeptBytes) {
  const std::filesystem::path source = std::filesystem::path(TAVREL_SOURCE_DIR) / GetParam();
  const std::filesystem::path kept =
      std::filesystem::path(TAVREL_SOURCE_DIR) / "tests" / "fixtures" / "written" / source.filename();
  CGradCondArray job;
  ASSERT_TRUE(ReadJobFile(source.u16string(), job));
  const std::u16string written = Path("written.tavrel");
  ASSERT_TRUE(WriteJobFile(written, job));
  ASSERT_TRUE(std::filesystem::exists(kept)) << kept;
  EXPECT_EQ(ReadBytes(std::filesystem::path(written)), ReadBytes(kept)) << kept;
}

INSTANTIATE_TEST_SUITE_P(Jobs, JobFileWritten,
                         testing::Values("examples/dial.tavrel", "examples/dxf_drawing.tavrel",
                                         "examples/globe.tavrel", "examples/hatched_texts.tavrel",
                                         "tests/fixtures/legacy_ansi.tavrel",
                                         "tests/fixtures/legacy_utf16.tavrel",
                                         "tests/fixtures/legacy_utf8.tavrel"),
                         [](const testing::TestParamInfo<const char*>& i) {
                           std::string name = std::filesystem::path(i.param).stem().string();
                           for (char& ch : name)
                             if (ch == '.') ch = '_';
                           return name;
                         });

}  // namespace
