#pragma once
// The entry's message record and the command record of message 11, as the host's tables
// give them, for the tests that play the host without any of the plug-in's headers (built
// by GCC and by clang in MSVC mode alike).
#include <stddef.h>
#include <stdint.h>

struct PlugMsg {
  int32_t nType;
  int32_t nValue;
  void* pData;
};
static_assert(sizeof(PlugMsg) == 12);
using PlugMain = int32_t(__cdecl*)(PlugMsg*);

constexpr int32_t kMsgCommand = 11;
constexpr size_t kCmdInfoBytes = 8192;  // the host's command record, larger than its fields
