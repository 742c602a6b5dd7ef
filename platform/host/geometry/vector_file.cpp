// CEntVectorFile::ImportFile: DXF and HPGL drawings as curves.
#include <string>

#include "host/geometry/vector_readers.h"
#include "host/native_file.h"
#include "plugin/host_entity.h"

namespace {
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
}  // namespace

// A file with nothing to draw is refused as well: the caller would otherwise mark nothing
// without a word.
int CEntVectorFile::ImportFile(const std::u16string& path) {
  const std::u16string ext = Extension(path);
  bool (*reader)(std::string_view, std::vector<host::geo::Polyline>&) = nullptr;
  if (ext == u"DXF") reader = host::geo::ReadDxf;
  if (ext == u"PLT" || ext == u"HPGL" || ext == u"HPG") reader = host::geo::ReadHpgl;
  if (!reader) return 0;
  std::string bytes;
  if (!host::ReadWholeFile(path, host::geo::kMaxVectorFileBytes, bytes)) return 0;
  std::vector<host::geo::Polyline> lines;
  if (!reader(bytes, lines) || lines.empty()) return 0;
  DestroyAllChild();
  for (host::geo::Polyline& line : lines) {
    auto* curve = new CEntCurve2d(std::move(line.pts));
    curve->SetPen(GetPen());
    curve->InsertToChildTail(this);
  }
  UpdateBox(0);
  return 1;
}
