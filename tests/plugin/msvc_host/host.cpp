// A host as the vendor's compiler builds it, compiled by clang in MSVC mode: written from
// the host's tables alone (the entry's message record, the command record of message 11 and
// the 31 slots of the host's command class, slot 0 its virtual destructor), with none of
// the plug-in's headers and no C runtime. It loads Tavrel.dll beside the host's libraries,
// asks the entry, and calls the command by ordinary virtual calls and `delete`, checking
// the stack pointer around each call. It prints each failed check and exits with the number
// of them.
#include <stddef.h>
#include <stdint.h>

extern "C" {
__declspec(dllimport) void* __stdcall LoadLibraryW(const wchar_t* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
__declspec(dllimport) void* __stdcall GetStdHandle(uint32_t which);
__declspec(dllimport) int __stdcall WriteFile(void* file, const void* data, uint32_t size, uint32_t* written, void* overlapped);
__declspec(dllimport) uint32_t __stdcall GetLastError();
__declspec(dllimport) void __stdcall ExitProcess(uint32_t code);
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

struct PlugMsg {
  int32_t nType;
  int32_t nValue;
  void* pData;
};
static_assert(sizeof(PlugMsg) == 12);
using PlugMain = int32_t(__cdecl*)(PlugMsg*);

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

uint8_t g_record[8192];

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

  msg = {11, 0, g_record};
  Check(entry(&msg) == 0, "message 11 gives 0");
  CCommand* cmd = *reinterpret_cast<CCommand**>(g_record);
  Check(cmd != nullptr, "message 11 gives a command");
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
  // Sub-command 1 opens no dialog and ends the command.
  Balanced("StartSubCmd(1, 0) keeps the stack", [&] { cmd->StartSubCmd(1, 0); });
  Balanced("delete keeps the stack", [&] { delete cmd; });
}

}  // namespace

extern "C" void HostMain() {
  Run();
  Print(g_failed ? "the host found faults\n" : "the host's calls all held\n");
  ExitProcess(uint32_t(g_failed));
}
