// A command of the plug-in's side on the host's command base as a build against the host's
// libraries runs it: the base's constructor, destructor and slot members through the
// adapter, in the host vendor's ABI, into the stand-in DataMgr.dll and on to the simulated
// host's base; the simulated host's command manager calls it by slot, as a host does.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "host/command_slots.h"
#include "seam/host_command.h"

namespace {

// A command that overrides only what the test watches: StopBySelf counts, then ends the
// command in the host.
class WatchedCommand final : public CCommand {
public:
  WatchedCommand(const char16_t* name, CCmdMgr* mgr, bool* destroyed)
      : CCommand(name, mgr), m_pDestroyed(destroyed) {}
  ~WatchedCommand() { *m_pDestroyed = true; }
  void* HOST_THISCALL Destroy(uint32_t flags) override { return DestroyAs(this, flags); }
  void HOST_THISCALL StopBySelf() override {
    ++m_nStops;
    CCommand::StopBySelf();
  }
  int m_nStops = 0;

private:
  bool* m_pDestroyed;
};

template <class T>
T Field(const void* cmd, size_t offset) {
  T v;
  std::memcpy(&v, static_cast<const uint8_t*>(cmd) + offset, sizeof v);
  return v;
}

// Every heap of the process is sound: no block was freed by a runtime that did not
// allocate it.
bool HeapsValid() {
  HANDLE heaps[64];
  const DWORD n = GetProcessHeaps(64, heaps);
  for (DWORD i = 0; i < n && i < 64; ++i)
    if (!HeapValidate(heaps[i], 0, nullptr)) return false;
  return true;
}

TEST(VendorCommand, TheHostsBaseRunsOnThePluginsObject) {
  CCmdMgr* mgr = gf_GetCmdMgr();
  bool destroyed = false;
  const char16_t name[] = u"Watched";
  auto* cmd = new WatchedCommand(name, mgr, &destroyed);
  void* const table = Field<void*>(cmd, 0);

  // The base's fields at the host's offsets; the name is the host's own copy.
  const auto* kept = Field<const char16_t*>(cmd, 12);
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(kept, name);
  EXPECT_EQ(std::u16string(kept), u"Watched");
  EXPECT_EQ(Field<CCmdMgr*>(cmd, 16), mgr);
  EXPECT_EQ(Field<int32_t>(cmd, 24), 1);
  // The host's constructor set its own table while it ran; the object keeps the command's.
  EXPECT_EQ(table, Field<void*>(cmd, 0));

  // The base's slots by number, as the host calls them.
  EXPECT_EQ(host::CallSlot<const char16_t*>(cmd, CMD_SLOT_GET_SUB_CMD_NAME, int32_t{0}), kept);
  EXPECT_EQ(host::CallSlot<const char16_t*>(cmd, CMD_SLOT_GET_SUB_CMD_NAME, int32_t{1}), nullptr);
  EXPECT_EQ(mgr->GetSubCmdState(cmd, 0), 1);
  EXPECT_EQ(mgr->GetSubCmdState(cmd, 1), 0);

  // The base's StartSubCmd ends the command through the command's own StopBySelf.
  const int stopsBefore = mgr->GetStopCount();
  mgr->Start(cmd, 0);
  EXPECT_EQ(cmd->m_nStops, 1);
  EXPECT_EQ(mgr->GetStopCount(), stopsBefore + 1);
  EXPECT_EQ(mgr->GetCurCmd(), nullptr);

  // Slot 0 with flags 1 destroys it and frees it with the allocator that made it.
  mgr->Delete(cmd);
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(HeapsValid());
}

TEST(VendorCommand, TheManagersWindowComesFromTheHost) {
  CCmdMgr* mgr = gf_GetCmdMgr();
  CWnd* const before = mgr->GetWnd();
  auto* wnd = reinterpret_cast<CWnd*>(uintptr_t{0x1234});
  mgr->SetWnd(wnd);
  EXPECT_EQ(mgr->GetWnd(), wnd);
  mgr->SetWnd(before);
}

}  // namespace
