#include <memory>

#include "host/geometry/byte_io.h"
#include "host/geometry/zrd_format.h"
#include "seam/host_entity.h"
#include "seam/host_font.h"

namespace host {
namespace {
using geo::ByteReader;

// Smallest record: kind, flags, pen, name length, child count.
constexpr uint64_t kMinEntityBytes = 2 + 4 + 4 + 4 + 4;

class DocReader {
public:
  explicit DocReader(std::string_view bytes) : m_in(bytes) {}

  int Read(CEntGroup& into) {
    if (m_in.Bytes(8) != std::string_view("ZRDDOC\0\0", 8) || m_in.U32() != 1)
      return ZRD_ERR_FORMAT;
    const uint32_t count = m_in.U32();
    if (!m_in.Fits(count, kMinEntityBytes)) return ZRD_ERR_FORMAT;
    for (uint32_t i = 0; i < count; ++i) {
      EntityPtr<CEntity> e = Entity(1);
      if (!e) return m_nError;
      e->UpdateBox(0);  // the whole subtree's boxes
      e.release()->InsertToChildTail(&into);
    }
    return m_in.Left() == 0 ? ZRD_OK : ZRD_ERR_FORMAT;
  }

private:
  EntityPtr<CEntity> Fail(int error) {
    m_nError = error;
    return nullptr;
  }

  void Hatch(CEntHatchGroup& h) {
    HatchParam& p = h.m_hatch;
    h.m_bContour = m_in.I32();
    p.m_bHatchEnable = m_in.I32();
    p.m_nHatchPen = m_in.I32();
    p.m_nHatchAttrib = m_in.I32();
    // The list is in stream order, reserved fields included; leaving one out would shift every
    // later read.
    for (double* d : {&p.m_dHatchEdgeDist, &p.m_dHatchLineDist, &p.m_dReservedA, &p.m_dReservedB,
                      &p.m_dHatchAngle, &p.m_dReservedC, &p.m_dReservedD, &p.m_dReservedE,
                      &p.m_dReservedF})
      *d = m_in.F64();
    p.m_nReservedG = m_in.I32();
    p.m_nReservedH = m_in.I32();
    p.m_nReservedI = m_in.I32();
    p.m_dReservedJ = m_in.F64();
    p.m_dReservedK = m_in.F64();
  }

  void Text(CEntText& t) {
    const std::u16string font = m_in.Str();
    // An empty name skips the lookup, and a negative id from either path becomes font 0.
    const int id = font.empty() ? -1 : gf_GetFontMgr()->GetFontID(font);
    t.m_nFont = id < 0 ? 0 : id;
    t.m_dHeight = m_in.F64();
    t.m_dWidth = m_in.F64();
    t.m_dCharSpace = m_in.F64();
    t.m_dLineSpace = m_in.F64();
    t.m_nAlignType = m_in.I32();
    t.m_strText = m_in.Str();
    t.m_ptBase.x = m_in.F64();
    t.m_ptBase.y = m_in.F64();
    t.m_bVarContent = m_in.I32();
    t.m_nVarIndex = m_in.I32();
    CMatrix2d& m = t.m_matPlace;
    for (double* d : {&m.a, &m.b, &m.c, &m.d, &m.e, &m.f}) *d = m_in.F64();
  }

  EntityPtr<CEntity> Make(uint16_t kind) {
    switch (kind) {
      case ENT_CURVE: {
        const uint32_t n = m_in.U32();
        if (!m_in.Fits(n, 16)) return nullptr;
        std::vector<Pt2d> pts(n);
        for (Pt2d& p : pts) {
          p.x = m_in.F64();
          p.y = m_in.F64();
        }
        return EntityPtr<CEntCurve2d>(new CEntCurve2d(std::move(pts)));
      }
      case ENT_GROUP: return EntityPtr<CEntGroup>(new CEntGroup());
      case ENT_VECTORFILE: return EntityPtr<CEntVectorFile>(new CEntVectorFile());
      case ENT_HATCH: {
        auto h = EntityPtr<CEntHatchGroup>(new CEntHatchGroup());
        Hatch(*h);
        return h;
      }
      case ENT_TEXT: case 0x500: case 0x700: {
        auto t = EntityPtr<CEntText>(new CEntText(kind));
        Text(*t);
        return t;
      }
      case ENT_REGEN: {
        auto s = EntityPtr<CEntSerialText>(new CEntSerialText());
        Text(*s);
        s->m_bRegenerate = m_in.I32();
        s->m_nStart = m_in.I64();
        s->m_nStep = m_in.I64();
        s->m_nDigits = m_in.I32();
        s->m_nCurrent = m_in.I64();
        return s;
      }
      default: return nullptr;
    }
  }

  EntityPtr<CEntity> Entity(int depth) {
    if (depth > kMaxZrdDepth || ++m_nEntities > kMaxZrdEntities) return Fail(ZRD_ERR_LIMIT);
    const uint16_t kind = m_in.U16();
    const uint32_t flags = m_in.U32();
    const int32_t pen = m_in.I32();
    std::u16string name = m_in.Str();
    if (!m_in.Ok()) return Fail(ZRD_ERR_FORMAT);
    EntityPtr<CEntity> e = Make(kind);
    if (!e || !m_in.Ok()) return Fail(ZRD_ERR_FORMAT);
    e->SetFlags(flags);
    e->SetPen(pen);
    e->SetName(name);
    const uint32_t children = m_in.U32();
    if (!m_in.Fits(children, kMinEntityBytes)) return Fail(ZRD_ERR_FORMAT);
    for (uint32_t i = 0; i < children; ++i) {
      EntityPtr<CEntity> c = Entity(depth + 1);
      if (!c) return nullptr;
      c.release()->InsertToChildTail(e.get());
    }
    return e;
  }

  ByteReader m_in;
  uint32_t m_nEntities = 0;
  int m_nError = ZRD_ERR_FORMAT;
};
}  // namespace

int DecodeZrd(std::string_view bytes, CEntGroup* group) {
  if (!group) return ZRD_ERR_FILE;
  if (bytes.size() > kMaxZrdBytes) return ZRD_ERR_LIMIT;
  CEntGroup read;
  const int result = DocReader(bytes).Read(read);
  if (result != ZRD_OK) return result;
  while (CEntity* e = read.GetFirstChild()) e->InsertToChildTail(group);
  return ZRD_OK;
}
}  // namespace host
