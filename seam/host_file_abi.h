#pragma once
// The host's INI service as its DataMgr library declares it, for the code built in the host
// vendor's ABI (plugin/adapter/, platform/vendor/): only what decides the decorated names
// and the object's size. Texts go in as the host's text type; a text the host gives back
// is its own and stays valid until the next call on the same object, so the caller copies
// it at once. The plug-in's code sees the class as seam/host_file.h declares it.

#include "seam/host_char.h"

class CQIniFile {
public:
  CQIniFile();
  ~CQIniFile();
  void SetPath(const HostChar* path);
  int ReadFile();
  int WriteFile();
  const HostChar* GetValue(const HostChar* section, const HostChar* key) const;
  int GetValueI(const HostChar* section, const HostChar* key) const;
  double GetValueF(const HostChar* section, const HostChar* key) const;
  int SetValue(const HostChar* section, const HostChar* key, const HostChar* value, int create);
  int SetValueI(const HostChar* section, const HostChar* key, int value);
  int SetValueF(const HostChar* section, const HostChar* key, double value);
  // The names in file order, each ended by a zero unit and the list by a second one, as the
  // Windows profile functions give them (no name is empty).
  const HostChar* GetSectionNames() const;
  const HostChar* GetKeyNames(const HostChar* section) const;

private:
  void* m_pImage;
};
