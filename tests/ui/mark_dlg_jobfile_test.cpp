// The Load, Save and Save-as buttons of the marking dialog and the job they load and save.
#include <gtest/gtest.h>

#include "model/job_file.h"
#include "model/settings_file.h"
#include "tests/ui/mark_dlg_fixture.h"

namespace {

class MarkDlgJobFile : public MarkDlgTest {
protected:
  std::u16string JobPath(const std::string& name) const { return (m_dir / name).u16string(); }

  // A job file of one text condition per text.
  void WriteJob(const std::u16string& path, const std::vector<std::u16string_view>& texts) {
    CGradCondArray job;
    for (std::u16string_view text : texts) {
      GradCond c;
      c.m_nType = kCondText;
      SetCondText(c.m_strText, text);
      job.Add(c);
    }
    // A fatal assertion leaves only this helper, so the calling test runs on even after a failed
    // write.
    ASSERT_TRUE(WriteJobFile(path, job));
  }
  std::vector<std::u16string> JobTexts(const std::u16string& path) {
    CGradCondArray job;
    // A failed read is reported but does not stop the helper; it returns the texts of whatever the
    // array then holds.
    EXPECT_TRUE(ReadJobFile(path, job));
    std::vector<std::u16string> texts;
    for (int i = 0; i < job.GetSize(); ++i) texts.emplace_back(GetCondText(job.ElementAt(i).m_strText));
    return texts;
  }
  // The job in the dialog gets one condition with text.
  void AddToJob(std::u16string_view text) {
    // The lambda copies the view, not its characters, so the text must live until Open() plays the
    // queue; string literals do. Only the array changes here: a test that looks at the list box
    // has to queue RefreshCondList() itself.
    Then([this, text] {
      GradCond c;
      c.m_nType = kCondText;
      SetCondText(c.m_strText, text);
      dlg->m_condArray.Add(c);
    });
  }
  // Loading and saving share filter, extension and flags, so bOpen alone tells the two kinds
  // apart. initial is the name the dialog starts with, empty when no job file is known.
  void ExpectJobDialog(const tk::FileDialogInfo& d, bool bOpen, const std::u16string& initial) {
    EXPECT_EQ(d.bOpen, bOpen);
    EXPECT_EQ(d.filter, u"tavrel files(*.tavrel)|*.tavrel||");
    EXPECT_EQ(d.defExt, u"tavrel");
    EXPECT_EQ(d.fileName, initial);
    EXPECT_EQ(d.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  }
};

struct LoadCase {
  const char* name;
  std::vector<std::u16string_view> texts;  // of the file's conditions
  // An empty job leaves nothing to select, which GetCurSel() reports as -1.
  int selected;                            // the list line selected after loading
};

class MarkDlgLoad : public MarkDlgJobFile, public testing::WithParamInterface<LoadCase> {};

TEST_P(MarkDlgLoad, ReplacesTheJobSelectsTheFirstLineAndShowsThePath) {
  const LoadCase& k = GetParam();
  std::u16string path = JobPath("job.tavrel");
  WriteJob(path, k.texts);
  // The old condition makes replacing visible: if loading appended, TwoConditions would end with 3
  // entries and EmptyJob with 1.
  AddToJob(u"old");
  Then([&] { dlg->RefreshCondList(); });
  user.fileAnswers.push_back(path);
  Click(IDC_LOAD);
  Then([&] {
    // The size is asserted first because ElementAt(0) below relies on it; a failure leaves just
    // this lambda and the rest of the queue still runs.
    ASSERT_EQ(dlg->m_condArray.GetSize(), static_cast<int>(k.texts.size()));
    if (!k.texts.empty()) {
      EXPECT_EQ(GetCondText(dlg->m_condArray.ElementAt(0).m_strText), k.texts[0]);
    }
    EXPECT_EQ(dlg->m_listCond.GetCount(), static_cast<int>(k.texts.size()));
    EXPECT_EQ(dlg->m_listCond.GetCurSel(), k.selected);
    EXPECT_EQ(dlg->m_strJobFile, path);
    EXPECT_EQ(dlg->GetWindowText(), path);
  });
  Open();
  ASSERT_EQ(user.fileDialogs.size(), 1u);
  // No home.par was written, so the Load dialog starts without a file name.
  ExpectJobDialog(user.fileDialogs[0], true, u"");
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkDlgLoad,
                         testing::Values(LoadCase{"TwoConditions", {u"first", u"second"}, 0},
                                         LoadCase{"EmptyJob", {}, -1}),
                         [](const testing::TestParamInfo<LoadCase>& i) { return i.param.name; });

struct RefusedCase {
  const char* name;
  const char* file;   // the file chosen in the Load dialog
  const char* bytes;  // its content; nullptr: no such file
};

class MarkDlgRefusedLoad : public MarkDlgJobFile, public testing::WithParamInterface<RefusedCase> {};

// A refused file changes nothing: not the job, the title, the job file nor home.par's last
// job; Save then writes the job back to its own file and leaves the refused one alone.
TEST_P(MarkDlgRefusedLoad, KeepsTheJobItsFileAndTitle) {
  const RefusedCase& k = GetParam();
  const std::u16string known = JobPath("known.tavrel"), refused = JobPath(k.file);
  WriteJob(known, {u"known"});
  if (k.bytes) WriteBytes(std::filesystem::path(refused), k.bytes);
  // Naming the known file as last job makes the dialog open with it already loaded, title
  // included.
  ASSERT_TRUE(WritePlugSettings(SettingsPath(), known, 0));
  // The extra condition exists only in memory, so a job of 2 proves that the refused load neither
  // emptied the array nor read the known file again.
  AddToJob(u"added");
  Then([&] { dlg->RefreshCondList(); });
  user.fileAnswers.push_back(refused);
  Click(IDC_LOAD);
  Then([&] {
    ASSERT_EQ(dlg->m_condArray.GetSize(), 2);
    EXPECT_EQ(dlg->m_listCond.GetCount(), 2);
    EXPECT_EQ(dlg->m_strJobFile, known);
    EXPECT_EQ(dlg->GetWindowText(), known);
  });
  // No second file answer is queued and only one file dialog is expected below, so this Save has
  // to write straight to the known file.
  Click(IDC_SAVE);
  Open();
  EXPECT_TRUE(user.boxes.empty());
  ASSERT_EQ(user.fileDialogs.size(), 1u);
  EXPECT_EQ(JobTexts(known), (std::vector<std::u16string>{u"known", u"added"}));
  EXPECT_EQ(ReadPlugSettings(SettingsPath(), u"").m_strJobFile, known);
  if (k.bytes) {
    EXPECT_EQ(ReadBytes(std::filesystem::path(refused)), k.bytes);
  }
}

// The last case announces 99999 conditions but holds a single section; the whole file is to be
// refused rather than loaded as one condition.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkDlgRefusedLoad,
    testing::Values(RefusedCase{"Missing", "gone.tavrel", nullptr},
                    RefusedCase{"Drawing", "compass.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n"},
                    RefusedCase{"TooManyConditions", "many.tavrel", "[CONDINFO]\nCONDNUM=99999\n[COND0]\nTYPE=1\n"}),
    [](const testing::TestParamInfo<RefusedCase>& i) { return i.param.name; });

// A last job that is gone or is no job file still titles the dialog, and Save cannot
// write over it: it goes through Save-as, cancelled here.
class MarkDlgLastJobUnread : public MarkDlgJobFile, public testing::WithParamInterface<const char*> {};

TEST_P(MarkDlgLastJobUnread, StaysTheLastJobAndTheTitle) {
  // Null bytes mean that the file is never created, so home.par names a path that does not exist.
  const char* bytes = GetParam();
  const std::u16string path = JobPath(bytes ? "drawing.dxf" : "gone.tavrel");
  if (bytes) WriteBytes(std::filesystem::path(path), bytes);
  ASSERT_TRUE(WritePlugSettings(SettingsPath(), path, 0));
  Then([&] { EXPECT_EQ(dlg->GetWindowText(), path); });
  AddToJob(u"new");
  // With no file answer queued, the Save-as dialog this leads to is cancelled.
  Click(IDC_SAVE);
  Then([&] {
    EXPECT_EQ(dlg->GetWindowText(), path);
    EXPECT_EQ(dlg->m_strJobFile, path);
  });
  Open();
  ASSERT_EQ(user.fileDialogs.size(), 1u);
  EXPECT_FALSE(user.fileDialogs[0].bOpen);
  // The unreadable file must keep its bytes, and a missing one must not come into being.
  if (bytes) EXPECT_EQ(ReadBytes(std::filesystem::path(path)), bytes);
  else EXPECT_FALSE(Exists(path));
  EXPECT_EQ(ReadPlugSettings(SettingsPath(), u"").m_strJobFile, path);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkDlgLastJobUnread, testing::Values("  0\nEOF\n", nullptr),
                         [](const testing::TestParamInfo<const char*>& i) {
                           return std::string(i.param ? "NoJobFile" : "Gone");
                         });

TEST_F(MarkDlgJobFile, CancelledDialogsChangeNothing) {
  std::u16string path = JobPath("job.tavrel");
  WriteJob(path, {u"on disk"});
  // The title is set to something other than the path, so that any rewriting of it would show.
  Then([&] {
    dlg->m_strJobFile = path;
    dlg->SetWindowText(u"title");
  });
  AddToJob(u"in memory");
  Click(IDC_LOAD);     // no answer: Cancel
  Click(IDC_SAVE_AS);  // Cancel
  Then([&] {
    EXPECT_EQ(dlg->m_condArray.GetSize(), 1);
    EXPECT_EQ(dlg->m_strJobFile, path);
    EXPECT_EQ(dlg->GetWindowText(), u"title");
  });
  Open();
  ASSERT_EQ(user.fileDialogs.size(), 2u);
  ExpectJobDialog(user.fileDialogs[0], true, path);
  ExpectJobDialog(user.fileDialogs[1], false, path);
  // Memory holds a different text than the disk, so a stray write would be seen here.
  EXPECT_EQ(JobTexts(path), std::vector<std::u16string>{u"on disk"});
}

TEST_F(MarkDlgJobFile, SaveWritesTheKnownFileInPlaceWithoutADialog) {
  std::u16string path = JobPath("job.tavrel");
  WriteJob(path, {u"old"});
  Then([&] {
    dlg->m_strJobFile = path;
    dlg->SetWindowText(u"title");
  });
  AddToJob(u"new");
  Click(IDC_SAVE);
  // Saving in place leaves even a title that differs from the path alone.
  Then([&] { EXPECT_EQ(dlg->GetWindowText(), u"title"); });
  Open();
  EXPECT_TRUE(user.fileDialogs.empty());
  EXPECT_EQ(JobTexts(path), std::vector<std::u16string>{u"new"});
}

struct SaveAsCase {
  const char* name;
  bool bKnownFile;  // m_strJobFile names a file, which is no longer on disk
};

class MarkDlgSaveFallsBack : public MarkDlgJobFile, public testing::WithParamInterface<SaveAsCase> {};

TEST_P(MarkDlgSaveFallsBack, ToSaveAsWhenThereIsNoFileToWrite) {
  const SaveAsCase& k = GetParam();
  std::u16string known = JobPath("deleted.tavrel"), chosen = JobPath("chosen.tavrel");
  Then([&] {
    // This file is never created, so the dialog knows a name but Save finds nothing on disk to
    // overwrite.
    if (k.bKnownFile) dlg->m_strJobFile = known;
  });
  AddToJob(u"saved");
  user.fileAnswers.push_back(chosen);
  Key('S', true);  // Ctrl+S is the Save button
  Then([&] {
    EXPECT_EQ(dlg->m_strJobFile, chosen);
    EXPECT_EQ(dlg->GetWindowText(), chosen);
  });
  Open();
  ASSERT_EQ(user.fileDialogs.size(), 1u);
  // The name of the vanished file is still offered as the starting point.
  ExpectJobDialog(user.fileDialogs[0], false, k.bKnownFile ? known : u"");
  EXPECT_EQ(JobTexts(chosen), std::vector<std::u16string>{u"saved"});
  EXPECT_FALSE(Exists(known));
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkDlgSaveFallsBack,
                         testing::Values(SaveAsCase{"NoJobFile", false},
                                         SaveAsCase{"DeletedJobFile", true}),
                         [](const testing::TestParamInfo<SaveAsCase>& i) { return i.param.name; });

struct FailedSaveCase {
  const char* name;
  int button;  // Save writes the known file in place, Save-as the chosen one
};

class MarkDlgFailedSave : public MarkDlgJobFile, public testing::WithParamInterface<FailedSaveCase> {};

// On a full disk the old file stays whole, the user is told which file was not saved, and
// the job file, the title and home.par's last job stay what they were.
TEST_P(MarkDlgFailedSave, IsShownAndChangesNothing) {
  const std::u16string known = JobPath("known.tavrel"), chosen = JobPath("chosen.tavrel");
  WriteJob(known, {u"on disk"});
  ASSERT_TRUE(WritePlugSettings(SettingsPath(), known, 0));
  AddToJob(u"added");
  // Only the Save-as case uses this answer; for Save it stays in the queue unused.
  user.fileAnswers.push_back(chosen);
  // Queued rather than called directly, so that the setup writes above succeed and the failure
  // starts right before the click.
  Then([] { host::FailWritesAfter(0); });
  Click(GetParam().button);
  Then([&] {
    // Writing is restored before the dialog closes, and because the switch belongs to the host and
    // not to the dialog, it would otherwise outlast this test.
    host::FailWritesAfter(-1);
    EXPECT_EQ(dlg->m_strJobFile, known);
    EXPECT_EQ(dlg->GetWindowText(), known);
  });
  Open();
  const std::u16string target = GetParam().button == IDC_SAVE ? known : chosen;
  ASSERT_EQ(user.boxes.size(), 1u);
  EXPECT_EQ(user.boxes[0].text, u"Can not save the graduation to " + target + u"! The file was not changed.");
  EXPECT_EQ(user.boxes[0].type, static_cast<unsigned>(MB_OK | MB_ICONSTOP));
  EXPECT_EQ(JobTexts(known), std::vector<std::u16string>{u"on disk"});
  // Holds for both buttons: Save never touches the chosen path, and a failed Save-as leaves no
  // partial file there.
  EXPECT_FALSE(Exists(chosen));
  EXPECT_EQ(ReadPlugSettings(SettingsPath(), u"").m_strJobFile, known);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkDlgFailedSave,
                         testing::Values(FailedSaveCase{"Save", IDC_SAVE}, FailedSaveCase{"SaveAs", IDC_SAVE_AS}),
                         [](const testing::TestParamInfo<FailedSaveCase>& i) { return i.param.name; });

TEST_F(MarkDlgJobFile, OpeningReloadsTheLastJobFile) {
  // The accented letter in the path has to survive home.par, and the line break in the first text
  // has to survive the job file.
  std::u16string path = JobPath("last \u00e9.tavrel");
  WriteJob(path, {u"A\nB", u"C"});
  ASSERT_TRUE(WritePlugSettings(SettingsPath(), path, 0));
  // This look is the first queued step, so it sees the job as opening left it, before any user
  // action.
  Then([&] {
    ASSERT_EQ(dlg->m_condArray.GetSize(), 2);
    EXPECT_EQ(GetCondText(dlg->m_condArray.ElementAt(0).m_strText), u"A\nB");
    EXPECT_EQ(dlg->m_listCond.GetCurSel(), 0);
    EXPECT_EQ(dlg->GetWindowText(), path);
  });
  Open();
}

}  // namespace
