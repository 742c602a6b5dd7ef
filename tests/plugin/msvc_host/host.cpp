// A host as the vendor's compiler builds it, compiled by clang in MSVC mode: written from
// the host's tables alone (the entry's message record, the command record of message 11,
// the 31 slots of the host's command class, slot 0 its virtual destructor, and the control
// ids of the marking dialog and the condition editor), with none of the plug-in's headers
// and no C runtime. It loads Tavrel.dll beside the host's libraries, asks the entry, and
// calls the command by ordinary virtual calls and `delete`, checking the stack pointer
// around each call. Its one session opens the marking dialog, where a second thread acts as
// the user through window messages alone: two conditions added in the editor, Mark, Quit.
// Afterwards every heap of the process must be whole. It prints each failed check and exits
// with the number of them.
#include "tests/plugin/host_tables.h"

extern "C" {
__declspec(dllimport) void* __stdcall LoadLibraryW(const wchar_t* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
__declspec(dllimport) void* __stdcall GetStdHandle(uint32_t which);
__declspec(dllimport) int __stdcall WriteFile(void* file, const void* data, uint32_t size, uint32_t* written, void* overlapped);
__declspec(dllimport) uint32_t __stdcall GetLastError();
__declspec(dllimport) void __stdcall ExitProcess(uint32_t code);
__declspec(dllimport) void* __stdcall CreateThread(void* attributes, size_t stack, uint32_t(__stdcall* start)(void*),
                                                   void* arg, uint32_t flags, uint32_t* id);
__declspec(dllimport) uint32_t __stdcall WaitForSingleObject(void* handle, uint32_t ms);
__declspec(dllimport) int __stdcall CloseHandle(void* handle);
__declspec(dllimport) void __stdcall Sleep(uint32_t ms);
__declspec(dllimport) uint32_t __stdcall GetTickCount();
__declspec(dllimport) uint32_t __stdcall GetCurrentThreadId();
__declspec(dllimport) uint32_t __stdcall GetProcessHeaps(uint32_t count, void** heaps);
__declspec(dllimport) int __stdcall HeapValidate(void* heap, uint32_t flags, const void* block);
__declspec(dllimport) int __stdcall EnumThreadWindows(uint32_t thread, int(__stdcall* fn)(void*, intptr_t), intptr_t arg);
__declspec(dllimport) void* __stdcall GetDlgItem(void* dlg, int id);
__declspec(dllimport) int __stdcall GetWindowTextW(void* wnd, wchar_t* text, int size);
__declspec(dllimport) intptr_t __stdcall SendMessageW(void* wnd, uint32_t msg, uintptr_t wparam, intptr_t lparam);
__declspec(dllimport) int __stdcall PostMessageW(void* wnd, uint32_t msg, uintptr_t wparam, intptr_t lparam);
__declspec(dllimport) int __stdcall IsWindowVisible(void* wnd);
__declspec(dllimport) int __stdcall IsWindowEnabled(void* wnd);
int _fltused = 0;
}

// The host's command class: its 31 virtual slots in the host's order.
class CCommand {
public:
  virtual ~CCommand();                                   // 0
  virtual const wchar_t* GetSubCmdName(int32_t index);   // 1
  virtual int32_t GetSubCmdState(int32_t index);         // 2
  virtual void StartSubCmd(int32_t index, int32_t unused);  // 3
  virtual void StopBySelf();                             // 4
  virtual void StopByOther();
  virtual void BreakByOther();
  virtual void Continue();
  virtual void OnLButtonDown(uint32_t flags, int32_t x, int32_t y);
  virtual void OnLButtonUp(uint32_t flags, int32_t x, int32_t y);
  virtual void OnLButtonDblClk(uint32_t flags, int32_t x, int32_t y);
  virtual void OnRButtonDown(uint32_t flags, int32_t x, int32_t y);
  virtual void OnRButtonUp(uint32_t flags, int32_t x, int32_t y);
  virtual void OnRButtonDblClk(uint32_t flags, int32_t x, int32_t y);
  virtual void OnMouseMove(uint32_t flags, int32_t x, int32_t y);
  virtual void OnMButtonDown(uint32_t flags, int32_t x, int32_t y);
  virtual void OnMButtonUp(uint32_t flags, int32_t x, int32_t y);
  virtual void OnMouseWheel(uint32_t flags, int32_t delta, int32_t x, int32_t y);
  virtual void OnChar(uint32_t ch, uint32_t repeat, uint32_t flags);
  virtual void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags);
  virtual void OnKeyUp(uint32_t key, uint32_t repeat, uint32_t flags);
  virtual int32_t OnMessage(uint32_t msg, uint32_t wparam, int32_t lparam);
  virtual void OnCtrlMessage(uint32_t id);
  virtual void OnUpdateCtrlMessage(uint32_t id);
  virtual const wchar_t* OnGetCtrlMessageString(uint32_t id);
  virtual void ShowPromptMsg();
  virtual void Draw(void* dc);
  virtual void ShowNavWindow();
  virtual void HideNavWindow();
  virtual void AttachNavWindow();
  virtual void DetachNavWindow();  // 30
};

