#include "host/sim_host.h"
#include "plugin/host.h"

namespace {
std::u16string s_workPath = u"." u"\\";
std::u16string s_plugPath;
}  // namespace

std::u16string gf_GetWorkPath() { return s_workPath; }
void gf_SetPlugPath(const std::u16string& path) { s_plugPath = path; }
std::u16string gf_GetPlugPath() { return s_plugPath; }

namespace host {
void SetWorkPath(const std::u16string& path) {
  s_workPath = path;
  if (s_workPath.empty() || (s_workPath.back() != u'\\' && s_workPath.back() != u'/'))
    s_workPath += u'\\';
}
}  // namespace host
