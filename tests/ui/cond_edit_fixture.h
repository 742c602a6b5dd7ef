#pragma once
// The condition editor under test: a fresh work folder with a known font list, the
// plug-in's resources, and a script that acts as the user. The script verb "probe" runs
// the test's look at the open editor between two user actions.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "host/sim_host.h"
#include "model/grad_cond.h"
#include "seam/host_font.h"
#include "tests/fixtures/work_folder.h"
#include "toolkit/icon.h"
#include "toolkit/os_version.h"
#include "toolkit/resources.h"
#include "toolkit/script.h"
#include "toolkit/session.h"
#include "ui/cond_edit_dlg.h"
#include "ui/resources.h"

struct EditResult {
  intptr_t result = 0;
  GradCond cond;
  tk::ScriptResult script;
  bool bPreviewDestroyed = false;
};

class CondEditTest : public WorkFolderTest {
protected:
  void SetUp() override {
    WorkFolderTest::SetUp();
    UseAsWorkPath();
    // Listed: Arial, Romans, arial, Arial (the barcode font is left out).
    gf_GetFontMgr()->Clear();
    AddFont(u"Arial", FONT_ATTRIB_TRUETYPE);
    AddFont(u"Code128", FONT_ATTRIB_BARCODE);
    AddFont(u"Romans", FONT_ATTRIB_STROKE,
            (std::filesystem::path(TAVREL_SOURCE_DIR) / "platform/host/fonts/rowmans.vxt").u16string());
    AddFont(u"arial", FONT_ATTRIB_TRUETYPE);
    AddFont(u"Arial", FONT_ATTRIB_TRUETYPE);
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
      s_bRegistered = true;
      tk::RegisterScriptVerb("probe", [](const std::vector<std::string>&) -> std::string {
        auto* dlg = dynamic_cast<CCondEditDlg*>(tk::TopModal());
        if (!dlg) return "the editor is not on top";
        if (s_probe) s_probe(*dlg);
        return {};
      });
    }
  }
  void TearDown() override {
    s_probe = nullptr;
    tk::SetReportedOsPlatformId(0);
    gf_GetFontMgr()->Clear();
    WorkFolderTest::TearDown();
  }

  static void AddFont(const std::u16string& name, uint32_t attrib, const std::u16string& file = u"") {
    FontRecord record;
    record.m_strName = name;
    record.m_nAttrib = attrib;
    record.m_strFile = file;
    gf_GetFontMgr()->AddFont(record);
  }

  // Runs the editor on a copy of cond with script as the user; a failed script fails the
  // test with its transcript.
  EditResult Edit(const GradCond& cond, const std::string& script) {
    EditResult out;
    out.script = tk::RunScript(script, [&] {
      CResourceScope resources(TavrelResources());
      CCondEditDlg dlg;
      dlg.m_cond = cond;
      out.result = dlg.DoModal();
      out.cond = dlg.m_cond;
      out.bPreviewDestroyed = dlg.m_wndPreview.m_hWnd == nullptr;
    });
    EXPECT_TRUE(out.script.ok) << out.script.error << "\n" << out.script.transcript;
    return out;
  }

  static unsigned IconOn(CCondEditDlg& dlg, int id) {
    const IconResource* icon = static_cast<CButton*>(dlg.GetDlgItem(id))->GetIcon();
    return icon ? icon->id : 0;
  }

  static inline std::function<void(CCondEditDlg&)> s_probe;
};
