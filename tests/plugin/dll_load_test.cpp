// Loads the built Tavrel.dll as the host does and asks it through its entry.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "plugin/entry.h"
#include "toolkit/shared.h"

namespace {

using PlugMain = int32_t(__cdecl*)(PlugMsg*);

// Loads the DLL and looks up its entry by name afresh for each test, then drives it purely through
// what it exports. The tests read the export table from the mapped image, call the join entry with
// unusable tables, and send numbered messages whose answers come back in the return code, in
// nValue or in the caller's buffer. A failed assertion in SetUp skips the test body but still runs
// TearDown, hence the null check on module_ there.
class TavrelDll : public ::testing::Test {
protected:
  void SetUp() override {
    module_ = LoadLibraryW(L"Tavrel.dll");
    ASSERT_NE(module_, nullptr) << "LoadLibraryW failed: " << GetLastError();
    entry_ = reinterpret_cast<PlugMain>(
        reinterpret_cast<void*>(GetProcAddress(module_, "Zorat2PlugMain")));
    ASSERT_NE(entry_, nullptr);
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }
  HMODULE module_ = nullptr;
  PlugMain entry_ = nullptr;
};

// The entry, and the test hosts' entry that joins the plug-in's toolkit to theirs.
TEST_F(TavrelDll, ExportsOnlyTheEntryAndTheTestEntry) {
  // A module handle is the address the image is mapped at, so the table's relative addresses can
  // be added to it directly.
  auto* base = reinterpret_cast<const uint8_t*>(module_);
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  const auto& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  ASSERT_EQ(exports->NumberOfNames, 2u);
  // Equal counts of names and functions rule out an extra export by ordinal alone.
  ASSERT_EQ(exports->NumberOfFunctions, 2u);
  auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  // The linker keeps export names sorted, so the index is fixed: "Zorat2PlugM" sorts before
  // "Zorat2PlugT".
  EXPECT_STREQ(reinterpret_cast<const char*>(base + names[0]), "Zorat2PlugMain");
  EXPECT_STREQ(reinterpret_cast<const char*>(base + names[1]), "Zorat2PlugTestJoin");
}

// Refused before any of the table's functions is called: a null one would fault at address 0.
TEST_F(TavrelDll, TheTestEntryRefusesAnOlderOrIncompleteTable) {
  using Join = int(__cdecl*)(const TkShared*);
  auto join = reinterpret_cast<Join>(reinterpret_cast<void*>(GetProcAddress(module_, "Zorat2PlugTestJoin")));
  ASSERT_NE(join, nullptr);
  TkShared older{};
  // The stated size stops just short of modal_enter, as in a table that ends before that member.
  older.size = offsetof(TkShared, modal_enter);
  EXPECT_EQ(join(&older), 0);
  TkShared blank{};
  blank.size = sizeof(TkShared);
  EXPECT_EQ(join(&blank), 0);
  EXPECT_EQ(join(nullptr), int(sizeof(TkShared)));  // its own session again
}

TEST_F(TavrelDll, AnswersAsTheHostExpects) {
  EXPECT_EQ(entry_(nullptr), 11);
  wchar_t name[32] = {};
  PlugMsg msg{1, 0, name};
  EXPECT_EQ(entry_(&msg), 0);
  EXPECT_STREQ(name, L"Tavrel");
  msg = {2, 0, nullptr};
  EXPECT_EQ(entry_(&msg), 0);
  EXPECT_EQ(msg.nValue, 0x2000000);
  PlugCompatInfo info{};
  std::memcpy(info.szName, u"ZORAT", sizeof(u"ZORAT"));
  // The lowest version accepted under this name; 0xFFFFFF would be answered with 0.
  info.nVersion = 0x1000000;
  msg = {3, 0, &info};
  EXPECT_EQ(entry_(&msg), 0);
  EXPECT_EQ(msg.nValue, 1);
  msg = {10, 0, nullptr};
  EXPECT_EQ(entry_(&msg), 0);
  EXPECT_EQ(msg.nValue, 1);
  msg = {4, 0, nullptr};
  EXPECT_EQ(entry_(&msg), 12);

  // The command record at the host's exact 32-bit offsets.
  std::vector<uint8_t> rec(8192, 0xCD);
  msg = {11, 0, rec.data()};
  EXPECT_EQ(entry_(&msg), 0);
  uint32_t cmd = 0;
  std::memcpy(&cmd, rec.data(), 4);
  EXPECT_NE(cmd, 0u);
  auto at = [&](size_t off) { int32_t v; std::memcpy(&v, rec.data() + off, 4); return v; };
  EXPECT_EQ(at(4), 0);
  // Still the 0xCD fill: the entry leaves bytes 8 to 11 unwritten.
  EXPECT_EQ(at(8), static_cast<int32_t>(0xCDCDCDCD));
  EXPECT_EQ(at(12), 1);
  EXPECT_EQ(at(16), 0);
  EXPECT_EQ(at(96), 80);
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(rec.data() + 256), L"Tavrel");
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(rec.data() + 4256), L"&Laser");
}

}  // namespace
