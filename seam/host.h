#pragma once
// The host program's services, as the plug-in calls them (the host's DataMgr and mathlib
// libraries). Each entry gives what passes in, what comes back, and what callers may rely
// on. The implementation behind this header is the simulated host in platform/host/.
//
// Texts are UTF-16 (char16_t). A path uses '\' or '/' as separator on every platform.
// Nothing here throws.

#include <cstdint>
#include <string>

#include "seam/host_clock.h"
#include "seam/host_command.h"
#include "seam/host_doc.h"
#include "seam/host_entity.h"
#include "seam/host_file.h"
#include "seam/host_font.h"
#include "seam/host_geom.h"
#include "seam/host_state.h"
#include "seam/host_text.h"
#include "seam/os.h"

class CWnd;  // a window of the toolkit (platform/toolkit)

// ---- UI text -------------------------------------------------------------------------

// gf_Str(key, def) -> the host's interface text for key from the language file of the
// work path (lang/<LANGUAGE>.lng, section [STRING]; LANGUAGE from the host
// configuration), else def. Null def gives "".
std::u16string gf_Str(const char16_t* key, const char16_t* def);

// ---- Paths ---------------------------------------------------------------------------

// gf_GetWorkPath() -> the host's folder, ending with a separator. By default the folder of
// the running program; the host shell or the command line may set another
// (host/sim_host.h).
std::u16string gf_GetWorkPath();
// gf_SetPlugPath(path): the plug-in folder; gf_GetPlugPath() returns it (empty until set;
// once set it ends with a separator).
void gf_SetPlugPath(const std::u16string& path);
std::u16string gf_GetPlugPath();
// gf_GetCurFileName() -> the file name of the host's current document; "" when it has
// none.
std::u16string gf_GetCurFileName();


