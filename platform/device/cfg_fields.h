#pragma once
// The members of the device configuration record as its text form names them, with the
// values each accepts.

#include <cstddef>
#include <cstdint>
#include <span>

namespace device {
enum class CfgKind {
  Int,       // int32_t within [lo, hi]
  NonZero,   // int32_t within [lo, hi], not 0 (a direction sign)
  Mask,      // uint16_t, any value
  Real,      // finite double within [lo, hi]
  Password,  // char16_t[128]: empty or the stored form of a password hash
  Name,      // char16_t[256]: at most 255 units, none of them NUL
};

struct CfgField {
  const char* name;
  CfgKind kind;
  size_t offset;  // byte offset of entry 0 in QtcCfg
  int count;      // 1, or the entries of a per-axis or per-input member
  double lo = 0, hi = 0;
  const char* unit = "";  // of its value, as tavrel device shows it (the parameter sheet
                          // labels its own, ui/axis_fields.cpp); "" for counts, bits, switches
};

// Bytes of one entry of a field of that kind.
size_t CfgEntrySize(CfgKind kind);
// The fields, in file order.
std::span<const CfgField> CfgFields();
}  // namespace device
