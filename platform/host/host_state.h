#pragma once
// Internal hooks between the files of the simulated host.

#include <string>

class CQIniFile;

namespace host {
// ReadIniOrNone(ini) -> ini.ReadFile(), a file too large for the memory left read as one
// that cannot be read: the host's own small files need no other answer.
int ReadIniOrNone(CQIniFile& ini);
// Fonts are registered again from the work path when next asked for.
void InvalidateFonts();
// The language text and the host configuration are read again when next used.
void InvalidateSettings();
void InvalidateLanguage();
// LanguageName() -> LANGUAGE of the host configuration ("" when none).
std::u16string LanguageName();
}  // namespace host
