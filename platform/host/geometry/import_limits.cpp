// The import limits of vector_readers.h, from the machine's memory once.
#include <algorithm>
#include <cstdint>

#include "host/geometry/vector_readers.h"
#include "host/machine_memory.h"

namespace host::geo {
namespace {
constexpr uint64_t kMaxAddressable = (uint64_t(1) << 32) - 1;  // the readers keep offsets in 32 bits
constexpr uint64_t kBytesPerPoint = 64;

uint64_t Budget() {
  static const uint64_t budget = std::clamp(MachineMemoryBytes() / 8, kMinVectorFileBytes, kMaxAddressable);
  return budget;
}
}  // namespace

uint64_t MaxVectorFileBytes() { return Budget(); }

size_t MaxImportPoints() {
  return static_cast<size_t>(std::max<uint64_t>(kMinImportPoints, Budget() / kBytesPerPoint));
}
}  // namespace host::geo
