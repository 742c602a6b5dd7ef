// The C runtime heap of a stand-in library: a heap of its own (made at the first
// allocation), as a library built with its vendor's runtime has, so that after a session
// HeapValidate finds a block that another runtime freed here, or this one freed elsewhere.
extern "C" {
__declspec(dllimport) void* __stdcall HeapCreate(unsigned long options, decltype(sizeof 0) initial,
                                                 decltype(sizeof 0) maximum);
__declspec(dllimport) void* __stdcall HeapAlloc(void* heap, unsigned long flags, decltype(sizeof 0) bytes);
__declspec(dllimport) int __stdcall HeapFree(void* heap, unsigned long flags, void* block);
}

namespace {
void* s_heap = nullptr;  // the host calls its libraries on one thread
}  // namespace

// No exceptions in this ABI's code: a failed allocation gives null.
void* operator new(decltype(sizeof 0) bytes) {
  if (!s_heap) s_heap = HeapCreate(0, 0, 0);
  return s_heap ? HeapAlloc(s_heap, 0, bytes ? bytes : 1) : nullptr;
}

void operator delete(void* block) noexcept {
  if (block && s_heap) HeapFree(s_heap, 0, block);
}
