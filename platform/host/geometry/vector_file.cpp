// CEntVectorFile::ImportFile: DXF and HPGL drawings as curves, each read's report handed to
// the import observer.
#include <cstdio>
#include <memory>
#include <string>

#include "host/geometry/drawing_cache.h"
#include "host/geometry/vector_readers.h"
#include "host/native_file.h"
#include "host/sim_host.h"
#include "seam/host_entity.h"

namespace host {
namespace {
ImportObserver& Observer() {
  static ImportObserver observer;
  return observer;
}
}  // namespace

void SetImportObserver(ImportObserver observer) { Observer() = std::move(observer); }

void ReportImport(const std::u16string& path, const geo::ImportReport& report) {
  if (Observer()) Observer()(path, report);
}
}  // namespace host

namespace {
using Reader = bool (*)(std::string_view, std::vector<host::geo::Polyline>&, host::geo::ImportReport&);

// Upper-case ASCII extension of path: the text after the last '.' of its file name.
std::u16string Extension(const std::u16string& path) {
  const size_t dot = path.find_last_of(u'.');
  const size_t sep = path.find_last_of(u"\\/");
  if (dot == std::u16string::npos || (sep != std::u16string::npos && dot < sep)) return u"";
  std::u16string ext = path.substr(dot + 1);
  for (char16_t& c : ext)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return ext;
}

// Read(path) -> the file's drawing, or why there is none in its report.
host::geo::ImportedDrawing Read(const std::u16string& path) {
  host::geo::ImportedDrawing d;
  const std::u16string ext = Extension(path);
  Reader reader = nullptr;
  if (ext == u"DXF") reader = host::geo::ReadDxf;
  if (ext == u"PLT" || ext == u"HPGL" || ext == u"HPG") reader = host::geo::ReadHpgl;
  if (!reader) {
    d.report.Refuse("not a DXF or HPGL file");
    return d;
  }
  std::string bytes;
  if (!host::ReadWholeFile(path, host::geo::MaxVectorFileBytes(), bytes)) {
    d.report.Refuse("cannot be read (missing, or larger than " +
                    std::to_string(host::geo::MaxVectorFileBytes() >> 20) + " MB)");
    return d;
  }
  if (!reader(bytes, d.lines, d.report)) {
    d.report.Refuse("not readable");
    return d;
  }
  if (d.lines.empty()) d.report.Refuse("nothing to draw");
  d.bDrawn = !d.lines.empty();
  return d;
}
}  // namespace

namespace {
constexpr double kDefaultFillLineDist = 0.1;

// The hatch of the drawing's fills: the one given when enabled, else the default; always
// over the whole region, so that a ring inside another is a hole.
HatchParam FillHatch(const HatchParam& given, int pen) {
  HatchParam h = given;
  if (!h.m_bHatchEnable) {
    h = HatchParam();
    h.m_bHatchEnable = 1;
    h.m_nHatchPen = pen;
    h.m_dHatchLineDist = kDefaultFillLineDist;
  }
  h.m_nHatchAttrib |= 0x01;
  return h;
}

// AddFill(lines, i, owner, hatch) -> the index after the rings of the fill at i, made one
// hatch group of owner.
size_t AddFill(const std::vector<host::geo::Polyline>& lines, size_t i, CEntity* owner, const HatchParam& hatch) {
  auto* group = new CEntHatchGroup();
  group->SetPen(owner->GetPen());
  group->m_hatch = hatch;
  group->m_bContour = lines[i].bEdge ? 1 : 0;
  const uint32_t fill = lines[i].nFill;
  for (; i < lines.size() && lines[i].nFill == fill; ++i) {
    auto* curve = new CEntCurve2d(lines[i].pts);
    curve->SetPen(owner->GetPen());
    curve->InsertToChildTail(group);
  }
  group->ReHatchFill();
  group->InsertToChildTail(owner);
  return i;
}
}  // namespace

// A file with nothing to draw is refused as well: the caller would otherwise mark nothing
// without a word. A file read before and unchanged since is not read again
// (host/geometry/drawing_cache.h); its import is reported all the same. Fills become hatch
// groups, the report saying how they are hatched.
int CEntVectorFile::ImportFile(const std::u16string& path) {
  const std::shared_ptr<const host::geo::ImportedDrawing> drawing = host::geo::CachedDrawing(path, Read);
  if (!drawing->bDrawn) {
    host::ReportImport(path, drawing->report);
    return 0;
  }
  DestroyAllChild();
  const HatchParam hatch = FillHatch(m_fillHatch, GetPen());
  size_t fills = 0;
  const std::vector<host::geo::Polyline>& lines = drawing->lines;
  for (size_t i = 0; i < lines.size();) {
    if (lines[i].nFill) {
      i = AddFill(lines, i, this, hatch);
      ++fills;
      continue;
    }
    auto* curve = new CEntCurve2d(lines[i].pts);
    curve->SetPen(GetPen());
    curve->InsertToChildTail(this);
    ++i;
  }
  host::geo::ImportReport report = drawing->report;
  if (fills) {
    char dist[32];
    std::snprintf(dist, sizeof dist, "%g", hatch.m_dHatchLineDist);
    report.Note(std::to_string(fills) + (fills == 1 ? " fill" : " fills") + " hatched " +
                (m_fillHatch.m_bHatchEnable ? "as the condition hatches" : "by default") + ", lines " + dist +
                " mm apart");
  }
  host::ReportImport(path, report);
  UpdateBox(0);
  return 1;
}
