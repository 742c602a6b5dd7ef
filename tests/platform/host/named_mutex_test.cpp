#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "host/native_file.h"
#include "plugin/host.h"
#include "tests/fixtures/work_folder.h"

namespace {
using namespace std::chrono_literals;

// A name of this run only, so that tests running at the same time do not meet.
std::u16string UniqueName(const char* what) {
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::string s = std::string("ZORAT2MUTEX_TEST_") + what + "_" + std::to_string(stamp);
  return std::u16string(s.begin(), s.end());
}

class NamedMutex : public WorkFolderTest {
protected:
  // Runs the holder program on a thread of its own; returns once it holds the mutex.
  void StartHolder(const std::u16string& name, int holdMs, const char* mode) {
    const std::filesystem::path program =
        std::filesystem::path(host::ProgramFolder()) / "mutex_holder";
    const std::filesystem::path marker = m_dir / "held";
    const std::string command = "\"\"" + program.string() + "\" " +
                                std::string(name.begin(), name.end()) + " \"" +
                                marker.string() + "\" " + std::to_string(holdMs) + " " + mode +
                                "\"";
#ifndef _WIN32
    const std::string run = command.substr(1, command.size() - 2);  // no outer quotes
#else
    const std::string run = command;  // cmd /c takes the outer quotes off
#endif
    m_holder = std::thread([this, run] { m_exit = std::system(run.c_str()); });
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(std::filesystem::exists(marker)) << run;
  }
  void TearDown() override {
    if (m_holder.joinable()) m_holder.join();
    WorkFolderTest::TearDown();
  }

  std::thread m_holder;
  std::atomic<int> m_exit{-1};
};

TEST_F(NamedMutex, OwnershipIsPerThreadAndRecursive) {
  const std::u16string name = UniqueName("threads");
  MutexHandle a = gf_CreateMutex(name.c_str());
  MutexHandle b = gf_CreateMutex(name.c_str());  // the same mutex through a second handle
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(gf_WaitForMutex(a, 0), MUTEX_WAIT_OBJECT_0);
  ASSERT_EQ(gf_WaitForMutex(b, 0), MUTEX_WAIT_OBJECT_0);  // recursion, via either handle

  uint32_t otherWait = 0;
  int otherRelease = -1;
  std::thread([&] {
    otherRelease = gf_ReleaseMutex(a);
    otherWait = gf_WaitForMutex(a, 50);
  }).join();
  EXPECT_EQ(otherRelease, 0);
  EXPECT_EQ(otherWait, MUTEX_WAIT_TIMEOUT);

  EXPECT_EQ(gf_ReleaseMutex(a), 1);
  std::thread([&] { otherWait = gf_WaitForMutex(b, 0); }).join();
  EXPECT_EQ(otherWait, MUTEX_WAIT_TIMEOUT);  // still held once
  EXPECT_EQ(gf_ReleaseMutex(b), 1);
  EXPECT_EQ(gf_ReleaseMutex(b), 0);

  std::atomic<bool> taken{false};
  std::thread other([&] {
    otherWait = gf_WaitForMutex(a, MUTEX_INFINITE);
    taken = true;
    gf_ReleaseMutex(a);
  });
  other.join();
  EXPECT_TRUE(taken);
  EXPECT_EQ(otherWait, MUTEX_WAIT_OBJECT_0);
  gf_CloseMutex(a);
  gf_CloseMutex(b);
}

TEST_F(NamedMutex, ASecondProcessBlocksUntilTheHolderReleases) {
  const std::u16string name = UniqueName("process");
  StartHolder(name, 700, "release");
  MutexHandle h = gf_CreateMutex(name.c_str());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(gf_WaitForMutex(h, 0), MUTEX_WAIT_TIMEOUT);
  EXPECT_EQ(gf_WaitForMutex(h, 100), MUTEX_WAIT_TIMEOUT);
  EXPECT_EQ(gf_WaitForMutex(h, MUTEX_INFINITE), MUTEX_WAIT_OBJECT_0);
  EXPECT_EQ(gf_ReleaseMutex(h), 1);
  gf_CloseMutex(h);
  m_holder.join();
  EXPECT_EQ(m_exit, 0);
}

TEST_F(NamedMutex, AHolderThatDiesLeavesItAbandoned) {
  const std::u16string name = UniqueName("abandoned");
  StartHolder(name, 200, "die");
  MutexHandle h = gf_CreateMutex(name.c_str());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(gf_WaitForMutex(h, 30000), MUTEX_WAIT_ABANDONED);
  EXPECT_EQ(gf_ReleaseMutex(h), 1);
  EXPECT_EQ(gf_WaitForMutex(h, 0), MUTEX_WAIT_OBJECT_0);  // a clean release since
  gf_CloseMutex(h);
}

TEST_F(NamedMutex, ClosingGivesUpOwnershipAndBadHandlesFail) {
  const std::u16string name = UniqueName("close");
  MutexHandle h = gf_CreateMutex(name.c_str());
  ASSERT_EQ(gf_WaitForMutex(h, 0), MUTEX_WAIT_OBJECT_0);
  ASSERT_EQ(gf_WaitForMutex(h, 0), MUTEX_WAIT_OBJECT_0);
  gf_CloseMutex(h);
  uint32_t otherWait = 0;
  std::thread([&] {
    MutexHandle again = gf_CreateMutex(name.c_str());
    otherWait = gf_WaitForMutex(again, 0);
    gf_CloseMutex(again);
  }).join();
  EXPECT_EQ(otherWait, MUTEX_WAIT_OBJECT_0);

  EXPECT_EQ(gf_WaitForMutex(nullptr, 0), MUTEX_WAIT_FAILED);
  EXPECT_EQ(gf_ReleaseMutex(nullptr), 0);
  gf_CloseMutex(nullptr);
}

TEST_F(NamedMutex, TheHostKeepsTheMarkingMutex) {
  EXPECT_EQ(gf_GetMarkMutex(), nullptr);
  MutexHandle h = gf_CreateMutex(u"ZORAT2MUTEX_MARKING");
  gf_SetMarkMutex(h);
  EXPECT_EQ(gf_GetMarkMutex(), h);
  gf_SetMarkMutex(nullptr);
  gf_CloseMutex(h);
}

}  // namespace
