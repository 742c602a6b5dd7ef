#pragma once
// The host's own document format ("zrd"): the entity tree, written and read back whole.
//
// All integers little-endian, doubles IEEE 754 (stored bit for bit), strings as a uint32
// count of UTF-16 units followed by the units (uint16 each).
//
//   file    := char[8] "ZRDDOC\0\0", uint32 version (1), uint32 count, count x entity
//   entity  := uint16 kind, uint32 flags, int32 pen, string name, payload,
//              uint32 child count, child count x entity
//   payload by kind:
//     0x0001 curve        uint32 n, n x (double x, double y)
//     0x0010 group, 0x0040 vector file: nothing
//     0x0020 hatch group  int32 contour flag, then the HatchParam fields in their order
//                         (int32 for int fields, double for double fields)
//     0x0200, 0x0500, 0x0700 text:
//                         string font name, double height, width, char space, line space,
//                         int32 alignment, string text, double base x, base y,
//                         int32 variable-content flag, int32 variable index,
//                         6 x double place matrix (a, b, c, d, e, f)
//     0x0800 serial text  the text payload, then int32 regenerate flag, int64 start,
//                         int64 step, int32 digits, int64 current number
//
// A text's font is stored by name and found again by name when read (font 0 when the
// host has no font of that name). A text keeps its character curves as its children, so
// a document reads back without its fonts. An entity of another kind is written as a
// group (its children kept).

#include <cstdint>
#include <string>
#include <string_view>

class CEntity;
class CEntGroup;

namespace host {
constexpr uint64_t kMaxZrdBytes = 64ull << 20;  // larger files are refused
constexpr int kMaxZrdDepth = 64;                 // nesting of entities
constexpr uint32_t kMaxZrdEntities = 1'000'000;

// Results of reading a document: 0 imported.
enum : int { ZRD_OK = 0, ZRD_ERR_FILE = 1, ZRD_ERR_FORMAT = 2, ZRD_ERR_LIMIT = 3 };

// EncodeZrd(first) -> the document holding first and every sibling after it, with their
// subtrees (first may be null: an empty document); "" when the tree is nested deeper than
// kMaxZrdDepth, which no reader would take.
std::string EncodeZrd(const CEntity* first);
// DecodeZrd(bytes, group) -> ZRD_OK when bytes is a whole, well-formed document; its
// top-level entities are then appended to group's children. On any other result group is
// as before. Refused: a wrong magic or version, a record cut short, an unknown kind,
// bytes after the last record, counts beyond what the bytes left can hold, nesting deeper
// than kMaxZrdDepth, more than kMaxZrdEntities entities.
int DecodeZrd(std::string_view bytes, CEntGroup* group);
// SaveZrdFile(path, first) -> nonzero when path now holds the document of first and its
// siblings; the file is replaced atomically, so a failed write leaves the old one whole.
int SaveZrdFile(const std::u16string& path, const CEntity* first);
}  // namespace host
