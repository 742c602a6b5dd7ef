// The host's edge to the file system: what it refuses to open, and what it leaves behind.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "host/native_file.h"
#include "seam/host_file.h"
#include "tests/fixtures/work_folder.h"

namespace {
using NativeFile = WorkFolderTest;

// Every reader of the host on path -> how many of them opened it (0 when all refused).
int ReadersThatOpen(const std::u16string& path) {
  std::string bytes;
  CQIniFile ini(path);
  CQFile file;
  std::FILE* f = host::OpenForRead(path);
  if (f) std::fclose(f);
  return (f != nullptr) + host::ReadWholeFile(path, 1 << 20, bytes) + (ini.ReadFile() != 0) + (file.Open(path) != 0);
}

// A FIFO with no writer, or a named pipe whose server never writes, would block an open or
// a read forever; a device never ends. Each is refused at once, by every reader.
TEST_F(NativeFile, OnlyARegularFileIsOpenedAndNothingElseIsWaitedFor) {
  WriteBytes(m_dir / "job.ini", "[S]\nK=1\n");
  std::filesystem::create_directories(m_dir / "folder");
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
#ifdef _WIN32
  const std::wstring pipeName = L"\\\\.\\pipe\\tavrel_native_file_" + std::to_wstring(stamp);
  HANDLE server = ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 4, 0,
                                     0, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  const std::u16string pipe(pipeName.begin(), pipeName.end());
  const std::u16string device = u"NUL";
  const std::string pipeKind = "a named pipe";
#else
  (void)stamp;
  const std::u16string pipe = Path("fifo");
  ASSERT_EQ(0, ::mkfifo(host::NativePath(pipe).c_str(), 0600));
  const std::u16string device = u"/dev/zero";
  const std::string pipeKind = "a FIFO (named pipe)";
#endif
  struct Case {
    const char* what;
    std::u16string path;
    int opened;
    std::string kind;
  };
  for (const Case& c : {Case{"a regular file", Path("job.ini"), 4, ""}, Case{"nothing", Path("missing.ini"), 0, ""},
                        Case{"a folder", Path("folder"), 0, "a folder"}, Case{"a pipe", pipe, 0, pipeKind},
                        Case{"a device", device, 0, "a device"}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.opened, ReadersThatOpen(c.path));
    EXPECT_EQ(c.kind, host::NotRegularFile(c.path));
  }
#ifdef _WIN32
  ::CloseHandle(server);
#endif
}

uint32_t OwnProcessId() {
#ifdef _WIN32
  return ::GetCurrentProcessId();
#else
  return static_cast<uint32_t>(::getpid());
#endif
}

// A temporary file of a writer that was killed is removed at the next write of its file;
// one of a writer still running, of another file, or not named as a temporary is kept.
TEST_F(NativeFile, AWriteRemovesTheTemporaryFilesOfWritersThatAreGone) {
  const std::string gone = "2000000000";  // no process has this id
  const std::string alive = std::to_string(OwnProcessId());
  ASSERT_FALSE(host::ProcessExists(2000000000u));
  ASSERT_TRUE(host::ProcessExists(OwnProcessId()));
  struct Case {
    std::string name;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"job.ini.tmp" + gone + "_3", false}, {"job.ini.tmp" + gone, false},     {"job.ini.tmp" + alive + "_0", true},
      {"other.ini.tmp" + gone + "_0", true}, {"job.ini.tmp" + gone + "_x", true}, {"job.ini.tmpx_1", true},
      {"job.ini.tmp_1", true},                {"job.ini.tmp" + gone + "_", true}};
  for (const Case& c : cases) WriteBytes(m_dir / c.name, "left over");
  std::filesystem::create_directories(m_dir / ("job.ini.tmp" + gone + "_9"));
  CQIniFile ini(Path("job.ini"));
  ini.SetValue(u"S", u"K", u"v");
  ASSERT_TRUE(ini.WriteFile());
  for (const Case& c : cases) EXPECT_EQ(c.kept, std::filesystem::exists(m_dir / c.name)) << c.name;
  EXPECT_TRUE(std::filesystem::is_directory(m_dir / ("job.ini.tmp" + gone + "_9"))) << "a folder is never removed";
}
}  // namespace
