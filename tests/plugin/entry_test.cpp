#include "plugin/entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/sim_host.h"
#include "seam/host.h"
#include "toolkit/session.h"

// Memory running out: while set, the next array allocation of the program fails. With
// g_bThrowOther it throws something that is not out of memory, as host code might.
bool g_bFailArrayNew = false;
bool g_bThrowOther = false;

void* operator new[](std::size_t size) {
  if (g_bFailArrayNew) {
    g_bFailArrayNew = false;
    if (g_bThrowOther) throw std::runtime_error("the host failed");
    throw std::bad_alloc();
  }
  return ::operator new(size);
}

namespace {

int32_t Send(int32_t type, int32_t value = 0, void* data = nullptr, int32_t* out = nullptr) {
  PlugMsg msg{type, value, data};
  int32_t r = Zorat2PlugMain(&msg);
  if (out) *out = msg.nValue;
  return r;
}

int32_t Compat(const char16_t* name, uint32_t version) {
  PlugCompatInfo info{};
  std::u16string n(name);
  std::memcpy(info.szName, n.c_str(), (n.size() + 1) * sizeof(char16_t));
  info.nVersion = version;
  int32_t answer = -1;
  EXPECT_EQ(Send(3, 0, &info, &answer), 0);
  return answer;
}

// The plug-in folder is set once, by the first call with a record; a null record neither
// sets it nor spends the once-only chance. Runs first: gtest keeps declaration order.
TEST(PlugEntry, NullRecordThenFirstCallSetsPlugFolderOnce) {
  host::SetWorkPath(u"C:\\Zorat");
  EXPECT_EQ(Zorat2PlugMain(nullptr), 11);
  EXPECT_EQ(gf_GetPlugPath(), u"");
  EXPECT_EQ(Send(99), 12);  // unanswered numbers still set the folder
  EXPECT_EQ(gf_GetPlugPath(), u"C:\\Zorat\\plug\\");
  host::SetWorkPath(u"D:\\Other\\");
  EXPECT_EQ(Send(2), 0);
  EXPECT_EQ(gf_GetPlugPath(), u"C:\\Zorat\\plug\\");
}

TEST(PlugEntry, ResultPerMessageNumber) {
  struct Case { int32_t type; int32_t result; };
  char16_t name[64] = {};
  PlugCompatInfo info{};
  std::vector<uint8_t> cmd(sizeof(PlugCmdInfo), 0);
  for (Case c : {Case{0, 12}, {4, 12}, {5, 12}, {9, 12}, {12, 12}, {13, 12}, {-1, 12},
                 {1, 0}, {2, 0}, {3, 0}, {10, 0}, {11, 0}}) {
    void* data = c.type == 1 ? static_cast<void*>(name)
                 : c.type == 3 ? static_cast<void*>(&info)
                               : static_cast<void*>(cmd.data());
    // Index 1 so that message 11 creates no command here.
    int32_t value = 0;
    EXPECT_EQ(Send(c.type, 1, data, &value), c.result) << "message " << c.type;
    if (c.result == 12) {
      EXPECT_EQ(value, 1) << "message " << c.type << " changed nValue";
    }
  }
}

TEST(PlugEntry, NameVersionAvailability) {
  char16_t name[64];
  std::fill(std::begin(name), std::end(name), u'#');
  EXPECT_EQ(Send(1, 0, name), 0);
  EXPECT_EQ(std::u16string(name), u"Tavrel");
  EXPECT_EQ(name[7], u'#');  // nothing past the terminator
  int32_t value = 0;
  EXPECT_EQ(Send(2, 0, nullptr, &value), 0);
  EXPECT_EQ(value, 0x2000000);
  EXPECT_EQ(Send(10, 0, nullptr, &value), 0);
  EXPECT_EQ(value, 1);
}

TEST(PlugEntry, CompatibilityTable) {
  struct Case { const char16_t* name; uint32_t version; int32_t answer; };
  const char16_t* driver = u"\\\\.\\vqtcd.vxd";
  for (Case c : {Case{driver, 0x2000000, 1}, {driver, 0x1FFFFFF, 1}, {driver, 0, 1},
                 {driver, 0x2000001, 0}, {driver, 0xFFFFFFFF, 0},
                 {u"ZORAT", 0xFFFFFF, 0}, {u"ZORAT", 0x1000000, 1}, {u"ZORAT", 0x2000000, 1},
                 {u"ZORAT", 0xFFFFFFFF, 1}, {u"ZORAT", 0, 0},
                 {u"zorat", 0x1000000, 0}, {u"Zorat", 0x2000000, 0},
                 {u"\\\\.\\VQTCD.VXD", 0, 0}, {u"", 0x1000000, 0}, {u"ZORAT ", 0x1000000, 0}}) {
    EXPECT_EQ(Compat(c.name, c.version), c.answer)
        << std::string(c.name, c.name + std::u16string(c.name).size()) << " " << c.version;
  }
}

TEST(PlugEntry, MessagesWithoutTheirBufferAreRefused) {
  for (int32_t type : {1, 3, 11}) EXPECT_EQ(Send(type, 0, nullptr), 11) << "message " << type;
  EXPECT_EQ(Send(11, 1, nullptr), 0);  // index 1 touches no buffer
}

TEST(PlugEntry, CommandIndexOneLeavesRecordUntouched) {
  std::vector<uint8_t> rec(sizeof(PlugCmdInfo));
  for (size_t i = 0; i < rec.size(); ++i) rec[i] = static_cast<uint8_t>(i * 7 + 3);
  const std::vector<uint8_t> before = rec;
  int32_t value = 0;
  EXPECT_EQ(Send(11, 1, rec.data(), &value), 0);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(rec, before);
}

// Message 11 writes its fields at their offsets and not one byte more.
TEST(PlugEntry, CommandRecordWrittenAtItsOffsetsOnly) {
  std::vector<uint8_t> rec(sizeof(PlugCmdInfo), 0xAB);
  EXPECT_EQ(Send(11, 0, rec.data()), 0);
  auto* info = reinterpret_cast<PlugCmdInfo*>(rec.data());
  ASSERT_NE(info->pCmd, nullptr);
  EXPECT_EQ(info->nCmdKind, 0);
  EXPECT_EQ(info->nCmdEnable, 1);
  EXPECT_EQ(info->nCmdFlags, 0);
  EXPECT_EQ(info->nCmdLevel, 80);
  EXPECT_EQ(std::u16string(info->szDisplayName), u"Tavrel");
  EXPECT_EQ(std::u16string(info->szMenuName), u"&Laser");
  std::vector<bool> written(rec.size(), false);
  auto mark = [&](size_t off, size_t n) { for (size_t i = 0; i < n; ++i) written[off + i] = true; };
  mark(offsetof(PlugCmdInfo, pCmd), sizeof(void*));
  mark(offsetof(PlugCmdInfo, nCmdKind), 4);
  mark(12, 4);
  mark(16, 4);
  mark(96, 4);
  mark(256, sizeof(u"Tavrel"));
  mark(4256, sizeof(u"&Laser"));
  for (size_t i = 0; i < rec.size(); ++i)
    if (!written[i]) {
      EXPECT_EQ(rec[i], 0xAB) << "byte " << i;
    }
  gf_GetCmdMgr()->Delete(info->pCmd);
}

// The host's base constructor copies the command's name; when that copy finds no memory,
// the record gets a null command and every other field, and no exception reaches the host.
TEST(PlugEntry, CommandWithoutMemoryIsNullAndTheRecordStillFilled) {
  std::vector<uint8_t> rec(sizeof(PlugCmdInfo), 0xAB);
  Send(2);  // the once-only plug-in folder is behind us
  g_bFailArrayNew = true;
  EXPECT_EQ(Send(11, 0, rec.data()), 0);
  EXPECT_FALSE(g_bFailArrayNew) << "the name copy did not allocate";
  const auto* info = reinterpret_cast<const PlugCmdInfo*>(rec.data());
  EXPECT_EQ(info->pCmd, nullptr);
  EXPECT_EQ(info->nCmdKind, 0);
  EXPECT_EQ(info->nCmdEnable, 1);
  EXPECT_EQ(info->nCmdLevel, 80);
  EXPECT_EQ(std::u16string(info->szMenuName), u"&Laser");
}

// Records the message boxes shown.
class BoxUser : public tk::SessionDriver {
public:
  std::vector<std::u16string> boxes;  // "caption: text"
  void OnModalOpened(CWnd&) override {}
  void OnModalClosed(CWnd&, intptr_t) override {}
  bool Step(CWnd&) override { return false; }
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo& box) override {
    boxes.push_back(box.caption + u": " + box.text);
    return 1;
  }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo&) override { return std::nullopt; }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo&) override { return std::nullopt; }
};

