// Tavrel.dll as a host built by another compiler sees it. Written from the host's tables
// alone (the entry's message record, the command record of message 11, the slot table of
// the host's command class), with none of the plug-in's headers: the DLL is loaded with
// LoadLibraryW, the command comes from message 11, and its slots are called by number with
// the host's member calling convention, `this` in ECX and the arguments removed by the
// callee.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "tests/plugin/host_tables.h"

// HostCallSlot(fn, self, args, n, espDelta) -> EAX of fn called with self in ECX and the n
// 32-bit args pushed last to first; *espDelta = the stack pointer after the call less the
// one before the arguments were pushed (0 when the callee removed them).
extern "C" uint32_t HostCallSlot(const void* fn, void* self, const uint32_t* args, uint32_t n, int32_t* espDelta);
asm(R"(
  .text
  .globl _HostCallSlot
_HostCallSlot:
  pushl %ebp
  movl %esp, %ebp
  pushl %ebx
  pushl %esi
  pushl %edi
  movl %esp, %edi
  movl 16(%ebp), %esi
  movl 20(%ebp), %ebx
1:
  testl %ebx, %ebx
  jz 2f
  decl %ebx
  pushl (%esi,%ebx,4)
  jmp 1b
2:
  movl 8(%ebp), %eax
  movl 12(%ebp), %ecx
  call *%eax
  movl %esp, %ecx
  subl %edi, %ecx
  movl %edi, %esp
  movl 24(%ebp), %edx
  movl %ecx, (%edx)
  popl %edi
  popl %esi
  popl %ebx
  popl %ebp
  ret
)");

namespace {
// The host's slot numbers of its command class.
enum Slot : int { kDestroy = 0, kGetSubCmdName = 1, kGetSubCmdState = 2, kStartSubCmd = 3 };
constexpr size_t kStateOffset = 24;  // the base field that the state answers

class HostSlots : public ::testing::Test {
protected:
  void SetUp() override {
    module_ = LoadLibraryW(L"Tavrel.dll");
    ASSERT_NE(module_, nullptr) << "LoadLibraryW failed: " << GetLastError();
    entry_ = reinterpret_cast<PlugMain>(reinterpret_cast<void*>(GetProcAddress(module_, "Zorat2PlugMain")));
    ASSERT_NE(entry_, nullptr);
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }

  // The command of message 11, index 0, from the pointer at byte 0 of the record.
  void* NewCommand() {
    std::vector<uint8_t> rec(kCmdInfoBytes, 0);
    PlugMsg msg{kMsgCommand, 0, rec.data()};
    EXPECT_EQ(entry_(&msg), 0);
    void* cmd = nullptr;
    std::memcpy(&cmd, rec.data(), sizeof cmd);
    return cmd;
  }
  // Slot `slot` of cmd's table, called as the host calls it; the stack must be balanced.
  static uint32_t Call(void* cmd, Slot slot, std::vector<uint32_t> args) {
    const void* const* table = *static_cast<const void* const* const*>(cmd);
    int32_t espDelta = -1;
    const uint32_t r = HostCallSlot(table[slot], cmd, args.data(), uint32_t(args.size()), &espDelta);
    EXPECT_EQ(espDelta, 0) << "slot " << slot << " left the stack " << espDelta << " bytes off";
    return r;
  }
  static int32_t Field(void* cmd, size_t offset) {
    int32_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(cmd) + offset, sizeof v);
    return v;
  }
  static void SetField(void* cmd, size_t offset, int32_t v) { std::memcpy(static_cast<uint8_t*>(cmd) + offset, &v, sizeof v); }

  HMODULE module_ = nullptr;
  PlugMain entry_ = nullptr;
};

// The bytes of every block in use on the process's heaps (the C runtime's among them).
size_t HeapBytesInUse() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
  heaps.resize(GetProcessHeaps(DWORD(heaps.size()), heaps.data()));
  size_t used = 0;
  for (HANDLE heap : heaps) {
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY e{};
    while (HeapWalk(heap, &e))
      if (e.wFlags & PROCESS_HEAP_ENTRY_BUSY) used += e.cbData;
    HeapUnlock(heap);
  }
  return used;
}

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}
int ThreadWindows() {
  int n = 0;
  EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&n));
  return n;
}

TEST_F(HostSlots, TheFirstBaseFieldsAreTheCommandsFourAndFive) {
  void* cmd = NewCommand();
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(Field(cmd, 4), 4);
  EXPECT_EQ(Field(cmd, 8), 5);
  Call(cmd, kDestroy, {1});
}

TEST_F(HostSlots, SlotTwoAnswersTheStateFieldForTheCommandAndZeroForOthers) {
  void* cmd = NewCommand();
  ASSERT_NE(cmd, nullptr);
  SetField(cmd, kStateOffset, 0x5a5a);
  const struct {
    int32_t index;
    uint32_t state;
  } cases[] = {{0, 0x5a5a}, {-9, 0x5a5a}, {1, 0}};
  for (const auto& c : cases) EXPECT_EQ(Call(cmd, kGetSubCmdState, {uint32_t(c.index)}), c.state) << c.index;
  Call(cmd, kDestroy, {1});
}

TEST_F(HostSlots, SlotThreeWithSubCommandOneEndsWithoutADialog) {
  void* cmd = NewCommand();
  ASSERT_NE(cmd, nullptr);
  const int windows = ThreadWindows();
  Call(cmd, kStartSubCmd, {1, 0});
  EXPECT_EQ(ThreadWindows(), windows);
  EXPECT_EQ(Call(cmd, kGetSubCmdState, {0}), 1u) << "the command is still whole after it ended";
  Call(cmd, kDestroy, {1});
}

// Slot 0 with bit 0 of its flags frees the object: ten thousand commands made and deleted
// leave the heaps no fuller; without the bit the objects stay allocated, which the same
// measure sees.
TEST_F(HostSlots, SlotZeroWithFlagOneFreesTheCommand) {
  auto growth = [&](uint32_t flags) {
    const size_t before = HeapBytesInUse();
    for (int i = 0; i < 10000; ++i) {
      void* cmd = NewCommand();
      if (!cmd) return size_t(-1);
      Call(cmd, kDestroy, {flags});
    }
    const size_t after = HeapBytesInUse();
    return after > before ? after - before : 0;
  };
  growth(1);  // the heap's first growth is not the commands'
  const size_t freed = growth(1);
  const size_t kept = growth(0);
  EXPECT_LT(freed, 64u * 1024) << "slot 0 with flag 1 leaks";
  EXPECT_GT(kept, 10000u * 24) << "the measure does not see objects that stay allocated";
}
}  // namespace
