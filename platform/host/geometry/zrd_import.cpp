// ImportZrdFileToEnt: a host document, from a file opened for reading, into a group.
#include <string>

#include "host/geometry/zrd_format.h"
#include "seam/host_entity.h"
#include "seam/host_file.h"

int ImportZrdFileToEnt(CQFile& file, CEntGroup* group) {
  if (!group || !file.IsOpen()) return host::ZRD_ERR_FILE;
  const uint64_t length = file.GetLength();
  if (length > host::kMaxZrdBytes) return host::ZRD_ERR_LIMIT;
  std::string bytes(static_cast<size_t>(length), '\0');
  if (!file.Seek(0) || file.Read(bytes.data(), static_cast<uint32_t>(length)) != length)
    return host::ZRD_ERR_FILE;
  return host::DecodeZrd(bytes, group);
}