// Any other exception inside the entry is caught there and told once, naming the plug-in.
TEST(PlugEntry, AnExceptionInsideIsToldOnceAndNeverLeaves) {
  BoxUser user;
  tk::SessionDriver* previous = tk::SetSessionDriver(&user);
  std::vector<uint8_t> rec(sizeof(PlugCmdInfo), 0xAB);
  g_bFailArrayNew = g_bThrowOther = true;
  int32_t result = 0;
  EXPECT_NO_THROW(result = Send(11, 0, rec.data()));
  g_bThrowOther = false;
  EXPECT_EQ(12, result);
  EXPECT_EQ((std::vector<std::u16string>{u"Tavrel: Tavrel stopped what it was doing after an error: the host failed"}),
            user.boxes);
  tk::SetSessionDriver(previous);
}

}  // namespace

// The record's texts come from the language file: a longer text is cut to its field.
TEST(PlugEntry, TextsLongerThanTheirFieldsAreCut) {
  namespace fs = std::filesystem;
  // A folder of this run's own: runs side by side on one machine must not share it.
  const fs::path dir = fs::temp_directory_path() / ("tavrel_entry_long_texts." + std::to_string(std::random_device()()));
  fs::create_directories(dir / "lang");
  std::ofstream(dir / "zorat.ini", std::ios::binary) << "[CONFIG]\r\nLANGUAGE=xx\r\n";
  std::ofstream(dir / "lang" / "xx.lng", std::ios::binary)
      << "[STRING]\r\nTAVREL=" << std::string(2100, 'T') << "\r\nMENU_LASER=" << std::string(300, 'M') << "\r\n";
  host::SetWorkPath(dir.u16string());
  host::ReloadSettings();

  std::vector<uint8_t> rec(sizeof(PlugCmdInfo) + 64, 0xAB);
  EXPECT_EQ(Send(11, 0, rec.data()), 0);
  const auto* info = reinterpret_cast<const PlugCmdInfo*>(rec.data());
  EXPECT_EQ(std::u16string(info->szDisplayName), std::u16string(1999, u'T'));
  EXPECT_EQ(std::u16string(info->szMenuName), std::u16string(255, u'M'));
  for (size_t i = offsetof(PlugCmdInfo, szMenuName) + sizeof(info->szMenuName); i < rec.size(); ++i)
    EXPECT_EQ(rec[i], 0xAB) << "byte " << i;
  gf_GetCmdMgr()->Delete(info->pCmd);
  std::error_code ec;
  fs::remove_all(dir, ec);
}
