#pragma once
// The edge between the host and the plug-in: nothing the plug-in throws crosses it. What
// reaches it is told to the user once, in a message box naming the plug-in, and the host
// gets the answer it would have for a call that did nothing.

#include <string>

// The plug-in's name, as the host knows it and its messages name it.
inline constexpr char16_t kPluginName[] = u"Tavrel";

// The text of the message box for the exception being handled; call only inside a catch.
std::u16string PluginErrorText();

// The message box for the exception being handled; call only inside a catch.
void TellPluginError() noexcept;

// Guarded(fn, failed) -> fn(), or failed after telling the user when fn threw anything.
template <class Fn, class R>
R Guarded(Fn fn, R failed) noexcept {
  try {
    return fn();
  } catch (...) {
    TellPluginError();
    return failed;
  }
}
