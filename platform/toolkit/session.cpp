// The session driver and this copy's modal windows, the same on every backend. The stack of
// modal windows is the session's: this copy's own, or that of the copy it joined.
#include "toolkit/session.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "toolkit/joined_driver.h"
#include "toolkit/modal_stack.h"
#include "toolkit/own_session.h"
#include "toolkit/wnd.h"

namespace {
struct Open {
  CWnd* wnd;
  void* handle;  // as the window had it when it opened
};

tk::SessionDriver* s_driver = nullptr;
std::vector<Open> s_open;  // this copy's, outermost first
}  // namespace

namespace tk {
SessionDriver* SetSessionDriver(SessionDriver* driver) { return std::exchange(s_driver, driver); }

SessionDriver* CurrentSessionDriver() {
  if (s_driver || !copy::Joined()) return s_driver;
  return copy::Session().has_driver() ? &JoinedDriver() : nullptr;
}

int ModalDepth() { return copy::Session().modal_top(nullptr, nullptr); }

CWnd* TopModal() {
  const ModalWindow top = TopModalWindow();
  return top.copy == copy::Self() ? modal::Find(top.handle) : nullptr;
}

ModalWindow TopModalWindow() {
  ModalWindow top{nullptr, nullptr, {}};
  copy::Session().modal_top(&top.copy, &top.handle);
  return top;
}
}  // namespace tk

namespace tk::modal {
void Enter(CWnd& wnd) {
  s_open.push_back({&wnd, wnd.m_hWnd});
  copy::Session().modal_enter(copy::Self(), wnd.m_hWnd);
}

void Leave(CWnd& wnd) {
  auto it = std::find_if(s_open.rbegin(), s_open.rend(), [&](const Open& o) { return o.wnd == &wnd; });
  if (it == s_open.rend()) return;
  void* handle = it->handle;
  s_open.erase(std::next(it).base());
  copy::Session().modal_leave(copy::Self(), handle);
}

void Abandon() { copy::Session().abandon(); }
bool Abandoned() { return copy::Session().abandoned() != 0; }

CWnd* Find(void* handle) {
  auto it = std::find_if(s_open.rbegin(), s_open.rend(), [&](const Open& o) { return o.handle == handle; });
  return it == s_open.rend() ? nullptr : it->wnd;
}

bool AnyOpen() { return !s_open.empty(); }
}  // namespace tk::modal
