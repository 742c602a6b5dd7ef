#include "plugin/entry.h"

#include <cstring>
#include <iterator>
#include <new>
#include <string>

#include "plugin/boundary.h"
#include "seam/host.h"
#include "plugin/mark_command.h"

namespace {

bool s_bPlugPathSet = false;

// Copies text, zero-terminated, into a buffer of capacity units; a longer text is cut
// (the record's texts come from the language file, which may hold anything).
void CopyText(char16_t* dst, std::u16string_view text, size_t capacity) {
  const size_t n = text.size() < capacity ? text.size() : capacity - 1;
  std::memcpy(dst, text.data(), n * sizeof(char16_t));
  dst[n] = 0;
}
template <size_t N>
void CopyText(char16_t (&dst)[N], std::u16string_view text) {
  CopyText(dst, text, N);
}

bool SameName(const char16_t* a, const char16_t* b) {
  return std::u16string_view(a) == std::u16string_view(b);
}

int32_t CompatAnswer(const PlugCompatInfo* info) {
  if (SameName(info->szName, PLUG_DRIVER_NAME)) return info->nVersion <= PLUGIN_VERSION ? 1 : 0;
  if (SameName(info->szName, PLUG_HOST_NAME)) return info->nVersion >= PLUGIN_MIN_HOST_VERSION ? 1 : 0;
  return 0;
}

// The command object, or null when memory runs out: for the object itself or for the copy
// of its name that the host's base constructor makes. No exception leaves the entry.
CCommand* NewMarkCommand() {
  try {
    return new CMarkCommand(kPluginName, gf_GetCmdMgr());
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The host's text for key, else (also when memory runs out looking it up) def.
template <size_t N>
void CopyUiText(char16_t (&dst)[N], const char16_t* key, const char16_t* def) {
  try {
    CopyText(dst, gf_Str(key, def));
  } catch (const std::bad_alloc&) {
    CopyText(dst, def);
  }
}

void AnnounceCommand(PlugCmdInfo* info) {
  info->nCmdKind = 0;
  info->pCmd = NewMarkCommand();
  info->nCmdEnable = 1;
  info->nCmdFlags = 0;
  info->nCmdLevel = 80;
  CopyUiText(info->szDisplayName, u"TAVREL", u"Tavrel");
  CopyUiText(info->szMenuName, u"MENU_LASER", u"&Laser");
}

// The plug-in folder, once in the process; without memory for the path it stays unset, as
// before any call.
void SetPlugPathOnce() {
  if (s_bPlugPathSet) return;
  s_bPlugPathSet = true;
  try {
    gf_SetPlugPath(gf_GetWorkPath() + u"plug\\");
  } catch (const std::bad_alloc&) {
  }
}

int32_t Answer(PlugMsg* msg) {
  SetPlugPathOnce();
  // Messages 1, 3 and 11 write into or read from the host's buffer; without one they
  // answer as for a missing record instead of writing through a null pointer.
  const bool needsBuffer = msg->nType == PLUG_MSG_NAME || msg->nType == PLUG_MSG_COMPAT ||
                           (msg->nType == PLUG_MSG_COMMAND && msg->nValue <= 0);
  if (needsBuffer && !msg->pData) return PLUG_NULL_MSG;
  switch (msg->nType) {
    case PLUG_MSG_NAME:
      CopyText(static_cast<char16_t*>(msg->pData), kPluginName, std::size(kPluginName));
      return PLUG_OK;
    case PLUG_MSG_VERSION:
      msg->nValue = static_cast<int32_t>(PLUGIN_VERSION);
      return PLUG_OK;
    case PLUG_MSG_COMPAT:
      msg->nValue = CompatAnswer(static_cast<const PlugCompatInfo*>(msg->pData));
      return PLUG_OK;
    case PLUG_MSG_AVAILABLE:
      msg->nValue = 1;
      return PLUG_OK;
    case PLUG_MSG_COMMAND:
      if (msg->nValue <= 0) AnnounceCommand(static_cast<PlugCmdInfo*>(msg->pData));
      return PLUG_OK;
    default:
      return PLUG_UNKNOWN_MSG;
  }
}
}  // namespace

// Nothing thrown inside leaves: it is told, and the message is answered as one the entry
// does not know.
extern "C" int32_t TAVREL_CDECL Zorat2PlugMain(PlugMsg* msg) {
  if (!msg) return PLUG_NULL_MSG;
  return Guarded([&] { return Answer(msg); }, static_cast<int32_t>(PLUG_UNKNOWN_MSG));
}
