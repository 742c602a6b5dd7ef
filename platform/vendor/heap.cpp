// What code compiled in this ABI links against to free memory: the command base's deleting
// destructor refers to operator delete. The library allocates nothing of its own (the
// host's entities come from the simulated host's heap, platform/host/entity_heap_win32.cpp,
// which refuses and reports a block it did not give), so no block is this library's to
// free: one handed here is left alone rather than given to a heap that did not make it.
void operator delete(void*) noexcept {}
