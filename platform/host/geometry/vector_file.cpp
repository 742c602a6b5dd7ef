// CEntVectorFile::ImportFile: DXF and HPGL drawings as curves, each read's report handed to
// the import observer.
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
  if (!host::ReadWholeFile(path, host::geo::kMaxVectorFileBytes, bytes)) {
    d.report.Refuse("cannot be read (missing, or larger than " +
                    std::to_string(host::geo::kMaxVectorFileBytes >> 20) + " MB)");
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

// A file with nothing to draw is refused as well: the caller would otherwise mark nothing
// without a word. A file read before and unchanged since is not read again
// (host/geometry/drawing_cache.h); its import is reported all the same.
int CEntVectorFile::ImportFile(const std::u16string& path) {
  const std::shared_ptr<const host::geo::ImportedDrawing> drawing = host::geo::CachedDrawing(path, Read);
  host::ReportImport(path, drawing->report);
  if (!drawing->bDrawn) return 0;
  DestroyAllChild();
  for (const host::geo::Polyline& line : drawing->lines) {
    auto* curve = new CEntCurve2d(line.pts);
    curve->SetPen(GetPen());
    curve->InsertToChildTail(this);
  }
  UpdateBox(0);
  return 1;
}
