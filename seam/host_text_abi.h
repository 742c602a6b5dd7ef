#pragma once
// The host's text functions as its DataMgr library declares them, for the code built in the
// host vendor's ABI (plugin/adapter/, platform/vendor/): texts go in as the host's text type
// and come back as the host's own zero-terminated UTF-16 text, which stays valid until the
// next call of the same function, so the caller copies it at once. The
// plug-in's code sees them as seam/host.h and seam/host_text.h declare them.

#include <stdint.h>

#include "seam/host_char.h"

const HostChar* gf_Str(const HostChar* key, const HostChar* def);
const HostChar* gf_GetWorkPath();
void gf_SetPlugPath(const HostChar* path);
const HostChar* gf_GetPlugPath();
const HostChar* gf_GetCurFileName();
const HostChar* gf_GetFloatStr(double value, int decimals);
double ATOF(const HostChar* text);
int gf_AsciiToDoubleByte(const HostChar* text, uint16_t* codes, int size);
