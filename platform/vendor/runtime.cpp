// What code compiled in MSVC mode expects of its C runtime, which the stand-ins do without:
// the marker that floating-point code was linked.
extern "C" int _fltused = 0;
