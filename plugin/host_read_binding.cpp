// The plug-in's side of the host's functions that read a file the plug-in opened, in a
// build against the host's libraries: the file crosses as the operating system's handle of
// the plug-in's open CQFile (null when it is closed, which the host refuses), through the
// adapter (plugin/adapter/font_file.cpp). The host reads from the file's start, so the
// file's position afterwards is not defined, as either function's contract says.
#include "plugin/adapter/adapter.h"
#include "seam/host_entity.h"
#include "seam/host_font.h"
#include "seam/os.h"

int IsVxtFont(CQFile& file, VXT_FontHeader& header) { return tva_IsVxtFont(file.GetHandle(), &header); }

int ImportZrdFileToEnt(CQFile& file, CEntGroup* group) { return tva_ImportZrdFileToEnt(file.GetHandle(), group); }
