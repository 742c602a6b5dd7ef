/*
 * Decides whether an open file is a Vxt font by reading its header and checking it against the
 * format's constants and the file's real length. The caller's header is written only when all
 * checks pass.
 */
#include <cmath>
#include <cstring>

#include "seam/host_file.h"
#include "seam/host_font.h"

namespace {
constexpr char kMagic[8] = {'Z', 'V', 'X', 'T', 'F', 'N', 'T', '\0'};

// A name filling all 64 units has no terminating zero and is refused.
bool NameTerminated(const char16_t (&name)[64]) {
  for (char16_t c : name)
    if (c == 0) return true;
  return false;
}

bool WellFormed(const VXT_FontHeader& h, uint64_t fileLength) {
  if (std::memcmp(h.szMagic, kMagic, sizeof kMagic) != 0) return false;
  if (h.nVersion != VXT_VERSION || h.nHeaderSize != sizeof(VXT_FontHeader)) return false;
  if (h.nKind != 1 && h.nKind != 4) return false;
  if (!NameTerminated(h.szName) || h.nFileLength != fileLength) return false;
  if (!std::isfinite(h.fSingleAdvance) || !std::isfinite(h.fDoubleAdvance)) return false;
  if (!std::isfinite(h.fDescent) || h.fDescent < 0) return false;
  if (!std::isfinite(h.fDesignHeight) || h.fDesignHeight <= 0) return false;
  if (h.nMaxCode > VXT_MAX_CODE || h.nTableOffset < sizeof(VXT_FontHeader)) return false;
  // The table has one 4-byte entry for each code from 0 to nMaxCode, so 126 needs 508 bytes. The
  // sum is made in 64 bits so that a large offset cannot wrap round and pass.
  const uint64_t tableEnd = uint64_t{h.nTableOffset} + 4 * (uint64_t{h.nMaxCode} + 1);
  return tableEnd <= fileLength;
}
}  // namespace

// The record is read as bytes: both targets are little-endian, as the file is.
int IsVxtFont(CQFile& file, VXT_FontHeader& header) {
  if (!file.IsOpen() || !file.Seek(0)) return 0;
  VXT_FontHeader candidate;
  if (file.Read(&candidate, sizeof candidate) != sizeof candidate) return 0;
  if (!WellFormed(candidate, file.GetLength())) return 0;
  header = candidate;
  return 1;
}
