/*
 * Looks up interface texts by key in the current language's .lng file, which is read on the first
 * lookup and kept until InvalidateLanguage clears the loaded flag. One lock guards both the flag
 * and the texts.
 */
#include <mutex>

#include "host/host_state.h"
#include "seam/host.h"

namespace {
std::mutex s_lock;
bool s_bLoaded = false;
CQIniFile s_texts;

// A language name names a file in the work path's lang folder, nothing else.
bool SafeLanguageName(const std::u16string& name) {
  if (name.empty() || name.size() > 32) return false;
  for (char16_t c : name)
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
          c == u'-' || c == u'_'))
      return false;
  return true;
}
}  // namespace

std::u16string gf_Str(const char16_t* key, const char16_t* def) {
  std::u16string fallback = def ? std::u16string(def) : std::u16string();
  if (!key || !*key) return fallback;
  std::u16string language = host::LanguageName();
  std::lock_guard<std::mutex> lock(s_lock);
  if (!s_bLoaded) {
    // Set before the read, so a refused name or an unreadable file is not tried again on the next
    // lookup.
    s_bLoaded = true;
    s_texts.Reset();
    if (SafeLanguageName(language)) {
      s_texts.SetPath(gf_GetWorkPath() + u"lang\\" + language + u".lng");
      host::ReadIniOrNone(s_texts);
    }
  }
  std::u16string text = s_texts.GetValue(u"STRING", key);
  // An entry that is present but empty gives the default too.
  return text.empty() ? fallback : text;
}

namespace host {
void InvalidateLanguage() {
  std::lock_guard<std::mutex> lock(s_lock);
  s_bLoaded = false;
}
}  // namespace host
