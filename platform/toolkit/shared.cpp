// The table of the session this copy owns, and the session the copy is in. The table's
// functions are called from other modules: each one catches, so that no exception crosses.
#include "toolkit/shared.h"

#include <cstddef>
#include <cstring>
#include <exception>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/modal_stack.h"
#include "toolkit/own_session.h"
#include "toolkit/window_timers.h"

namespace {
void ReportThrown(const char* what) {
  std::string why = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    why = e.what();
  } catch (...) {
  }
  tk::backend::ReportError(std::string("session: ") + what + " failed: " + why);
}

// The table's form of f: what f throws is reported, and fallback given.
template <auto f, auto fallback = 0>
auto Caught(auto... args) noexcept {
  try {
    return f(args...);
  } catch (...) {
    ReportThrown("a call from another copy");
    return decltype(f(args...))(fallback);
  }
}

template <auto f>
void CaughtVoid(auto... args) noexcept {
  try {
    f(args...);
  } catch (...) {
    ReportThrown("a call from another copy");
  }
}

using namespace tk::own;
const TkShared kOwnSession = {
    sizeof(TkShared),
    &Caught<NowMs, int64_t(0)>,
    &Caught<IsVirtual>,
    &CaughtVoid<Wait>,
    &CaughtVoid<Sleep>,
    &CaughtVoid<Join>,
    &CaughtVoid<Leave>,
    &Caught<ShortestPeriod, 0u>,
    &CaughtVoid<ModalEnter>,
    &CaughtVoid<ModalLeave>,
    &Caught<ModalTop>,
    &CaughtVoid<Abandon>,
    &Caught<Abandoned>,
    &Caught<HasDriver>,
    &CaughtVoid<ModalOpened>,
    &CaughtVoid<ModalClosed>,
    &Caught<Step>,
    &Caught<tk::own::MessageBox>,
    &Caught<FileDialog>,
    &Caught<InputBox>,
};
const TkShared* s_session = &kOwnSession;

// Whether every function this copy knows of the table t is set: a call through a null one is
// a fault at address 0, which no catch stops. The fields after the size are function
// pointers alone (shared.h), read here as their bytes.
bool Complete(const TkShared& t) {
  using Fn = void (*)();
  constexpr size_t first = offsetof(TkShared, now_ms);
  static_assert((sizeof(TkShared) - first) % sizeof(Fn) == 0);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&t);
  for (size_t at = first; at < sizeof(TkShared); at += sizeof(Fn)) {
    Fn fn;
    std::memcpy(&fn, bytes + at, sizeof fn);
    if (!fn) return false;
  }
  return true;
}
}  // namespace

namespace tk {
const TkShared* OwnSession() { return &kOwnSession; }

bool JoinSession(const TkShared* shared) {
  if (!shared) shared = &kOwnSession;
  if (shared->size < sizeof(TkShared) || !Complete(*shared)) return false;
  if (shared == s_session) return true;
  if (modal::AnyOpen()) return false;
  const int64_t before = s_session->now_ms();
  s_session->leave(copy::Self());
  s_session = shared;
  s_session->join(copy::Self());
  timers::Shift(s_session->now_ms() - before);
  return true;
}
}  // namespace tk

namespace tk::copy {
const TkShared& Session() { return *s_session; }
bool Joined() { return s_session != &kOwnSession; }
}  // namespace tk::copy
