#pragma once
// Heap use of a benchmark program: every operator new and delete of the program is
// counted, so a benchmark can report the peak heap its operation needs.

#include <cstdint>

namespace bench {
// Starts a new peak at the heap in use now.
void ResetHeapPeak();
// The most heap in use, in bytes, since ResetHeapPeak, less what was in use then.
int64_t HeapPeakSinceReset();
}  // namespace bench
