#pragma once
// The members of the host's font manager that the plug-in calls by name, as the host's
// DataMgr library declares them, for the code built in the host vendor's ABI
// (plugin/adapter/, platform/vendor/): only what decides their decorated names. A name
// the host gives back is its own and stays valid until the next call of GetFontName. The
// plug-in's code sees the class as seam/host_font.h declares it.

#include "seam/host_char.h"

class CFontMgr {
public:
  int GetFontNumber() const;
  int GetFontID(const HostChar* name) const;
  const HostChar* GetFontName(int id) const;
};
