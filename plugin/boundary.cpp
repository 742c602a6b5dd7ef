#include "plugin/boundary.h"

#include <exception>
#include <new>

#include "toolkit/defs.h"
#include "toolkit/message_box.h"
#include "toolkit/utf8.h"

std::u16string PluginErrorText() {
  std::u16string why;
  try {
    throw;
  } catch (const std::bad_alloc&) {
    why = u"out of memory";
  } catch (const std::exception& e) {
    why = tk::FromUtf8(e.what());
  } catch (...) {
    why = u"an unknown error";
  }
  return std::u16string(kPluginName) + u" stopped what it was doing after an error: " + why;
}

// A box that cannot be shown (no memory left for its text) is given up: nothing may leave.
void TellPluginError() noexcept {
  try {
    tk::MessageBox(nullptr, PluginErrorText(), kPluginName, MB_OK | MB_ICONSTOP);
  } catch (...) {
  }
}
