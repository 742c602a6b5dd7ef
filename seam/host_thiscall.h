#pragma once
// The host's member calling convention on the 32-bit target (`this` in ECX, the callee
// removes its arguments), for the virtual slots of host classes that both compilers lay out
// alike: the command base's and the entities'. Elsewhere the platform's own.

#if defined(_WIN32) && defined(__i386__)
#define HOST_THISCALL __attribute__((thiscall))
#else
#define HOST_THISCALL
#endif
