// ReadDxf: the model space of a DXF file as polylines in millimetres, seen from above.
#include <cstdio>

#include "host/geometry/dxf_entities.h"
#include "host/geometry/dxf_read.h"
#include "host/geometry/vector_readers.h"

namespace host::geo {
namespace dxf {
bool Read(std::string_view bytes, const Options& options, std::vector<Polyline>& out, ImportReport& report) {
  Document doc;
  if (!doc.Read(bytes)) {
    report.Refuse(doc.Why());
    return false;
  }
  std::vector<Polyline> lines;
  // A line an entity, at least: room for them at once (a file may hold millions). The
  // entities that belong to another (a POLYLINE's VERTEXes) add none.
  size_t entities = 0;
  const Tokens& t = doc.T();
  for (size_t i = doc.Entities().begin; i < doc.Entities().end; ++i)
    entities += t.Code(i) == 0 && t.Text(i) != "VERTEX" && t.Text(i) != "SEQEND" && t.Text(i) != "ATTRIB";
  lines.reserve(entities);
  ImportReport counts;
  Drawing drawing(doc, lines, counts, options.nMaxPoints);
  drawing.bTexts = options.bTexts;
  drawing.bStyles = options.bStyles;
  Place top;
  top.m = Affine::Scaling(doc.Unit(), doc.Unit(), doc.Unit());
  Walk(drawing, doc.Entities(), top);
  if (!drawing.Ok()) {
    report.Refuse(drawing.Why());
    return false;
  }
  report.Merge(counts);
  // What the header's unit did to the drawing's size, unless it is the millimetre or none.
  if (doc.Unit() != 1) {
    char factor[32];
    std::snprintf(factor, sizeof factor, "%.10g", doc.Unit());
    report.Note("drawn in " + doc.UnitName() + ", \u00d7" + factor);
  }
  out = std::move(lines);
  return true;
}
}  // namespace dxf

bool ReadDxf(std::string_view bytes, std::vector<Polyline>& out, ImportReport& report) {
  return dxf::Read(bytes, {}, out, report);
}
}  // namespace host::geo
