#pragma once
// The host's functions that read a file the caller has opened, as the host's DataMgr library
// declares them, for the code built in the host vendor's ABI (plugin/adapter/,
// platform/vendor/): only what decides their decorated names. The file crosses as the
// operating system's handle of the open file (a Win32 HANDLE, CQFile::GetHandle): the host
// reads it through that handle, from the file's start, and the caller keeps it and closes
// it. The plug-in's code sees them as seam/host_font.h and seam/host_entity.h declare them,
// taking its own CQFile.

struct VXT_FontHeader;
class CEntGroup;

int IsVxtFont(void* file, VXT_FontHeader& header);
int ImportZrdFileToEnt(void* file, CEntGroup* group);
