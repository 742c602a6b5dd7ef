/*
 * Points the host's work path at the home's folder, or at the shipped one, and then asks the font
 * manager which font it has there.
 */
#include "apps/tavrel/new_cond_font.h"

#include <filesystem>

#include "apps/tavrel/home.h"
#include "host/native_file.h"
#include "host/sim_host.h"
#include "model/grad_cond.h"
#include "seam/host.h"

namespace fs = std::filesystem;

namespace cli {
std::u16string NewCondFont(const std::string& homeOption) {
  const std::u16string editorDefault(GetCondText(GradCond{}.m_strFontName));
  fs::path dir;
  std::error_code ec;
  const bool made = FindHome(homeOption, dir).empty() && fs::is_directory(dir / "fonts", ec);
  host::SetWorkPath(made ? host::FromNative(dir.string() + "/") : ShippedFolder());
  CFontMgr& fonts = *gf_GetFontMgr();
  // With no font at all there is no entry 0 to fall back on, so the default name is returned.
  if (fonts.GetFontID(editorDefault) >= 0 || fonts.GetFontNumber() == 0) return editorDefault;
  return fonts.GetFontName(0);
}
}  // namespace cli
