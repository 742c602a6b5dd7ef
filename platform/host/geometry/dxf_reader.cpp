// ReadDxf: the model space of a DXF file as polylines in millimetres, seen from above.
#include <cstdio>
#include <memory>

#include "host/geometry/dxf_entities.h"
#include "host/geometry/dxf_read.h"
#include "host/geometry/vector_readers.h"

namespace host::geo {
namespace dxf {
bool Read(std::string_view bytes, const Options& options, std::vector<Polyline>& out, ImportReport& report) {
  // On the heap, to be let go of before the lines are taken: its pairs and the lines
  // unpacked need not be held at once.
  auto doc = std::make_unique<Document>();
  if (!doc->Read(bytes)) {
    report.Refuse(doc->Why());
    return false;
  }
  ImportReport counts;
  Drawing drawing(*doc, counts, options.nMaxPoints);
  drawing.bTexts = options.bTexts;
  drawing.bStyles = options.bStyles;
  Place top;
  top.m = Affine::Scaling(doc->Unit(), doc->Unit(), doc->Unit());
  Walk(drawing, doc->Entities(), top);
  if (!drawing.Ok()) {
    report.Refuse(drawing.Why());
    return false;
  }
  report.Merge(counts);
  // What the header's unit did to the drawing's size, unless it is the millimetre or none.
  if (doc->Unit() != 1) {
    char factor[32];
    std::snprintf(factor, sizeof factor, "%.10g", doc->Unit());
    report.Note("drawn in " + doc->UnitName() + ", \u00d7" + factor);
  }
  doc.reset();
  out = drawing.TakeLines();
  return true;
}
}  // namespace dxf

bool ReadDxf(std::string_view bytes, std::vector<Polyline>& out, ImportReport& report) {
  return dxf::Read(bytes, {}, out, report);
}
}  // namespace host::geo
