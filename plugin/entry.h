#pragma once
// The plug-in entry: the one function the host calls, by numbered message.

#include <cstddef>
#include <cstdint>

class CCommand;

#if defined(_WIN32)
#define TAVREL_CDECL __cdecl
#else
#define TAVREL_CDECL
#endif

constexpr uint32_t PLUGIN_VERSION = 0x2000000;
constexpr uint32_t PLUGIN_MIN_HOST_VERSION = 0x1000000;

// The message numbers of PlugMsg::nType.
enum PlugMsgType : int32_t {
  PLUG_MSG_NAME = 1,        // pData: a wide buffer that receives the plug-in's name
  PLUG_MSG_VERSION = 2,     // nValue out: PLUGIN_VERSION
  PLUG_MSG_COMPAT = 3,      // pData: a PlugCompatInfo; nValue out: 1 compatible, 0 not
  PLUG_MSG_AVAILABLE = 10,  // nValue out: 1 when the plug-in is available
  PLUG_MSG_COMMAND = 11,    // nValue in: command index; pData: a PlugCmdInfo
};

// The parties that ask for compatibility (PlugCompatInfo::szName), compared exactly.
inline constexpr char16_t PLUG_HOST_NAME[] = u"ZORAT";
inline constexpr char16_t PLUG_DRIVER_NAME[] = u"\\\\.\\vqtcd.vxd";

// The record the host passes to the entry.
struct PlugMsg {
  int32_t nType;   // message number
  int32_t nValue;  // argument in, answer out
  void* pData;     // the message's buffer
};

// The buffer of message 3: who asks, and its version.
struct PlugCompatInfo {
  char16_t szName[200];  // zero-terminated
  uint32_t nVersion;
};

// The command record of message 11. On the 32-bit target every field sits at the host's
// offset; on a 64-bit build the pointer is wider and the field after it moves to byte 8.
struct PlugCmdInfo {
  CCommand* pCmd;         // 0
  int32_t nCmdKind;       // 4 (8 on 64-bit)
#if UINTPTR_MAX == 0xFFFFFFFFu
  uint8_t reserved8[4];   // 8
#endif
  int32_t nCmdEnable;     // 12
  int32_t nCmdFlags;      // 16
  uint8_t reserved20[76]; // 20
  int32_t nCmdLevel;      // 96
  uint8_t reserved100[156];
  char16_t szDisplayName[2000];  // 256
  char16_t szMenuName[256];      // 4256
};

static_assert(offsetof(PlugCompatInfo, nVersion) == 400);
static_assert(offsetof(PlugCmdInfo, nCmdEnable) == 12);
static_assert(offsetof(PlugCmdInfo, nCmdFlags) == 16);
static_assert(offsetof(PlugCmdInfo, nCmdLevel) == 96);
static_assert(offsetof(PlugCmdInfo, szDisplayName) == 256);
static_assert(offsetof(PlugCmdInfo, szMenuName) == 4256);
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(PlugMsg) == 12 && offsetof(PlugMsg, pData) == 8);
static_assert(offsetof(PlugCmdInfo, nCmdKind) == 4);
#endif

// Results of the entry.
enum : int32_t {
  PLUG_OK = 0,
  PLUG_NULL_MSG = 11,
  PLUG_UNKNOWN_MSG = 12,
};

// Zorat2PlugMain(msg) -> PLUG_OK for an answered message. No exception leaves it: what
// runs out of memory is answered as the host expects (a null command in the record, the
// default texts); anything else thrown inside is told in a message box naming the plug-in,
// and the message answered PLUG_UNKNOWN_MSG.
extern "C" int32_t TAVREL_CDECL Zorat2PlugMain(PlugMsg* msg);
