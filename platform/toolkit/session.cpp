// The session driver and the stack of modal windows, the same on every backend.
#include "toolkit/session.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "toolkit/modal_stack.h"

namespace {
tk::SessionDriver* s_driver = nullptr;
std::vector<CWnd*> s_modal;
bool s_abandon = false;
}  // namespace

namespace tk {
SessionDriver* SetSessionDriver(SessionDriver* driver) { return std::exchange(s_driver, driver); }
SessionDriver* CurrentSessionDriver() { return s_driver; }
int ModalDepth() { return int(s_modal.size()); }
CWnd* TopModal() { return s_modal.empty() ? nullptr : s_modal.back(); }
}  // namespace tk

namespace tk::modal {
void Enter(CWnd& wnd) { s_modal.push_back(&wnd); }

void Leave(CWnd& wnd) {
  if (auto it = std::find(s_modal.begin(), s_modal.end(), &wnd); it != s_modal.end()) s_modal.erase(it);
  if (s_modal.empty()) s_abandon = false;
}

void Abandon() { s_abandon = !s_modal.empty(); }
bool Abandoned() { return s_abandon; }
}  // namespace tk::modal
