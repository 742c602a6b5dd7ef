#pragma once
// The plug-in's settings file "home.par" in the plug-in folder: the origin of the axes per
// host document, the job file last used and whether longitude and latitude are swapped.

#include <string>

struct PlugSettings {
  double m_dHomeLong = 0.0;
  double m_dHomeLat = 0.0;
  std::u16string m_strJobFile;
  int m_bInvertLongLat = 0;
  // The file is there but could not be read (no access, not a settings image, too large):
  // the values above are the missing ones, and the file is never replaced.
  bool m_bUnreadable = false;
};

// The settings file of the plug-in folder plugPath (which ends with a separator).
std::u16string SettingsFilePath(const std::u16string& plugPath);

// The section holding the origin of the host document docName: its name, or "NOTITLE"
// for a document without one.
std::u16string OriginSection(const std::u16string& docName);

// IsSettingsImage(path) -> whether the file at path is the text of a settings file: its
// lines (UTF-16LE after a BOM, else 8-bit or UTF-8) are each blank, a "[section]", a
// "key=value" or a ';' comment, at least one is not blank, and none holds a NUL. An empty
// file, one of NULs or one with other bytes before its text (a damaged copy) is not: read
// as INI text it would give no origins at all.
bool IsSettingsImage(const std::u16string& path);

// Reads the settings at path for the host document docName. An absent file, section or
// key reads as the INI service's missing value (0, 0.0, empty); so does a file that cannot
// be read or is not a settings image, which sets m_bUnreadable.
PlugSettings ReadPlugSettings(const std::u16string& path, const std::u16string& docName);

// Stores the last job file and the swap flag at path, keeping every other section and key
// of the file (the origins included). -> false when the file could not be written, or
// when it is there but cannot be opened or read or is not a settings image (it is then not
// touched).
bool WritePlugSettings(const std::u16string& path, const std::u16string& jobFile,
                       int bInvertLongLat);
