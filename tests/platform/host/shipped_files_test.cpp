// Installing the host's shipped files into a work folder, and a later version of them over
// it, as a user who has changed some of them and added others would see it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/native_file.h"
#include "host/shipped_files.h"
#include "tests/fixtures/work_folder.h"
#include "toolkit/utf8.h"

namespace {
// The line of name's version holding bytes in its folder's ".versions".
std::string VersionLine(const std::string& name, const std::string& bytes) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(host::ShippedHash(bytes)));
  return std::string(hash) + " " + name + "\n";
}

class ShippedFiles : public WorkFolderTest {
protected:
  // Ships bytes as the program's name, listing it among the versions of its folder.
  void Ship(const std::string& name, const std::string& bytes) {
    WriteBytes(m_dir / "program" / name, bytes);
    const std::filesystem::path p(name);
    const std::filesystem::path list = m_dir / "program" / p.parent_path() / ".versions";
    WriteBytes(list, ReadBytes(list) + VersionLine(p.filename().string(), bytes));
  }
  std::string Install() {
    return host::InstallShippedFiles(Folder() + u"program/", Folder() + u"home/", {u"fonts", u"lang"});
  }
  std::string Home(const std::string& name) const { return ReadBytes(m_dir / "home" / name); }
};

TEST_F(ShippedFiles, ALaterVersionReplacesOnlyTheFilesTheUserLeftAsShipped) {
  Ship("fonts/a.vxt", "a1");
  Ship("fonts/b.vxt", "b1");
  Ship("lang/de.lng", "de1");
  ASSERT_EQ("", Install());
  EXPECT_EQ("a1", Home("fonts/a.vxt"));
  EXPECT_EQ("de1", Home("lang/de.lng"));
  EXPECT_FALSE(std::filesystem::exists(m_dir / "home/fonts/.versions"));

  WriteBytes(m_dir / "home/fonts/b.vxt", "b, the user's");
  WriteBytes(m_dir / "home/fonts/mine.vxt", "the user's own");
  std::filesystem::remove(m_dir / "home/lang/de.lng");
  Ship("fonts/a.vxt", "a2");
  Ship("fonts/b.vxt", "b2");
  Ship("fonts/c.vxt", "c2");
  ASSERT_EQ("", Install());
  EXPECT_EQ("a2", Home("fonts/a.vxt"));             // as shipped before: this version
  EXPECT_EQ("b, the user's", Home("fonts/b.vxt"));  // changed by the user: kept
  EXPECT_EQ("c2", Home("fonts/c.vxt"));             // new in this version
  EXPECT_EQ("de1", Home("lang/de.lng"));            // removed by the user: back
  EXPECT_EQ("the user's own", Home("fonts/mine.vxt"));

  // An earlier version the user put back counts as shipped again.
  WriteBytes(m_dir / "home/fonts/b.vxt", "b1");
  ASSERT_EQ("", Install());
  EXPECT_EQ("b2", Home("fonts/b.vxt"));
}

TEST_F(ShippedFiles, WhatIsInTheWayOfAFileIsNeverTouched) {
  Ship("fonts/a.vxt", "a1");
  std::filesystem::create_directories(m_dir / "home/fonts/a.vxt/inside");
  EXPECT_EQ("", Install());
  EXPECT_TRUE(std::filesystem::is_directory(m_dir / "home/fonts/a.vxt/inside"));

  WriteBytes(m_dir / "home/lang", "a file where the folder goes");
  Ship("lang/de.lng", "de1");
  EXPECT_NE("", Install());
  EXPECT_EQ("a file where the folder goes", Home("lang"));
}

// Without its version among the shipped ones, a file the host ships would be taken for the
// user's in every later version and never updated.
TEST_F(ShippedFiles, EveryFileTheHostShipsIsAmongItsFoldersVersions) {
  for (const char* folder : {"fonts", "lang"}) {
    const std::u16string dir = host::ProgramFolder() + tk::FromUtf8(folder) + u"/";
    const std::filesystem::path path(host::NativePath(dir));
    const std::string versions = ReadBytes(path / ".versions");
    for (const std::u16string& name : host::ListFiles(dir, u"")) {
      if (name[0] == u'.') continue;
      const std::string want = VersionLine(tk::ToUtf8(name), ReadBytes(path / host::NativePath(name)));
      EXPECT_NE(std::string::npos, versions.find(want))
          << "add the line \"" << want.substr(0, want.size() - 1) << "\" to platform/host/" << folder << "/.versions";
    }
  }
}
}  // namespace
