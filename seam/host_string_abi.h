#pragma once
// The host's string class as its DataMgr library declares it, for the code built in the host
// vendor's ABI (plugin/adapter/, platform/vendor/): what decides its decorated names and its
// size. The plug-in's code sees it as seam/host_string.h declares it.

#include "seam/host_char.h"

class CHostString {
public:
  // The host's copy of text, which ends at its first zero unit.
  void Assign(const HostChar* text);
  // The text, where a record of the host holds one for its reader (FontRecord): inline, so
  // compiled into the caller, as the host's header has it; null when none was assigned.
  const HostChar* GetText() const { return m_pszText; }

private:
  HostChar* m_pszText;
};
