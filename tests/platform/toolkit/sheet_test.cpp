// Property sheets: pages made when first opened, OK for the opened pages only, a page
// that refuses to be left.
#include <gtest/gtest.h>

#include "fixture.h"
#include "toolkit/ddx.h"
#include "toolkit/headless/raster.h"
#include "toolkit/property_sheet.h"
#include "toolkit/user_input.h"

namespace {
using namespace fixture;

// Writes its opening and closing into a log shared by the pages of a sheet, so a test can check
// both which pages were reached and in what order.
class Page : public CPropertyPage {
public:
  Page(unsigned id, std::vector<std::string>& log, const char* name) : CPropertyPage(id), m_log(log), m_name(name) {}
  int m_nValue = 1;
  bool m_bHasEdit = false;

protected:
  bool OnInitDialog() override {
    m_log.push_back(m_name + " init");
    return CPropertyPage::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* pDX) override {
    // Only page a turns the flag on, so page b never exchanges a field it doesn't have. m_nValue
    // is an int, so a text such as "x" fails the exchange.
    if (m_bHasEdit) DDX_Text(pDX, kEdit, m_nValue);
  }
  // Runs only after the page's fields have been accepted; a bad field leaves no "ok" in the log.
  void OnOK() override { m_log.push_back(m_name + " ok"); }
  void OnCancel() override { m_log.push_back(m_name + " cancel"); }

private:
  std::vector<std::string>& m_log;
  std::string m_name;
};

// The order of members matters: log comes first because the pages hold a reference to it, and the
// pages come before the sheet, which is given their addresses and is destroyed before them.
struct Sheet {
  std::vector<std::string> log;
  Page a{kPageAId, log, "a"};
  Page b{kPageBId, log, "b"};
  CPropertySheet sheet{u"Parameters"};
  Sheet() {
    a.m_bHasEdit = true;
    sheet.AddPage(&a);
    sheet.AddPage(&b);
  }
};

// Gives the driver one function for each turn, in order, then answers false once they are used up.
void Steps(Driver& d, std::vector<std::function<void(CWnd&)>> steps) {
  // The position is shared because a std::function may be copied; each copy then goes on from the
  // same step.
  auto at = std::make_shared<size_t>(0);
  d.step = [steps, at](CWnd& top) {
    if (*at >= steps.size()) return false;
    // The index moves on before the step runs, so a step that leads to another turn of the driver
    // gets the next function, not itself again.
    steps[(*at)++](top);
    return true;
  };
}

TEST(PropertySheet, OkReachesOnlyThePagesThatWereOpened) {
  Session s;
  Sheet sh;
  Steps(s.driver, {[&](CWnd& top) {
    EXPECT_EQ(top.GetWindowText(), u"Parameters");
    EXPECT_EQ(sh.sheet.GetTabText(0), u"First");  // a page's tab is its template's caption
    EXPECT_FALSE(sh.b.IsOpened());
    tk::user::Click(top, IDOK);
  }});
  EXPECT_EQ(sh.sheet.DoModal(), IDOK);
  // Page b was never opened, so it logs neither an init nor an ok.
  EXPECT_EQ(sh.log, (std::vector<std::string>{"a init", "a ok"}));
}

TEST(PropertySheet, TabsOpenPagesOnceAndCancelReachesThem) {
  Session s;
  Sheet sh;
  // Going to tab 1 creates page b. The next step goes back to tab 0, and the log still holds a
  // single "a init", as pages are kept once made.
  Steps(s.driver, {[](CWnd& top) { EXPECT_EQ(tk::user::Tab(top, 1), ""); },
                   [](CWnd& top) {
                     EXPECT_EQ(tk::user::Click(top, kCheck), "");  // a control of the active page
                     EXPECT_EQ(tk::user::Click(top, kEdit), "no control 1001");  // page a is hidden
                     EXPECT_EQ(tk::user::Tab(top, 0), "");
                     // Page numbers count from 0, so the two pages are 0 and 1, and 2 is the first
                     // number refused.
                     EXPECT_EQ(tk::user::Tab(top, 2), "the sheet has no page 2 (it has 2)");
                   },
                   [](CWnd& top) { tk::user::Key(top, VK_ESCAPE, false, false); }});
  EXPECT_EQ(sh.sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(sh.log, (std::vector<std::string>{"a init", "b init", "a cancel", "b cancel"}));
}

TEST(PropertySheet, PageWithABadFieldKeepsTheSheetOpen) {
  Session s;
  Sheet sh;
  int boxes = 0;
  // Answers the message that a refused field brings up, and counts it.
  s.driver.box = [&](const tk::MessageBoxInfo&) -> std::optional<int> {
    ++boxes;
    return IDOK;
  };
  Steps(s.driver, {[](CWnd& top) {
                     tk::user::Type(top, kEdit, u"x");
                     EXPECT_EQ(tk::user::Tab(top, 1), "the sheet kept page 0");
                     tk::user::Click(top, IDOK);
                   },
                   [](CWnd& top) {
                     tk::user::Type(top, kEdit, u"5");
                     tk::user::Click(top, IDOK);
                   }});
  EXPECT_EQ(sh.sheet.DoModal(), IDOK);
  // One box for the refused tab change and one for the refused OK, both over the text "x". The
  // later OK with "5" brings up none.
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(sh.a.m_nValue, 5);
  EXPECT_EQ(sh.log, (std::vector<std::string>{"a init", "a ok"}));
}

TEST(PropertySheet, CaptionAndTabTextsSetByCode) {
  Session s;
  Sheet sh;
  // Both texts are set before the sheet has a window and must still be there when it opens. Tab 0
  // isn't touched and keeps its template's caption, "First".
  sh.sheet.SetTitle(u"Axes");
  sh.sheet.SetTabText(1, u"Latitude");
  Steps(s.driver, {[](CWnd& top) {
    EXPECT_EQ(top.GetWindowText(), u"Axes");
    std::string dump = tk::user::Dump(top);
    EXPECT_NE(dump.find("tab 1 \"Latitude\""), std::string::npos) << dump;
    Raster shot = tk::headless::Snapshot(top);  // the tabs are in the picture
    // Looks through the texts recorded while the picture was drawn, so a tab that is in the dump
    // but not painted would fail.
    auto drawn = [&](const std::u16string& t) {
      return std::any_of(shot.texts.begin(), shot.texts.end(), [&](const TextRecord& r) { return r.text == t; });
    };
    EXPECT_TRUE(drawn(u"First"));
    EXPECT_TRUE(drawn(u"Latitude"));
    tk::user::Click(top, IDCANCEL);
  }});
  sh.sheet.DoModal();
}
}  // namespace
