#pragma once
// The host command base's member slots after slot 0 (its deleting destructor, which each
// side declares in its own way), in the host's table order: the one list from which the
// base's declarations in both ABIs and the plain-C forwarders between them are made.
//
// HOST_COMMAND_SLOTS(X) expands X(result, name, params, args) once for each slot, slots
// 1 to 30 in order: params is the slot's parenthesised parameter list, args the names of
// those parameters, parenthesised, to forward them. The types are <stdint.h>'s and
// HostChar, so the GCC-built side and the side built in the vendor's ABI read the same
// list; on the host's 32-bit target they are its int, unsigned int and wchar_t, which is
// what the decorated names say.

#include <stdint.h>

#include "seam/host_char.h"

#define HOST_COMMAND_SLOTS(X)                                                          \
  X(const HostChar*, GetSubCmdName, (int32_t index), (index))                          \
  X(int32_t, GetSubCmdState, (int32_t index), (index))                                 \
  X(void, StartSubCmd, (int32_t index, int32_t arg), (index, arg))                     \
  X(void, StopBySelf, (), ())                                                          \
  X(void, StopByOther, (), ())                                                         \
  X(void, BreakByOther, (), ())                                                        \
  X(void, Continue, (), ())                                                            \
  X(void, OnLButtonDown, (uint32_t flags, int32_t x, int32_t y), (flags, x, y))        \
  X(void, OnLButtonUp, (uint32_t flags, int32_t x, int32_t y), (flags, x, y))          \
  X(void, OnLButtonDblClk, (uint32_t flags, int32_t x, int32_t y), (flags, x, y))      \
  X(void, OnRButtonDown, (uint32_t flags, int32_t x, int32_t y), (flags, x, y))        \
  X(void, OnRButtonUp, (uint32_t flags, int32_t x, int32_t y), (flags, x, y))          \
  X(void, OnRButtonDblClk, (uint32_t flags, int32_t x, int32_t y), (flags, x, y))      \
  X(void, OnMouseMove, (uint32_t flags, int32_t x, int32_t y), (flags, x, y))          \
  X(void, OnMButtonDown, (uint32_t flags, int32_t x, int32_t y), (flags, x, y))        \
  X(void, OnMButtonUp, (uint32_t flags, int32_t x, int32_t y), (flags, x, y))          \
  X(int32_t, OnMouseWheel, (uint32_t flags, int32_t delta, int32_t x, int32_t y),      \
    (flags, delta, x, y))                                                              \
  X(void, OnChar, (uint32_t ch, uint32_t repeat, uint32_t flags), (ch, repeat, flags)) \
  X(void, OnKeyDown, (uint32_t key, uint32_t repeat, uint32_t flags),                  \
    (key, repeat, flags))                                                              \
  X(void, OnKeyUp, (uint32_t key, uint32_t repeat, uint32_t flags),                    \
    (key, repeat, flags))                                                              \
  X(int32_t, OnMessage, (uint32_t msg, uintptr_t wparam, intptr_t lparam),             \
    (msg, wparam, lparam))                                                             \
  X(int32_t, OnCtrlMessage, (uint32_t id), (id))                                       \
  X(int32_t, OnUpdateCtrlMessage, (uint32_t id), (id))                                 \
  X(const HostChar*, OnGetCtrlMessageString, (uint32_t id), (id))                      \
  X(void, ShowPromptMsg, (), ())                                                       \
  X(void, Draw, (void* dc), (dc))                                                      \
  X(void, ShowNavWindow, (), ())                                                       \
  X(void, HideNavWindow, (), ())                                                       \
  X(void, AttachNavWindow, (), ())                                                     \
  X(void, DetachNavWindow, (), ())

// HOST_COMMAND_PREPEND(first, (a, b)) -> (first, a, b), and (first) for (): a slot's
// parameters or arguments behind the object's, for the plain-C forwarders.
#define HOST_COMMAND_PREPEND(first, list) (first HOST_COMMAND_REST_ list)
#define HOST_COMMAND_REST_(...) __VA_OPT__(, ) __VA_ARGS__
