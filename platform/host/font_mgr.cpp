/*
 * Holds font records numbered in the order they were added, with an index from lower-cased name to
 * id. One shared manager is filled on the first gf_GetFontMgr call and refilled on the first call
 * after InvalidateFonts. Changing the fonts also drops cached drawings, and clearing them drops
 * cached glyphs too.
 */
#include <deque>
#include <mutex>
#include <unordered_map>

#include "host/ascii.h"
#include "host/font_registry.h"
#include "host/geometry/drawing_cache.h"
#include "host/geometry/glyph_cache.h"
#include "host/host_state.h"
#include "seam/host_font.h"

struct CFontMgr::Impl {
  std::deque<FontRecord> fonts;                    // a deque keeps records in place
  std::unordered_map<std::u16string, int> byName;  // lower-case name -> first id
};

CFontMgr::CFontMgr() : m_pImpl(std::make_unique<Impl>()) {}
CFontMgr::~CFontMgr() = default;

int CFontMgr::GetFontNumber() const { return static_cast<int>(m_pImpl->fonts.size()); }

int CFontMgr::GetFontID(std::u16string_view name) const {
  auto it = m_pImpl->byName.find(host::LowerAscii(name));
  return it == m_pImpl->byName.end() ? -1 : it->second;
}

// The pointer survives later AddFont calls, but not Clear or Reload, which destroy the records.
const FontRecord* CFontMgr::GetFontRecord(int id) const {
  if (id < 0 || id >= GetFontNumber()) return nullptr;
  return &m_pImpl->fonts[static_cast<size_t>(id)];
}

std::u16string CFontMgr::GetFontName(int id) const {
  const FontRecord* r = GetFontRecord(id);
  return r ? r->m_strName : std::u16string();
}

uint32_t CFontMgr::GetFontAttrib(int id) const {
  const FontRecord* r = GetFontRecord(id);
  return r ? r->m_nAttrib : 0;
}

int CFontMgr::AddFont(const FontRecord& record) {
  const int id = GetFontNumber();
  m_pImpl->fonts.push_back(record);
  // try_emplace leaves an existing entry alone, so the first font of a name stays the one found.
  m_pImpl->byName.try_emplace(host::LowerAscii(record.m_strName), id);
  host::geo::ForgetDrawings();  // a drawing's texts may be in the new font
  return id;
}

void CFontMgr::Clear() {
  m_pImpl = std::make_unique<Impl>();
  host::geo::ForgetGlyphs();  // the font numbers now name other fonts
  host::geo::ForgetDrawings();
}

void CFontMgr::Reload() {
  Clear();
  host::RegisterHostFonts(*this);
}

namespace {
std::mutex s_lock;
bool s_bLoaded = false;
}  // namespace

CFontMgr* gf_GetFontMgr() {
  static CFontMgr s_fontMgr;
  // Held through Reload, so a second thread waits until the fonts are registered.
  std::lock_guard<std::mutex> lock(s_lock);
  if (!s_bLoaded) {
    s_bLoaded = true;
    s_fontMgr.Reload();
  }
  return &s_fontMgr;
}

namespace host {
// Only lowers the flag: the old records stay in use until the next gf_GetFontMgr call.
void InvalidateFonts() {
  std::lock_guard<std::mutex> lock(s_lock);
  s_bLoaded = false;
}
}  // namespace host
