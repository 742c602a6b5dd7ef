// Running out of memory while a job or settings file is read or written: every allocation
// in turn fails once, and each time the call returns failure (or reads as an absent file)
// instead of throwing, and the job in memory and the file on disk stay as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "model/job_file.h"
#include "model/settings_file.h"
#include "tests/model/model_test_files.h"

namespace {
// Allocations left before the one that fails; negative: none fails.
long s_nAllocsLeft = -1;
}  // namespace

void* operator new(std::size_t size) {
  if (s_nAllocsLeft >= 0 && s_nAllocsLeft-- == 0) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class OutOfMemory : public FileTest {
protected:
  // Runs call with the n-th allocation failing, for n = 0, 1, ... until a run makes no
  // allocation fail; check(failed) looks at the outcome of each run.
  template <typename Call, typename Check>
  void EachAllocationFailing(Call call, Check check) {
    for (long n = 0;; ++n) {
      SCOPED_TRACE(n);
      s_nAllocsLeft = n;
      bool ok = false;
      try {
        ok = call();
      } catch (const std::bad_alloc&) {
        s_nAllocsLeft = -1;
        FAIL() << "bad_alloc escaped";
      }
      bool bFailed = s_nAllocsLeft < 0;
      s_nAllocsLeft = -1;
      check(ok, bFailed);
      if (!bFailed || HasFailure()) return;
    }
  }

  static CGradCondArray Job(std::u16string_view text) {
    CGradCondArray job;
    GradCond c;
    c.m_nType = kCondText;
    SetCondText(c.m_strText, text);
    job.Add(c);
    job.Add(c);
    return job;
  }
};

TEST_F(OutOfMemory, ReadingAJobFileLeavesTheJob) {
  std::u16string path = Path("job.tavrel");
  ASSERT_TRUE(WriteJobFile(path, Job(u"on disk\nline 2")));
  CGradCondArray job = Job(u"in memory");
  JobReadError why = JobReadError::kNone;
  EachAllocationFailing([&] { return ReadJobFile(path, job, &why); },
                        [&](bool ok, bool bFailed) {
                          std::u16string_view want = ok ? u"on disk\nline 2" : u"in memory";
                          EXPECT_EQ(ok, !bFailed);
                          // Whether the INI image or the conditions did not fit: memory is named.
                          EXPECT_EQ(why, ok ? JobReadError::kNone : JobReadError::kNoMemory);
                          ASSERT_EQ(job.GetSize(), 2);
                          EXPECT_EQ(GetCondText(job.ElementAt(1).m_strText), want);
                          job = Job(u"in memory");
                        });
}

// A failed write leaves the old file or, when it fails after the new one took its place,
// the new file whole; never anything in between.
TEST_F(OutOfMemory, WritingAJobFileLeavesTheOldOrTheNewFileWhole) {
  std::u16string path = Path("job.tavrel");
  CGradCondArray job = Job(u"new");
  ASSERT_TRUE(WriteJobFile(path, job));
  std::string after = ReadBytes(path);
  ASSERT_TRUE(WriteJobFile(path, Job(u"old")));
  std::string before = ReadBytes(path);
  EachAllocationFailing([&] { return WriteJobFile(path, job); },
                        [&](bool ok, bool bFailed) {
                          std::string now = ReadBytes(path);
                          if (ok) {
                            EXPECT_EQ(now, after);
                          } else {
                            EXPECT_TRUE(now == before || now == after);
                          }
                          EXPECT_TRUE(ok || bFailed);
                          ASSERT_TRUE(WriteJobFile(path, Job(u"old")));
                        });
}

TEST_F(OutOfMemory, SettingsReadAsAbsentAndAWriteKeepsTheOrigin) {
  const std::string before =
      "[NOTITLE]\r\nHOMELONG=1.5\r\n[LASTGRADFILE]\r\nNAME=C:\\jobs\\a.tavrel\r\n";
  std::u16string path = Path("home.par");
  WriteBytes(path, before);
  EachAllocationFailing(
      [&] {
        PlugSettings s = ReadPlugSettings(path, u"");
        return s.m_dHomeLong == 1.5 && s.m_strJobFile == u"C:\\jobs\\a.tavrel";
      },
      [&](bool ok, bool bFailed) { EXPECT_EQ(ok, !bFailed); });

  // A new file for each run: on Windows a file that a failed read left open cannot be
  // replaced until the process ends.
  int run = 0;
  path = Path("home0.par");
  WriteBytes(path, before);
  EachAllocationFailing([&] { return WritePlugSettings(path, u"", 1); },
                        [&](bool ok, bool bFailed) {
                          EXPECT_TRUE(ok || bFailed);
                          PlugSettings s = ReadPlugSettings(path, u"");
                          EXPECT_EQ(s.m_dHomeLong, 1.5);
                          if (ok) {
                            EXPECT_EQ(s.m_bInvertLongLat, 1);
                          }
                          path = Path("home" + std::to_string(++run) + ".par");
                          WriteBytes(path, before);
                        });
}

}  // namespace
