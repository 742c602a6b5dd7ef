// Fuzzes the Vxt header check: any file is accepted or refused without harm, and an
// accepted header describes a glyph table inside the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "toolkit/utf8.h"
#include "seam/host_file.h"
#include "seam/host_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/host_vxt_fuzzer_" + std::to_string(::getpid()) + ".vxt";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  CQFile file;
  if (!file.Open(tk::FromUtf8(path))) return 0;
  VXT_FontHeader header;
  if (IsVxtFont(file, header)) {
    const uint64_t tableEnd = uint64_t{header.nTableOffset} + 4 * (uint64_t{header.nMaxCode} + 1);
    if (header.nMaxCode > VXT_MAX_CODE || tableEnd > file.GetLength()) std::abort();
  }
  return 0;
}
