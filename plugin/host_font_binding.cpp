// The plug-in's side of the host's font manager in a build against the host's libraries:
// the members that go by name go through the adapter (plugin/adapter/), which calls them
// on the host's object in the host vendor's ABI; a name the host gives back is copied at
// once, as it lasts only until the next call.
#include "plugin/adapter/adapter.h"
#include "seam/host_font.h"

int CFontMgr::GetFontNumber() const { return tva_FontMgr_GetFontNumber(this); }

int CFontMgr::GetFontID(std::u16string_view name) const {
  // A zero unit cannot cross in the host's text type, and no font's name holds one.
  if (name.find(u'\0') != std::u16string_view::npos) return -1;
  return tva_FontMgr_GetFontID(this, std::u16string(name).c_str());
}

std::u16string CFontMgr::GetFontName(int id) const {
  const HostChar* name = tva_FontMgr_GetFontName(this, id);
  return name ? std::u16string(name) : std::u16string();
}
