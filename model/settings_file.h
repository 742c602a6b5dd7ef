#pragma once
// The plug-in's settings file "home.par" in the plug-in folder: the origin of the axes per
// host document, the job file last used and whether longitude and latitude are swapped.

#include <string>

class CQIniFile;

// What makes a settings file that is there no settings file the plug-in can use. Read as
// INI text it would give no origins, or other ones than were put there.
enum class SettingsFault {
  kNone,        // it reads as a settings file, or there is none
  kCannotOpen,  // no read access, or no file in its place (a folder)
  kCannotRead,  // it opened but did not read whole (too large, or changed while read)
  kCutShort,    // UTF-16 text that ends inside a character
  kNoSettings,  // empty, or blank lines only
  kNul,         // a NUL character in line m_nLine
  kBadLine,     // line m_nLine is neither blank, a "[section]", a "key=value" nor a ';' comment
};

struct SettingsCheck {
  SettingsFault m_fault = SettingsFault::kNone;
  int m_nLine = 0;  // from 1, for kNul and kBadLine; else 0
  bool IsDamaged() const { return m_fault != SettingsFault::kNone; }
};

struct PlugSettings {
  double m_dHomeLong = 0.0;
  double m_dHomeLat = 0.0;
  std::u16string m_strJobFile;
  int m_bInvertLongLat = 0;
  // What is wrong with a file that is there but no settings file: the values above are then
  // the missing ones, and the file is never replaced.
  SettingsCheck m_check;
};

// The settings file of the plug-in folder plugPath (which ends with a separator).
std::u16string SettingsFilePath(const std::u16string& plugPath);

// The section holding the origin of the host document docName: its name, or "NOTITLE"
// for a document without one.
std::u16string OriginSection(const std::u16string& docName);

// ReadSettingsIni(path, ini) -> what is wrong with the settings file at path, which it reads
// into ini, made on path. A settings file's lines (UTF-16LE after a BOM, else 8-bit or UTF-8) are each
// blank, a "[section]", a "key=value" or a ';' comment, at least one is not blank, and none
// holds a NUL. An absent file is no fault and leaves ini as it was; after a fault ini holds
// nothing to use. The one check of every reader and writer of the file.
SettingsCheck ReadSettingsIni(const std::u16string& path, CQIniFile& ini);

// Reads the settings at path for the host document docName. An absent file, section or
// key reads as the INI service's missing value (0, 0.0, empty); so does a file that is there
// but damaged, which m_check then describes.
PlugSettings ReadPlugSettings(const std::u16string& path, const std::u16string& docName);

// Stores the last job file and the swap flag at path, keeping every other section and key
// of the file (the origins included). -> false when the file could not be written, or
// when it is there but damaged (it is then not touched).
bool WritePlugSettings(const std::u16string& path, const std::u16string& jobFile,
                       int bInvertLongLat);
