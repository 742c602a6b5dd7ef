#pragma once
// Placement new for the adapter, which is built without the C++ standard library (no
// <new>): the host's constructors run on memory the plug-in holds.
inline void* operator new(decltype(sizeof 0), void* where) noexcept { return where; }
