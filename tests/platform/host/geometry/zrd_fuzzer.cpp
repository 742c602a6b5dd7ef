// Any bytes as a host document: refused with the group untouched, or read into a tree
// that writes out again and reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/geometry/zrd_format.h"
#include "seam/host_entity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CEntGroup group;
  const int result =
      host::DecodeZrd(std::string_view(reinterpret_cast<const char*>(data), size), &group);
  if (result != host::ZRD_OK) {
    if (group.GetFirstChild()) std::abort();
    return 0;
  }
  // Font names may change to those of the host's fonts once; after that the bytes hold.
  const std::string once = host::EncodeZrd(group.GetFirstChild());
  CEntGroup again;
  if (host::DecodeZrd(once, &again) != host::ZRD_OK) std::abort();
  if (host::EncodeZrd(again.GetFirstChild()) != once) std::abort();
  return 0;
}
