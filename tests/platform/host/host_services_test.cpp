/*
 * Exercises the services a host offers its plug-in: translated texts, configuration, paths, pens,
 * the entity list with its selection, undo and commands. Most are reached through gf_ functions
 * that return state shared by the whole process, while the host:: functions set that state up.
 * Files in the work folder take effect at SetWorkPath or ReloadSettings, so each test writes them
 * first. A test that changes shared state which others rely on, such as the current file name or
 * the undo switch, puts it back at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/native_file.h"
#include "seam/host.h"
#include "tests/fixtures/work_folder.h"

namespace {

class HostServices : public WorkFolderTest {};

TEST_F(HostServices, TextsComeFromTheConfiguredLanguageFile) {
  WriteBytes(Path("zorat.ini"), "[CONFIG]\r\nLANGUAGE=de\r\n");
  WriteBytes(Path("lang/de.lng"), "[STRING]\r\nIDS_MARK=Markieren\r\nIDS_EMPTY=\r\n");
  host::SetWorkPath(Folder());
  // The key is found whatever its case. A key with an empty value counts as having no text, so the
  // caller's default is used, and a null default gives an empty string.
  EXPECT_EQ(gf_Str(u"ids_mark", u"Mark"), u"Markieren");
  EXPECT_EQ(gf_Str(u"IDS_EMPTY", u"Default"), u"Default");
  EXPECT_EQ(gf_Str(u"IDS_OTHER", u"Other"), u"Other");
  EXPECT_EQ(gf_Str(u"IDS_OTHER", nullptr), u"");
  EXPECT_EQ(gf_Str(nullptr, u"No key"), u"No key");

  // A language name that is not a plain name never reaches another file.
  WriteBytes(Path("evil.lng"), "[STRING]\r\nIDS_MARK=Wrong file\r\n");
  // From the lang folder, "../evil" would lead to the evil.lng just written, and "Wrong file"
  // would come back. Getting the default also shows that the German texts loaded earlier are gone
  // after the reload.
  for (const char* language : {"../evil", "..\\evil", "/tmp/x", "de.lng", ""}) {
    WriteBytes(Path("zorat.ini"), std::string("[CONFIG]\r\nLANGUAGE=") + language + "\r\n");
    host::ReloadSettings();
    EXPECT_EQ(gf_Str(u"IDS_MARK", u"Mark"), u"Mark") << language;
  }
}

TEST_F(HostServices, TheShippedGermanTextsRead) {
  CQIniFile de(host::ProgramFolder() + u"lang/de.lng");
  ASSERT_TRUE(de.ReadFile());
  EXPECT_EQ(de.GetValue(u"STRING", u"BTNMARK"), u"Markieren (F2)");
  EXPECT_EQ(de.GetValue(u"STRING", u"DELETE"), u"L\u00F6s&chen");
  EXPECT_EQ(de.GetValue(u"STRING", u"TAVREL"), u"");  // the name keys keep their defaults
}

// Every text key the plug-in's code asks for by name has a German text, so a new message
// does not appear in English in a German installation.
TEST_F(HostServices, TheGermanFileHasEveryKeyThePlugInAsksFor) {
  CQIniFile de(host::ProgramFolder() + u"lang/de.lng");
  ASSERT_TRUE(de.ReadFile());
  // Finds only calls whose key is a literal right after the bracket; a key passed in a variable is
  // not seen. The raw string needs its "re" delimiter because the pattern itself contains a
  // bracket followed by a quote.
  const std::regex call(R"re(gf_Str\(u"([A-Za-z0-9_]+)")re");
  std::set<std::string> missing;
  size_t asked = 0;
  for (const char* folder : {"plugin", "model", "engine", "ui"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(TAVREL_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      // A named string, because the regex iterators point into it for the whole loop.
      const std::string source = text.str();
      for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
        const std::string key = (*it)[1];
        ++asked;
        if (key == "TAVREL" || key == "Tavrel") continue;  // the name keys keep their defaults
        // The pattern lets only ASCII letters, digits and underscores through, so widening the key
        // char by char is exact.
        if (de.GetValue(u"STRING", std::u16string(key.begin(), key.end())).empty()) missing.insert(key);
      }
    }
  }
  // Without this, a wrong folder or a pattern that matches nothing would let the test pass with no
  // key checked.
  EXPECT_GT(asked, 20u);
  EXPECT_TRUE(missing.empty()) << "no German text for " << ::testing::PrintToString(missing);
}

TEST_F(HostServices, ConfigurationDefaultsAndFile) {
  host::SetWorkPath(Folder());
  EXPECT_EQ(gf_GetCfg()->m_nMode, 0);
  EXPECT_EQ(gf_GetCfg()->m_bMarkMutex, 1);
  WriteBytes(Path("zorat.ini"), "[config]\r\nmode=3\r\nMarkMutex=0\r\n");
  host::ReloadSettings();
  EXPECT_EQ(gf_GetCfg()->m_nMode, 3);
  EXPECT_EQ(gf_GetCfg()->m_bMarkMutex, 0);
  // This file says nothing of MarkMutex, which goes from 0 back to 1: a reload starts from the
  // defaults, not from the values before it.
  WriteBytes(Path("zorat.ini"), "[CONFIG]\r\nMODE=2\r\n");
  host::ReloadSettings();
  EXPECT_EQ(gf_GetCfg()->m_nMode, 2);
  EXPECT_EQ(gf_GetCfg()->m_bMarkMutex, 1);
}

TEST_F(HostServices, PathsAndTheWorkPathArgument) {
  host::SetWorkPath(u"C:\\Zorat");
  // A path without a final separator gets a backslash, even one written with forward slashes as
  // below; a path that ends in either kind stays as it is.
  EXPECT_EQ(gf_GetWorkPath(), u"C:\\Zorat\\");
  host::SetWorkPath(u"/opt/zorat/");
  EXPECT_EQ(gf_GetWorkPath(), u"/opt/zorat/");

  char prog[] = "tavrel", a[] = "mark", wp[] = "--work-path=/srv/h\xC3\xA9", b[] = "job.tavrel";
  char* argv[] = {prog, a, wp, b, nullptr};
  // The option is taken out of argv: the later argument moves down, the count drops from 4 to 3
  // and the null moves to the new end. The bytes C3 A9 are UTF-8 for U+00E9, so the path is
  // decoded, not widened byte by byte.
  EXPECT_EQ(host::ParseWorkPathArg(4, argv), 3);
  EXPECT_EQ(std::string(argv[1]) + " " + argv[2], "mark job.tavrel");
  EXPECT_EQ(argv[3], nullptr);
  EXPECT_EQ(gf_GetWorkPath(), u"/srv/h\u00E9\\");

  gf_SetPlugPath(gf_GetWorkPath() + u"plug");
  EXPECT_EQ(gf_GetPlugPath(), u"/srv/h\u00E9\\plug\\");
  gf_SetPlugPath(u"D:\\plug\\");
  EXPECT_EQ(gf_GetPlugPath(), u"D:\\plug\\");

  // Holds only while no earlier test leaves a name behind, hence the reset in the last line.
  EXPECT_EQ(gf_GetCurFileName(), u"");
  host::SetCurFileName(u"part.zrd");
  EXPECT_EQ(gf_GetCurFileName(), u"part.zrd");
  host::SetCurFileName(u"");
}

TEST_F(HostServices, TheProgramFolderIsTheDefaultWorkPath) {
  const std::u16string folder = host::ProgramFolder();
  ASSERT_FALSE(folder.empty());
  // Callers append names such as "lang/de.lng" directly, so the separator must be there.
  EXPECT_TRUE(folder.back() == u'/' || folder.back() == u'\\');
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "fonts"));
}

TEST_F(HostServices, TwoHundredFiftySixPensOfTheirOwnColour) {
  CPenBox* box = gf_GetDataMgr()->GetPenBox();
  std::set<uint32_t> colours;
  for (int n = 0; n < CPenBox::PEN_COUNT; ++n) {
    ASSERT_NE(box->GetPen(n), nullptr);
    // The top byte stays zero, leaving 24 bits of colour. The set drops duplicates, so 256 entries
    // mean that no two pens share one.
    EXPECT_EQ(box->GetPen(n)->m_color & 0xFF000000u, 0u);
    colours.insert(box->GetPen(n)->m_color);
  }
  EXPECT_EQ(colours.size(), 256u);
  EXPECT_EQ(box->GetPen(-1), nullptr);
  EXPECT_EQ(box->GetPen(256), nullptr);
  EXPECT_EQ(std::u16string(box->GetPen(255)->m_szName), u"Pen 255");
}

// Flags set directly on an entity do not reach the manager's count, and a new child does not reach
// its parent's box, until the outermost EndPick. The inner EndPick therefore still sees one
// selected entity and an empty box; the outer one brings the count to 2 and the box to x1 = 3.
TEST_F(HostServices, DataManagerCountsTheSelectionAtTheOutermostEndPick) {
  CDataMgr doc;
  auto* a = new CEntGroup;
  auto* b = new CEntGroup;
  doc.AddEntity(a);
  doc.AddEntity(b);
  doc.AddEntity(nullptr);
  EXPECT_EQ(doc.GetFirstEntity(), a);
  EXPECT_EQ(a->GetNextSibling(), b);
  doc.SelectEntity(b, true);
  EXPECT_EQ(doc.GetSelectedCount(), 1);

  doc.BeginPick();
  doc.BeginPick();
  a->SetFlags(ENT_FLAG_SELECTED);  // changes inside the bracket
  (new CEntCurve2d(Pt2d(1, 2), Pt2d(3, 4)))->InsertToChildTail(a);
  doc.EndPick();
  EXPECT_EQ(doc.GetSelectedCount(), 1);
  EXPECT_TRUE(a->GetBox().bEmpty);
  doc.EndPick();
  EXPECT_EQ(doc.GetSelectedCount(), 2);
  EXPECT_EQ(a->GetBox().x1, 3);
  // Two nested brackets count as one pick, and the SelectEntity call before them adds none.
  EXPECT_EQ(doc.GetPickCount(), 1);
  doc.EndPick();  // unpaired: ignored
  EXPECT_EQ(doc.GetPickCount(), 1);

  doc.Clear();
  EXPECT_EQ(doc.GetFirstEntity(), nullptr);
  EXPECT_EQ(doc.GetSelectedCount(), 0);
}

// Of 150 steps 100 are kept. Destory empties the history but the object stays usable, and
// switching undo off makes gf_GetUndoMgr return null, so callers have to check; switching it on
// gives the same object back.
TEST_F(HostServices, UndoHistoryIsBoundedAndCleared) {
  CUndoMgr* undo = gf_GetUndoMgr();
  ASSERT_NE(undo, nullptr);
  for (int i = 0; i < 150; ++i) undo->AddStep(u"step");
  EXPECT_EQ(undo->GetStepCount(), 100);
  undo->Destory();
  EXPECT_EQ(undo->GetStepCount(), 0);
  host::SetUndoEnabled(false);
  EXPECT_EQ(gf_GetUndoMgr(), nullptr);
  host::SetUndoEnabled(true);
  EXPECT_EQ(gf_GetUndoMgr(), undo);
}

// A command that is over as soon as it starts: it notes the index, then calls StopBySelf while the
// manager's Start is still running. m_nStarted stays -1 if StartSubCmd is never reached.
class EndingCommand final : public CCommand {
public:
  explicit EndingCommand(CCmdMgr* mgr) : CCommand(u"&Sphere", mgr) {}
  void StartSubCmd(int32_t index, int32_t) override {
    m_nStarted = index;
    StopBySelf();
  }
  int m_nStarted = -1;
};

TEST_F(HostServices, CommandsRunThroughTheManagerAndEndThemselves) {
  CCmdMgr mgr;
  EndingCommand cmd(&mgr);
  EXPECT_EQ(std::u16string(cmd.GetSubCmdName(0)), u"&Sphere");
  EXPECT_EQ(cmd.GetSubCmdName(1), nullptr);
  EXPECT_EQ(mgr.GetSubCmdState(&cmd, 0), 1);
  EXPECT_EQ(mgr.GetSubCmdState(&cmd, 2), 0);
  EXPECT_EQ(mgr.GetSubCmdState(nullptr, 0), 0);
  mgr.Start(&cmd, 0);
  EXPECT_EQ(cmd.m_nStarted, 0);
  // The stop came from inside Start, so Start must not make the command current again after
  // StartSubCmd returns.
  EXPECT_EQ(mgr.GetCurCmd(), nullptr);
  EXPECT_EQ(mgr.GetStopCount(), 1);
  // Starting null neither fails nor counts as a stop.
  mgr.Start(nullptr, 0);
  EXPECT_EQ(mgr.GetStopCount(), 1);
  EXPECT_EQ(gf_GetCmdMgr(), gf_GetCmdMgr());
  // A null name reads back as an empty string, not as null.
  CCommand* plain = new CCommand(nullptr, nullptr);
  EXPECT_EQ(std::u16string(plain->GetName()), u"");
  mgr.Delete(plain);
}

}  // namespace
