// mutex_holder NAME MARKER HOLD_MS release|die: takes the named mutex NAME, then writes the
// file MARKER, holds the mutex HOLD_MS milliseconds and either releases it or ends the
// process still holding it. The named mutex test runs it as the second process.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "toolkit/utf8.h"
#include "seam/host.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const std::u16string name = tk::FromUtf8(argv[1]);
  MutexHandle h = gf_CreateMutex(name.c_str());
  if (!h || gf_WaitForMutex(h, MUTEX_INFINITE) == MUTEX_WAIT_FAILED) return 3;
  if (std::FILE* f = std::fopen(argv[2], "wb")) std::fclose(f);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));
  if (std::strcmp(argv[4], "die") == 0) std::_Exit(0);
  gf_ReleaseMutex(h);
  gf_CloseMutex(h);
  return 0;
}
