// What the win32 backend knows of each window: its object, kind and styles.
#include "toolkit/win32/win32.h"

#include <unordered_map>

#include "toolkit/control_wrapper.h"
#include "toolkit/dispatch.h"
#include "toolkit/property_sheet.h"

namespace tk::win32 {
namespace {
// Keeps one WinRecord for each known window handle in a map built on first use, and answers from
// it which object, kind and styles a window has. A record starts with AddRecord, or with
// WatchControl, which also puts ControlProc in front of the control's own procedure; ControlProc
// drops the record when the control goes. Lookups go through Record, which inserts nothing, so an
// unknown handle stays unknown.
std::unordered_map<HWND, WinRecord>& Records() {
  static std::unordered_map<HWND, WinRecord> s_records;
  return s_records;
}

std::unique_ptr<CWnd> MakeWrapper(const WinRecord& r) {
  if (!r.isControl) return std::make_unique<CWnd>();
  return tk::MakeControlWrapper(r.kind);
}

LRESULT CALLBACK ControlProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  WinRecord* r = Record(h);
  // Copied out because DropRecord below frees the record, while the last call still needs the
  // procedure.
  WNDPROC old = r ? r->oldProc : nullptr;
  if (!old) return DefWindowProcW(h, msg, wp, lp);
  if (msg == WM_DESTROY && r->pObj) Guarded([&] { TkDispatch::Destroy(*r->pObj); });
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(h, GWLP_WNDPROC, LONG_PTR(old));
    DropRecord(h);
  }
  return CallWindowProcW(old, h, msg, wp, lp);
}
}  // namespace

HINSTANCE Instance() {
  HMODULE m = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&Instance), &m);
  return m;
}

std::u16string WindowText(HWND h) {
  int n = GetWindowTextLengthW(h);
  if (n <= 0) return {};
  // One place more than the length, for the terminator. The length may be an overestimate, so the
  // buffer is then cut to the count really copied.
  std::wstring buf(size_t(n) + 1, L'\0');
  n = GetWindowTextW(h, buf.data(), n + 1);
  buf.resize(size_t(n > 0 ? n : 0));
  return std::u16string(buf.begin(), buf.end());
}

WinRecord* Record(HWND h) {
  auto it = Records().find(h);
  return it == Records().end() ? nullptr : &it->second;
}

WinRecord& AddRecord(HWND h) { return Records()[h]; }

void DropRecord(HWND h) {
  auto it = Records().find(h);
  if (it == Records().end()) return;
  KillWindowTimers(h);
  // Taken out of the map first, so h is already unknown when the wrapper dies at the end of this
  // function, its handle cleared.
  WinRecord r = std::move(it->second);
  Records().erase(it);
  if (r.pObj) r.pObj->m_hWnd = nullptr;
  if (r.wrapper) r.wrapper->m_hWnd = nullptr;
}

CWnd* ObjectOf(HWND h) {
  WinRecord* r = h ? Record(h) : nullptr;
  if (!r) return nullptr;
  if (r->pObj) return r->pObj;
  if (!r->wrapper) {
    r->wrapper = MakeWrapper(*r);
    r->wrapper->m_hWnd = T(h);
  }
  return r->wrapper.get();
}

bool IsKind(HWND h, CtlKind k) {
  WinRecord* r = h ? Record(h) : nullptr;
  return r && r->isControl && r->kind == k;
}

void WatchControl(HWND h) {
  WinRecord& r = AddRecord(h);
  // A second subclassing would store ControlProc as its own predecessor, and it would call itself
  // without end.
  if (r.oldProc) return;
  r.oldProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(h, GWLP_WNDPROC, LONG_PTR(&ControlProc)));
}

void Notify(HWND c, int code) {
  HWND parent = GetParent(c);
  if (!c || !parent || !IsWindow(c)) return;
  SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(c), code), LPARAM(c));
}

std::vector<HWND> Controls(CWnd& top) {
  std::vector<HWND> out;
  auto add = [&](HWND parent) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
      if (WinRecord* r = Record(c); r && r->isControl) out.push_back(c);
  };
  if (auto* sheet = dynamic_cast<CPropertySheet*>(&top))
    if (CPropertyPage* p = sheet->GetActivePage(); p && p->m_hWnd) add(H(p));
  add(H(&top));
  return out;
}
}  // namespace tk::win32
