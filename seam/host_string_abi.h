#pragma once
// The host's string class as its DataMgr library declares it, for the code built in the host
// vendor's ABI (plugin/adapter/, platform/vendor/): what decides its decorated names and its
// size. The plug-in's code sees it as seam/host_string.h declares it.

#include "seam/host_char.h"

class CHostString {
public:
  // The host's copy of text, which ends at its first zero unit.
  void Assign(const HostChar* text);

private:
  HostChar* m_pszText;
};
