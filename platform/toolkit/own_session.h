#pragma once
// Inside a copy of the toolkit: the parts of the session the copy owns, which its table
// (toolkit/shared.h) gathers, and the copy as a session reaches it.

#include <exception>
#include <string>

#include "toolkit/shared.h"

namespace tk::own {
// The clock and the waits (clock.cpp).
int64_t NowMs();
int IsVirtual();
void Wait(int64_t ms);
void Sleep(int64_t ms);
void Join(const TkCopy* copy);
void Leave(const TkCopy* copy);
unsigned ShortestPeriod();

// The stack of modal windows and the driver (own_session.cpp).
void ModalEnter(const TkCopy* copy, void* handle);
void ModalLeave(const TkCopy* copy, void* handle);
// Takes every window of copy off the stack: the copy leaves the session.
void ModalDrop(const TkCopy* copy);
int ModalTop(const TkCopy** copy, void** handle);
void Abandon();
int Abandoned();
int HasDriver();
void ModalOpened(const TkCopy* copy, void* handle, const char* name);
void ModalClosed(const TkCopy* copy, void* handle, const char* name, intptr_t result);
int Step(const TkCopy* copy, void* handle, const char* name);
int MessageBox(const char* caption, const char* text, unsigned type);
int FileDialog(int open, const char* defExt, const char* fileName, const char* filter, uint32_t flags,
               TkTextSink sink, void* ctx);
int InputBox(const char* caption, const char* prompt, int masked, TkTextSink sink, void* ctx);
}  // namespace tk::own

namespace tk::copy {
// This copy, as the session's owner reaches it (copy.cpp).
const TkCopy* Self();
// The session the copy is in: its own, or the one it joined (shared.cpp).
const TkShared& Session();
bool Joined();

// What a handler of this copy threw while another copy had called in: held here, as no
// exception crosses the table, and thrown again once the call is back in this copy.
void Hold(std::exception_ptr e);
void RethrowHeld();
}  // namespace tk::copy
