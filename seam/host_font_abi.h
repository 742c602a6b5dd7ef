#pragma once
// The members of the host's font manager that the plug-in calls by name, as the host's
// DataMgr library declares them, for the code built in the host vendor's ABI
// (plugin/adapter/, platform/vendor/): only what decides their decorated names, and the
// layout of the font record, whose fields the plug-in reads (its texts in the host's string
// class, seam/host_string_abi.h). A name the host gives back is its own and stays valid
// until the next call of GetFontName; a record stays valid until the host registers its
// fonts again. The plug-in's code sees the classes as seam/host_font.h declares them.

#include "seam/host_char.h"
#include "seam/host_string_abi.h"

struct FontRecord {
  CHostString m_strName;
  unsigned int m_nAttrib;
  CHostString m_strFile;
  unsigned char m_nCharSet;
};

class CFontMgr {
public:
  int GetFontNumber() const;
  int GetFontID(const HostChar* name) const;
  const HostChar* GetFontName(int id) const;
  const FontRecord* GetFontRecord(int id) const;
};
