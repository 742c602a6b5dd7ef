#include "host/geometry/byte_io.h"
#include "host/geometry/zrd_format.h"
#include "host/native_file.h"
#include "seam/host_entity.h"
#include "seam/host_font.h"

namespace host {
namespace {
using geo::ByteWriter;

void WriteHatch(ByteWriter& w, const CEntHatchGroup& h) {
  const HatchParam& p = h.m_hatch;
  w.I32(h.m_bContour);
  w.I32(p.m_bHatchEnable);
  w.I32(p.m_nHatchPen);
  w.I32(p.m_nHatchAttrib);
  for (double d : {p.m_dHatchEdgeDist, p.m_dHatchLineDist, p.m_dReservedA, p.m_dReservedB,
                   p.m_dHatchAngle, p.m_dReservedC, p.m_dReservedD, p.m_dReservedE, p.m_dReservedF})
    w.F64(d);
  w.I32(p.m_nReservedG);
  w.I32(p.m_nReservedH);
  w.I32(p.m_nReservedI);
  w.F64(p.m_dReservedJ);
  w.F64(p.m_dReservedK);
}

void WriteText(ByteWriter& w, const CEntText& t) {
  // The font goes out by name, looked up from the number the entity holds.
  w.Str(gf_GetFontMgr()->GetFontName(t.m_nFont));
  w.F64(t.m_dHeight);
  w.F64(t.m_dWidth);
  w.F64(t.m_dCharSpace);
  w.F64(t.m_dLineSpace);
  w.I32(t.m_nAlignType);
  w.Str(t.m_strText);
  w.F64(t.m_ptBase.x);
  w.F64(t.m_ptBase.y);
  w.I32(t.m_bVarContent);
  w.I32(t.m_nVarIndex);
  const CMatrix2d& m = t.m_matPlace;
  for (double d : {m.a, m.b, m.c, m.d, m.e, m.f}) w.F64(d);
}

bool WriteEntity(ByteWriter& w, const CEntity& e, int depth) {
  // Top-level entities come in at depth 1, so kMaxZrdDepth levels pass and the next one fails
  // before writing anything of its own.
  if (depth > kMaxZrdDepth) return false;
  const auto* curve = dynamic_cast<const CEntCurve2d*>(&e);
  const auto* hatch = dynamic_cast<const CEntHatchGroup*>(&e);
  const auto* text = dynamic_cast<const CEntText*>(&e);
  const auto* serial = dynamic_cast<const CEntSerialText*>(&e);
  // The stored kind has to agree with the fields written below, so the casts can override what
  // GetKind says. Serial is tested before text: an entity passing both casts is stored as
  // ENT_REGEN and carries the text fields followed by the serial ones. An entity passing none of
  // the casts becomes ENT_GROUP unless it is an ENT_VECTORFILE.
  uint16_t kind = e.GetKind();
  if (curve) kind = ENT_CURVE;
  else if (hatch) kind = ENT_HATCH;
  else if (serial) kind = ENT_REGEN;
  else if (text && kind != ENT_TEXT && kind != 0x500 && kind != 0x700) kind = ENT_TEXT;
  else if (!text && kind != ENT_VECTORFILE) kind = ENT_GROUP;

  w.U16(kind);
  w.U32(e.GetFlags());
  w.I32(e.GetPen());
  w.Str(e.GetName());
  if (curve) {
    w.U32(static_cast<uint32_t>(curve->GetPoints().size()));
    for (const Pt2d& p : curve->GetPoints()) {
      w.F64(p.x);
      w.F64(p.y);
    }
  }
  if (hatch) WriteHatch(w, *hatch);
  if (text) WriteText(w, *text);
  if (serial) {
    w.I32(serial->m_bRegenerate);
    w.I64(serial->m_nStart);
    w.I64(serial->m_nStep);
    w.I32(serial->m_nDigits);
    w.I64(serial->m_nCurrent);
  }
  w.U32(static_cast<uint32_t>(e.GetChildCount()));
  for (const CEntity* c = e.GetFirstChild(); c; c = c->GetNextSibling())
    if (!WriteEntity(w, *c, depth + 1)) return false;
  return true;
}
}  // namespace

std::string EncodeZrd(const CEntity* first) {
  ByteWriter w;
  // The length is explicit because a view made from the bare literal would stop at the first NUL:
  // six letters and two NULs make the 8 bytes.
  w.Bytes(std::string_view("ZRDDOC\0\0", 8));
  w.U32(1);
  uint32_t count = 0;
  // The count precedes the entities, so the chain is walked once beforehand. A null first gives a
  // count of 0 and a document that is still not empty.
  for (const CEntity* e = first; e; e = e->GetNextSibling()) ++count;
  w.U32(count);
  for (const CEntity* e = first; e; e = e->GetNextSibling())
    if (!WriteEntity(w, *e, 1)) return std::string();
  return std::move(w.Out());
}

int SaveZrdFile(const std::u16string& path, const CEntity* first) {
  const std::string bytes = EncodeZrd(first);
  // Empty bytes mean the encoding failed; ReplaceFile is then skipped and an existing file keeps
  // its content.
  return !bytes.empty() && ReplaceFile(path, bytes) ? 1 : 0;
}
}  // namespace host
