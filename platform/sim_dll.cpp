// The DLL entry of each simulated platform library (DataMgr.dll, mathlib.dll, Qtc1.dll). Its
// code is the static libraries linked in whole; the entry only keeps the loader's default
// behaviour.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
