// The main of every Windows test program. GoogleTest's per-thread values (SCOPED_TRACE makes
// one) start a thread on Windows that waits for the thread using them to end; on the main
// thread it would wait until the process ends, and Wine now and then crashes killing such a
// thread at exit, after every test passed. So the tests run on a thread of their own, and
// the process ends once the threads that thread left behind have ended too.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
// The other threads of this process, opened to be waited for.
std::vector<HANDLE> OtherThreads() {
  std::vector<HANDLE> threads;
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snap == INVALID_HANDLE_VALUE) return threads;
  THREADENTRY32 t{};
  t.dwSize = sizeof t;
  for (BOOL more = Thread32First(snap, &t); more; more = Thread32Next(snap, &t)) {
    if (t.th32OwnerProcessID != GetCurrentProcessId() || t.th32ThreadID == GetCurrentThreadId()) continue;
    if (HANDLE h = OpenThread(SYNCHRONIZE, FALSE, t.th32ThreadID)) threads.push_back(h);
  }
  CloseHandle(snap);
  return threads;
}
}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  int result = 1;
  std::thread([&] { result = RUN_ALL_TESTS(); }).join();
  // A thread the system keeps for itself may never end: the wait is bounded.
  constexpr DWORD kLongest = 10000;
  const DWORD start = GetTickCount();
  for (HANDLE h : OtherThreads()) {
    const DWORD spent = GetTickCount() - start;
    WaitForSingleObject(h, spent < kLongest ? kLongest - spent : 0);
    CloseHandle(h);
  }
  return result;
}
