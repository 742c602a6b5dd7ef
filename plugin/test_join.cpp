// The plug-in's second entry, for test hosts only: it joins the plug-in's copy of the window
// toolkit to the session of the host's copy (one clock, one stack of modal windows, one
// script), so that a scripted session drives the plug-in's dialogs. A real host never calls
// it; the plug-in's toolkit then keeps its own real clock and no driver.
#include "toolkit/shared.h"

// -> the size of the table understood; 0, the session unchanged, when shared is a table older
// than the plug-in's or one with a null function, or while a modal window of the plug-in is
// open. Null: back to the plug-in's own session, as before the module is unloaded.
extern "C" int __cdecl Zorat2PlugTestJoin(const TkShared* shared) {
  try {
    return tk::JoinSession(shared) ? int(sizeof(TkShared)) : 0;
  } catch (...) {
    return 0;
  }
}
