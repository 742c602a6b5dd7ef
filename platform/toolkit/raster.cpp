// Rasters and their image files.
#include "toolkit/raster.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

// Sizes outside 0 to kMaxSide are clamped, so callers must read width and height back rather than
// rely on what they asked for. Recorded texts go with the old pixels.
void Raster::Reset(int w, int h, COLORREF fill) {
  width = std::clamp(w, 0, kMaxSide);
  height = std::clamp(h, 0, kMaxSide);
  pixels.assign(size_t(width) * size_t(height), fill);
  texts.clear();
}

namespace tk {
namespace {
// Writes bytes to path through a temporary file, so that a failed write leaves nothing.
bool WriteWhole(const std::string& path, const std::string& bytes) {
  // The temporary file sits beside the target, so the rename stays within one directory.
  std::string tmp = path + ".part";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first in the expression so that the file is closed even after a short write. It
  // can also fail itself, when buffered bytes cannot be written out.
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

// The picture's RGB bytes, row by row; see-through pixels come out white.
std::string Rgb(const Raster& r, bool filterBytes) {
  std::string out;
  out.reserve(size_t(r.width) * r.height * 3 + (filterBytes ? r.height : 0));
  for (int y = 0; y < r.height; ++y) {
    // PNG wants a filter type before each row; 0 means the bytes are unfiltered.
    if (filterBytes) out.push_back('\0');
    for (int x = 0; x < r.width; ++x) {
      COLORREF c = r.pixels[size_t(y) * r.width + x];
      if (c > 0xFFFFFF) c = 0xFFFFFF;
      out.push_back(char(GetRValue(c)));
      out.push_back(char(GetGValue(c)));
      out.push_back(char(GetBValue(c)));
    }
  }
  return out;
}

// The CRC-32 that PNG chunks carry, taken a byte at a time through a table built on first use. For
// the four bytes "IEND" it gives 0xAE426082.
uint32_t Crc32(std::string_view data) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Appends v with the highest byte first, as PNG and zlib need: 32 becomes 00 00 00 20.
void Be32(std::string& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(char((v >> s) & 0xFF));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, while the CRC below covers the type as well.
  Be32(out, uint32_t(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  Be32(out, Crc32(body));
}

// A zlib stream of stored (uncompressed) blocks.
std::string Stored(const std::string& raw) {
  std::string z = "\x78\x01";
  size_t pos = 0;
  // The body runs at least once, so empty input still gets the final block a valid stream needs.
  do {
    // A stored block's length field has 16 bits. 100000 bytes become blocks of 65535 and 34465,
    // and only the second is flagged as last.
    size_t n = std::min<size_t>(raw.size() - pos, 65535);
    bool last = pos + n == raw.size();
    z.push_back(char(last ? 1 : 0));
    z.push_back(char(n & 0xFF));
    z.push_back(char(n >> 8));
    // The length is repeated with its bits inverted, as the format demands.
    z.push_back(char(~n & 0xFF));
    z.push_back(char((~n >> 8) & 0xFF));
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  // The Adler-32 checksum of the uncompressed bytes, which ends a zlib stream. The single byte 97
  // gives a = 98 and b = 98.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, (b << 16) | a);
  return z;
}
}  // namespace

bool WritePpm(const Raster& raster, const std::string& path) {
  std::string bytes = "P6\n" + std::to_string(raster.width) + " " + std::to_string(raster.height) + "\n255\n";
  bytes += Rgb(raster, false);
  return WriteWhole(path, bytes);
}

bool WritePng(const Raster& raster, const std::string& path) {
  // PNG does not allow a side of 0; WritePpm has no such check.
  if (raster.width <= 0 || raster.height <= 0) return false;
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  Be32(ihdr, uint32_t(raster.width));
  Be32(ihdr, uint32_t(raster.height));
  // The explicit length keeps the zero bytes, at which a plain string literal would be cut off.
  ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", Stored(Rgb(raster, true)));
  Chunk(png, "IEND", "");
  return WriteWhole(path, png);
}

bool WriteImage(const Raster& raster, const std::string& path) {
  // The match is case-sensitive, and every other ending, or none, gives a PNG.
  bool ppm = path.size() >= 4 && path.compare(path.size() - 4, 4, ".ppm") == 0;
  return ppm ? WritePpm(raster, path) : WritePng(raster, path);
}
}  // namespace tk