namespace {

int g_failed = 0;

void Print(const char* text) {
  size_t n = 0;
  while (text[n]) ++n;
  uint32_t written = 0;
  WriteFile(GetStdHandle(uint32_t(-11)), text, uint32_t(n), &written, nullptr);
}

void Check(bool ok, const char* what) {
  if (ok) return;
  ++g_failed;
  Print("failed: ");
  Print(what);
  Print("\n");
}

bool SameText(const wchar_t* a, const wchar_t* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

uint32_t StackPointer() {
  uint32_t esp;
  asm volatile("movl %%esp, %0" : "=r"(esp));
  return esp;
}

// Runs call, an ordinary virtual call of this host, and checks that it left the stack
// where it found it.
template <typename Call>
void Balanced(const char* what, Call call) {
  const uint32_t before = StackPointer();
  call();
  Check(StackPointer() == before, what);
}

uint8_t g_record[kCmdInfoBytes];

// The command of message 11, index 0; null when there is none.
CCommand* NewCommand(PlugMain entry) {
  for (uint8_t& b : g_record) b = 0;
  PlugMsg msg{kMsgCommand, 0, g_record};
  if (entry(&msg) != 0) return nullptr;
  return *reinterpret_cast<CCommand**>(g_record);
}

// ---- The user, on a thread of its own, through window messages -------------------------

constexpr uint32_t kWmSetText = 0x000C, kWmCommand = 0x0111;
constexpr int kIdOk = 1, kIdPartCount = 17005, kIdMark = 17009, kIdAdd = 17085;
constexpr int kIdLongitude = 17032, kIdLatitude = 17033;
constexpr uint32_t kPatienceMs = 30000;

uint32_t g_hostThread = 0;
const char* g_userFault = nullptr;  // what the user could not do; null when all was done

struct Search {
  int id;         // a control the window must have
  void* skip;     // a window that does not count
  void* found;
};

int __stdcall Consider(void* wnd, intptr_t arg) {
  Search& s = *reinterpret_cast<Search*>(arg);
  if (wnd == s.skip || !IsWindowVisible(wnd) || !GetDlgItem(wnd, s.id)) return 1;
  s.found = wnd;
  return 0;
}

// The host thread's visible window that has control id (other than skip); null when none
// shows within the patience.
void* WaitForWindow(int id, void* skip) {
  const uint32_t start = GetTickCount();
  while (GetTickCount() - start < kPatienceMs) {
    Search s{id, skip, nullptr};
    EnumThreadWindows(g_hostThread, &Consider, reinterpret_cast<intptr_t>(&s));
    if (s.found) return s.found;
    Sleep(20);
  }
  return nullptr;
}

bool WaitUntilHidden(void* wnd) {
  const uint32_t start = GetTickCount();
  while (GetTickCount() - start < kPatienceMs) {
    if (!IsWindowVisible(wnd)) return true;
    Sleep(20);
  }
  return false;
}

// A run locks Quit, among other controls, until it has ended.
bool WaitUntilEnabled(void* dlg, int id) {
  const uint32_t start = GetTickCount();
  while (GetTickCount() - start < kPatienceMs) {
    if (IsWindowEnabled(GetDlgItem(dlg, id))) return true;
    Sleep(20);
  }
  return false;
}

bool WaitForText(void* dlg, int id, const wchar_t* want) {
  const uint32_t start = GetTickCount();
  while (GetTickCount() - start < kPatienceMs) {
    wchar_t text[64] = {};
    GetWindowTextW(GetDlgItem(dlg, id), text, 64);
    if (SameText(text, want)) return true;
    Sleep(20);
  }
  return false;
}

void Click(void* dlg, int id) {
  PostMessageW(dlg, kWmCommand, uintptr_t(id), reinterpret_cast<intptr_t>(GetDlgItem(dlg, id)));
}

bool AddCondition(void* dlg, const wchar_t* longitude, const wchar_t* latitude) {
  Click(dlg, kIdAdd);
  void* editor = WaitForWindow(kIdLongitude, dlg);
  if (!editor) return false;
  SendMessageW(GetDlgItem(editor, kIdLongitude), kWmSetText, 0, reinterpret_cast<intptr_t>(longitude));
  SendMessageW(GetDlgItem(editor, kIdLatitude), kWmSetText, 0, reinterpret_cast<intptr_t>(latitude));
  Click(editor, kIdOk);
  return WaitUntilHidden(editor);
}

uint32_t __stdcall User(void*) {
  void* dlg = WaitForWindow(kIdMark, nullptr);
  if (!dlg) {
    g_userFault = "the marking dialog did not open";
    return 1;
  }
  if (!AddCondition(dlg, L"15", L"5") || !AddCondition(dlg, L"195", L"-5"))
    g_userFault = "a condition could not be added in the editor";
  else {
    Click(dlg, kIdMark);
    if (!WaitForText(dlg, kIdPartCount, L"1")) g_userFault = "Mark did not mark a part";
    else if (!WaitUntilEnabled(dlg, kIdOk)) g_userFault = "the run did not end";
  }
  Click(dlg, kIdOk);
  return WaitUntilHidden(dlg) ? 0 : 1;
}

// Every heap of the process is whole: no block freed by a runtime that did not allocate it.
bool HeapsWhole() {
  void* heaps[64];
  const uint32_t n = GetProcessHeaps(64, heaps);
  for (uint32_t i = 0; i < n && i < 64; ++i)
    if (!HeapValidate(heaps[i], 0, nullptr)) return false;
  return n > 0;
}

void Run() {
  void* module = LoadLibraryW(L"Tavrel.dll");
  Check(module != nullptr, "LoadLibraryW(Tavrel.dll)");
  if (!module) return;
  const PlugMain entry = reinterpret_cast<PlugMain>(GetProcAddress(module, "Zorat2PlugMain"));
  Check(entry != nullptr, "Zorat2PlugMain is exported");
  if (!entry) return;

  wchar_t name[64] = {};
  PlugMsg msg{1, 0, name};
  Check(entry(&msg) == 0 && SameText(name, L"Tavrel"), "message 1 gives the name Tavrel");
  msg = {2, 0, nullptr};
  Check(entry(&msg) == 0 && msg.nValue == 0x2000000, "message 2 gives the version 0x2000000");
  Check(entry(nullptr) == 11, "a null record gives 11");

  CCommand* cmd = NewCommand(entry);
  Check(cmd != nullptr, "message 11 gives 0 and a command");
  Check(SameText(reinterpret_cast<const wchar_t*>(g_record + 256), L"Tavrel"), "the command's display name");
  Check(SameText(reinterpret_cast<const wchar_t*>(g_record + 4256), L"&Laser"), "the command's menu");
  if (!cmd) return;
  const int32_t* fields = reinterpret_cast<const int32_t*>(cmd);
  Check(fields[1] == 4 && fields[2] == 5, "the base fields at bytes 4 and 8 are 4 and 5");

  int32_t state = -1;
  Balanced("GetSubCmdState(1) keeps the stack", [&] { state = cmd->GetSubCmdState(1); });
  Check(state == 0, "GetSubCmdState(1) is 0");
  Balanced("GetSubCmdState(0) keeps the stack", [&] { state = cmd->GetSubCmdState(0); });
  Check(state == fields[6], "GetSubCmdState(0) is the base field at byte 24");
  // The host's defaults, which the command's table points at and which run the host's base.
  const wchar_t* kept = nullptr;
  Balanced("GetSubCmdName(0) keeps the stack", [&] { kept = cmd->GetSubCmdName(0); });
  Check(kept && kept == *reinterpret_cast<const wchar_t* const*>(fields + 3) && SameText(kept, L"Tavrel"),
        "GetSubCmdName(0) is the name Tavrel that the base keeps at byte 12");
  Balanced("OnMouseWheel keeps the stack", [&] { cmd->OnMouseWheel(0, 120, 5, 6); });
  Balanced("OnMessage keeps the stack", [&] { cmd->OnMessage(0x0111, 1, 2); });
  Balanced("Draw keeps the stack", [&] { cmd->Draw(nullptr); });
  // Sub-command 1 opens no dialog and ends the command.
  Balanced("StartSubCmd(1, 0) keeps the stack", [&] { cmd->StartSubCmd(1, 0); });
  Balanced("delete keeps the stack", [&] { delete cmd; });

  // A session: the dialog runs modally inside StartSubCmd(0, 0) while the user acts.
  CCommand* session = NewCommand(entry);
  Check(session != nullptr, "a second command for the session");
  if (!session) return;
  g_hostThread = GetCurrentThreadId();
  void* user = CreateThread(nullptr, 0, &User, nullptr, 0, nullptr);
  Check(user != nullptr, "the user's thread starts");
  if (!user) return;
  Balanced("StartSubCmd(0, 0) keeps the stack", [&] { session->StartSubCmd(0, 0); });
  Check(WaitForSingleObject(user, kPatienceMs) == 0, "the user's thread ends");
  CloseHandle(user);
  if (g_userFault) Check(false, g_userFault);
  Balanced("delete keeps the stack after the session", [&] { delete session; });
  Check(HeapsWhole(), "every heap of the process is whole after the session");
}

}  // namespace

extern "C" void HostMain() {
  Run();
  Print(g_failed ? "the host found faults\n" : "the host's calls all held\n");
  ExitProcess(uint32_t(g_failed));
}
