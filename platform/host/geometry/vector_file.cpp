// CEntVectorFile::ImportFile: DXF and HPGL drawings as curves, each read's report handed to
// the import observer.
#include <string>

#include "host/geometry/vector_readers.h"
#include "host/native_file.h"
#include "host/sim_host.h"
#include "plugin/host_entity.h"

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

// Read(path, lines, report) -> true when the file gave something to draw.
bool Read(const std::u16string& path, std::vector<host::geo::Polyline>& lines, host::geo::ImportReport& report) {
  const std::u16string ext = Extension(path);
  Reader reader = nullptr;
  if (ext == u"DXF") reader = host::geo::ReadDxf;
  if (ext == u"PLT" || ext == u"HPGL" || ext == u"HPG") reader = host::geo::ReadHpgl;
  if (!reader) {
    report.Refuse("not a DXF or HPGL file");
    return false;
  }
  std::string bytes;
  if (!host::ReadWholeFile(path, host::geo::kMaxVectorFileBytes, bytes)) {
    report.Refuse("cannot be read (missing, or larger than " +
                  std::to_string(host::geo::kMaxVectorFileBytes >> 20) + " MB)");
    return false;
  }
  if (!reader(bytes, lines, report)) {
    report.Refuse("not readable");
    return false;
  }
  if (lines.empty()) report.Refuse("nothing to draw");
  return !lines.empty();
}
}  // namespace

// A file with nothing to draw is refused as well: the caller would otherwise mark nothing
// without a word.
int CEntVectorFile::ImportFile(const std::u16string& path) {
  std::vector<host::geo::Polyline> lines;
  host::geo::ImportReport report;
  const bool ok = Read(path, lines, report);
  host::ReportImport(path, report);
  if (!ok) return 0;
  DestroyAllChild();
  for (host::geo::Polyline& line : lines) {
    auto* curve = new CEntCurve2d(std::move(line.pts));
    curve->SetPen(GetPen());
    curve->InsertToChildTail(this);
  }
  UpdateBox(0);
  return 1;
}
