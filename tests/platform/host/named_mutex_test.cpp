#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "host/native_file.h"
#include "host/sim_host.h"
#include "seam/host.h"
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
  MutexHandle h = gf_CreateMutex(kMarkMutexName);
  gf_SetMarkMutex(h);
  EXPECT_EQ(gf_GetMarkMutex(), h);
  gf_SetMarkMutex(nullptr);
  gf_CloseMutex(h);
}

#ifndef _WIN32
// The lock files of the mutexes are kept where no other user can make, replace or link one:
// the user's own runtime folder, else a private folder in TMPDIR. Anything else is refused
// and the reason kept for the caller to show.
class MutexLockFolder : public WorkFolderTest {
protected:
  void SetUp() override {
    WorkFolderTest::SetUp();
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"})
      if (const char* v = std::getenv(name)) m_saved[name] = v;
  }
  void TearDown() override {
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"})
      if (m_saved.count(name)) ::setenv(name, m_saved[name].c_str(), 1);
      else ::unsetenv(name);
    WorkFolderTest::TearDown();
  }
  // A folder of the test with the given permissions.
  std::filesystem::path Folder(const std::string& name, std::filesystem::perms perms) {
    const std::filesystem::path dir = m_dir / name;
    std::filesystem::create_directories(dir);
    std::filesystem::permissions(dir, perms);
    return dir;
  }
  // Creates the mutex name with these folders; -> empty when it was had, else why not.
  static std::string Create(const std::u16string& name, const std::filesystem::path& runtime,
                            const std::filesystem::path& tmp) {
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("TMPDIR", tmp.c_str(), 1);
    MutexHandle h = gf_CreateMutex(name.c_str());
    if (!h) return host::LastMutexError();
    gf_CloseMutex(h);
    return "";
  }
  static std::vector<std::string> Names(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
    return names;
  }
  std::map<std::string, std::string> m_saved;
};

TEST_F(MutexLockFolder, OnlyAFolderAndALockFileOfTheUsersOwnAreUsed) {
  using std::filesystem::perms;
  const std::filesystem::path own = Folder("own", perms::owner_all), open = Folder("open", perms::all);
  const std::filesystem::path tmp = Folder("tmp", perms::owner_all);
  const std::string uid = std::to_string(::getuid());

  // The user's runtime folder; a world-writable one is passed over for a private folder.
  const std::u16string name = UniqueName("own");
  ASSERT_EQ("", Create(name, own, tmp));
  ASSERT_EQ(1u, Names(own).size());
  const std::string lockFile = Names(own)[0];
  EXPECT_EQ("", Create(UniqueName("open"), open, tmp));
  EXPECT_TRUE(Names(open).empty());
  EXPECT_EQ(1u, Names(tmp / ("zorat-" + uid)).size());
  EXPECT_EQ(perms::owner_all, std::filesystem::status(tmp / ("zorat-" + uid)).permissions());

  // Whatever another user could have prepared beforehand: the private folder as a link or
  // open to all, the lock file as a link or made by that user.
  std::filesystem::create_directory_symlink(own, Folder("linked", perms::owner_all) / ("zorat-" + uid));
  Folder("shared", perms::owner_all);
  Folder("shared/zorat-" + uid, perms::all);
  std::filesystem::create_symlink(m_dir / "elsewhere", Folder("trap", perms::owner_all) / lockFile);
  WriteBytes(Folder("foreign", perms::owner_all) / lockFile, "0");
  const bool root = ::geteuid() == 0;  // only root can give a file to another user
  if (root) {
    ASSERT_EQ(0, ::chown((m_dir / "foreign" / lockFile).c_str(), 65534, 65534));
  }
  struct Case {
    std::filesystem::path runtime, tmp;
    std::string says;
  };
  for (const Case& c : {Case{open, m_dir / "linked", "zorat-" + uid + " is a symbolic link"},
                        Case{open, m_dir / "shared", "zorat-" + uid + " can be written by other users"},
                        Case{m_dir / "trap", tmp, "the lock file " + (m_dir / "trap" / lockFile).string() + " is a symbolic link"},
                        Case{m_dir / "foreign", tmp, root ? "belongs to another user" : ""}}) {
    SCOPED_TRACE(c.says);
    if (c.says.empty()) continue;
    EXPECT_NE(std::string::npos, Create(name, c.runtime, c.tmp).find(c.says));
  }
  EXPECT_FALSE(std::filesystem::exists(m_dir / "elsewhere")) << "nothing made through the link";
}
#endif
}  // namespace
