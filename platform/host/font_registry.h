#pragma once
// Where the host's fonts come from.
//
// From the work path's "fonts" folder, in this order:
//   1. every "*.vxt" file with a well-formed header (IsVxtFont), by file name order,
//      registered under the name in its header, stroke or dot kind as the header says;
//   2. the TrueType fonts named in "truetype.ini", section [TRUETYPE], one "name=file" line
//      each, the file relative to the fonts folder unless it is absolute; a line whose file
//      does not exist is skipped;
//   3. on Windows, the TrueType fonts installed in the system.
// A name met again keeps its first id for GetFontID; the later record still gets an id.

class CFontMgr;

namespace host {
// RegisterHostFonts(mgr): adds the fonts above to mgr.
void RegisterHostFonts(CFontMgr& mgr);
// AddSystemFonts(mgr): step 3 (Windows only).
void AddSystemFonts(CFontMgr& mgr);
}  // namespace host
