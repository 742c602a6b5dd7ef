// The plug-in's side of the host's font manager in a build against the host's libraries:
// the members that go by name go through the adapter (plugin/adapter/), which calls them
// on the host's object in the host vendor's ABI; a name the host gives back is copied at
// once, as it lasts only until the next call, and so is a record's content.
#include "plugin/adapter/adapter.h"
#include "seam/host_font.h"

#include <map>
#include <utility>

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

// A record is the plug-in's copy of the host's, by manager and id: a caller may keep the
// pointer as long as the host keeps its record (until it registers its fonts again), and
// each call refreshes the copy of that font.
const FontRecord* CFontMgr::GetFontRecord(int id) const {
  TvaFontRecord host{};
  if (!tva_FontMgr_GetFontRecord(this, id, &host)) return nullptr;
  static std::map<std::pair<const CFontMgr*, int>, FontRecord> s_copies;
  FontRecord& copy = s_copies[{this, id}];
  copy.m_strName = host.name ? host.name : u"";
  copy.m_nAttrib = host.attrib;
  copy.m_strFile = host.file ? host.file : u"";
  copy.m_nCharSet = host.charSet;
  return &copy;
}
