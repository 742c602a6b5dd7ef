// The plug-in's side of the host's texts in a build against the host's libraries: each goes
// through the adapter (plugin/adapter/), which calls DataMgr.dll in the host vendor's ABI;
// a text the host gives back is copied at once, as it lasts only until the next call.
#include "plugin/adapter/adapter.h"
#include "seam/host.h"

namespace {
std::u16string Copied(const HostChar* text) { return text ? std::u16string(text) : std::u16string(); }
}  // namespace

std::u16string gf_Str(const char16_t* key, const char16_t* def) { return Copied(tva_Str(key, def)); }
std::u16string gf_GetWorkPath() { return Copied(tva_GetWorkPath()); }
void gf_SetPlugPath(const std::u16string& path) { tva_SetPlugPath(path.c_str()); }
std::u16string gf_GetPlugPath() { return Copied(tva_GetPlugPath()); }
std::u16string gf_GetCurFileName() { return Copied(tva_GetCurFileName()); }
std::u16string gf_GetFloatStr(double value, int decimals) { return Copied(tva_GetFloatStr(value, decimals)); }
double ATOF(const char16_t* text) { return tva_ATOF(text); }
int gf_AsciiToDoubleByte(const char16_t* text, uint16_t* codes, int size) {
  return tva_AsciiToDoubleByte(text, codes, size);
}
