// The configuration reader on any bytes: never a crash; what it accepts is a valid record
// whose text reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "device/cfg_text.h"
#include "seam/device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QtcCfg cfg;
  gf_InitQtcCfg(cfg);
  if (!device::ParseQtcCfg(std::string_view(reinterpret_cast<const char*>(data), size), cfg))
    return 0;
  if (!device::IsValidQtcCfg(cfg)) std::abort();
  QtcCfg again;
  if (!device::ParseQtcCfg(device::FormatQtcCfg(cfg), again) ||
      std::memcmp(&cfg, &again, sizeof cfg) != 0)
    std::abort();
  return 0;
}
