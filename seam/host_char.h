#pragma once
// The host's text type, as texts cross to the host's and the controller's libraries: a
// zero-terminated string of UTF-16 units. The vendor's compiler calls the unit wchar_t (16
// bits there), which is what its decorated names say; the plug-in's own code calls it
// char16_t. The two are the same units, so a text crosses as a pointer, unconverted.
#if defined(_MSC_VER)
using HostChar = wchar_t;
#else
using HostChar = char16_t;
#endif
