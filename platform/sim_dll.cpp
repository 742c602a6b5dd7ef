// ZoratSim.dll: the simulated host, device and toolkit as one DLL. Its code is the static
// libraries linked in whole; the DLL entry only keeps the loader's default behaviour.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
