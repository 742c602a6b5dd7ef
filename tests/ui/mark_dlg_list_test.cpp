// The condition list: its line formats and every operation, with the editor answered by
// the user.

#include "tests/ui/mark_dlg_fixture.h"

#include <vector>

#include "toolkit/headless/window.h"
#include "ui/cond_edit_dlg.h"

namespace {
GradCond Cond(int type, double lon, double lat) {
  GradCond c;
  c.m_nType = type;
  c.m_dLongitude = lon;
  c.m_dLatitude = lat;
  return c;
}
}  // namespace

TEST(MarkDlgListLine, FormatsEachKindWithTwoDecimals) {
  GradCond line = Cond(kCondLine, 12.346, -1);
  line.m_ptBase = {1, 2};
  line.m_ptEnd = {3.5, -4.004};
  GradCond text = Cond(kCondText, 0, 90);
  SetCondText(text.m_strText, u"A\nB");
  GradCond file = Cond(kCondVectorFile, -180, 0.005);
  SetCondText(file.m_strVectorFile, u"C:\\art\\logo.plt");

  const std::pair<GradCond, const char16_t*> cases[] = {
      {line, u"(12.35,-1.00) Line:(1.00,2.00),(3.50,-4.00)"},
      {text, u"(0.00,90.00) Text: A\nB"},
      {file, u"(-180.00,0.01) File: C:\\art\\logo.plt"},
  };
  for (const auto& [cond, expected] : cases) EXPECT_EQ(expected, CMarkDlg::CondListLine(cond));
}

TEST_F(MarkDlgTest, AConditionOfAnUnknownKindStillHasItsOwnLine) {
  Then([&] {
    dlg->m_condArray.Add(Cond(kCondLine, 1, 0));
    dlg->m_condArray.Add(Cond(3, 2, 0));
    dlg->m_condArray.Add(Cond(kCondText, 3, 0));
    dlg->RefreshCondList();
    ASSERT_EQ(3, dlg->m_listCond.GetCount());
    EXPECT_EQ(CMarkDlg::CondListLine(dlg->m_condArray.ElementAt(2)), dlg->m_listCond.GetText(2));
    EXPECT_EQ(u"(2.00,0.00) Kind 3", dlg->m_listCond.GetText(1));
    EXPECT_EQ(-1, dlg->m_listCond.GetCurSel());
  });
  Open();
}

// Each case starts from n conditions whose longitudes are 0, 1, ..., n - 1 with line sel
// selected (-1: none), runs one operation, and ends with the longitudes in list order and
// the selection. An editor that ends with OK gives longitude 7.
namespace {
enum class Editor { None, Ok, Cancel };
struct ListCase {
  const char* name;
  int n;
  int sel;
  int id;  // the button clicked; IDC_COND_LIST: a double-click
  Editor editor;
  std::vector<double> order;
  int selAfter;
};

const ListCase kListCases[] = {
    {"delete line 0 of 3", 3, 0, IDC_DELETE, Editor::None, {1, 2}, -1},
    {"delete line 1 of 3", 3, 1, IDC_DELETE, Editor::None, {0, 2}, 0},
    {"delete line 2 of 3", 3, 2, IDC_DELETE, Editor::None, {0, 1}, 1},
    {"delete the only line", 1, 0, IDC_DELETE, Editor::None, {}, -1},
    {"delete without selection", 3, -1, IDC_DELETE, Editor::None, {0, 1, 2}, -1},
    {"top on line 0", 3, 0, IDC_MOVE_TOP, Editor::None, {0, 1, 2}, 0},
    {"top on line 2", 3, 2, IDC_MOVE_TOP, Editor::None, {2, 0, 1}, 0},
    {"top without selection", 3, -1, IDC_MOVE_TOP, Editor::None, {0, 1, 2}, -1},
    {"up on line 0", 3, 0, IDC_MOVE_UP, Editor::None, {0, 1, 2}, 0},
    {"up on line 2", 3, 2, IDC_MOVE_UP, Editor::None, {0, 2, 1}, 1},
    {"up without selection", 3, -1, IDC_MOVE_UP, Editor::None, {0, 1, 2}, -1},
    {"down on the last line", 3, 2, IDC_MOVE_DOWN, Editor::None, {0, 1, 2}, 2},
    {"down on line 0", 3, 0, IDC_MOVE_DOWN, Editor::None, {1, 0, 2}, 1},
    {"down without selection", 3, -1, IDC_MOVE_DOWN, Editor::None, {0, 1, 2}, -1},
    {"bottom on line 0", 3, 0, IDC_MOVE_BOTTOM, Editor::None, {1, 2, 0}, 2},
    {"bottom on the last line", 3, 2, IDC_MOVE_BOTTOM, Editor::None, {0, 1, 2}, 2},
    {"bottom without selection", 3, -1, IDC_MOVE_BOTTOM, Editor::None, {0, 1, 2}, -1},
    {"add with line 0 selected", 3, 0, IDC_ADD, Editor::Ok, {0, 1, 2, 7}, 3},
    {"add to an empty list", 0, -1, IDC_ADD, Editor::Ok, {7}, 0},
    {"add cancelled", 3, 1, IDC_ADD, Editor::Cancel, {0, 1, 2}, 1},
    {"edit line 1", 3, 1, IDC_COND_LIST, Editor::Ok, {0, 7, 2}, 1},
    {"edit cancelled", 3, 1, IDC_COND_LIST, Editor::Cancel, {0, 1, 2}, 1},
};
}  // namespace

TEST_F(MarkDlgTest, ListOperations) {
  for (const ListCase& c : kListCases) {
    Then([&] {
      dlg->m_condArray.RemoveAll();
      for (int i = 0; i < c.n; ++i) dlg->m_condArray.Add(Cond(kCondLine, i, 0));
      dlg->RefreshCondList();
      dlg->m_listCond.SetCurSel(c.sel);
    });
    if (c.id == IDC_COND_LIST)
      Do([](CWnd& top) { return tk::user::DoubleClick(top, IDC_COND_LIST); });
    else
      Click(c.id);
    if (c.editor == Editor::Ok) {
      Then([&] {
        // Add starts from the defaults, Edit from a copy of the selected condition.
        auto* editor = dynamic_cast<CCondEditDlg*>(tk::TopModal());
        ASSERT_NE(nullptr, editor) << c.name;
        EXPECT_EQ(c.id == IDC_ADD ? 0.0 : c.sel, editor->m_cond.m_dLongitude) << c.name;
      });
      Type(IDC_CE_LONGITUDE, u"7");
      Click(IDOK);
    } else if (c.editor == Editor::Cancel) {
      Key(VK_ESCAPE);
    }
    Then([&] {
      SCOPED_TRACE(c.name);
      std::vector<double> order;
      for (int i = 0; i < dlg->m_condArray.GetSize(); ++i) order.push_back(dlg->m_condArray.ElementAt(i).m_dLongitude);
      EXPECT_EQ(c.order, order);
      EXPECT_EQ(c.selAfter, dlg->m_listCond.GetCurSel());
      ASSERT_EQ(dlg->m_condArray.GetSize(), dlg->m_listCond.GetCount());
      for (int i = 0; i < dlg->m_listCond.GetCount(); ++i)
        EXPECT_EQ(CMarkDlg::CondListLine(dlg->m_condArray.ElementAt(i)), dlg->m_listCond.GetText(i));
      EXPECT_TRUE(dlg->m_listCond.m_hWnd->redraw);  // filled with drawing off, then drawn again
    });
  }
  Open();
}

TEST_F(MarkDlgTest, EditWithoutSelectionAddsANewCondition) {
  Then([&] {
    dlg->m_condArray.Add(Cond(kCondLine, 1, 0));
    dlg->RefreshCondList();
    dlg->OnEditCond();  // no line selected: opens the editor for a new condition
    EXPECT_EQ(2, dlg->m_condArray.GetSize());
    EXPECT_EQ(7.0, dlg->m_condArray.ElementAt(1).m_dLongitude);
    EXPECT_EQ(0.0, dlg->m_condArray.ElementAt(1).m_dLatitude);
    EXPECT_EQ(1, dlg->m_listCond.GetCurSel());
  });
  Type(IDC_CE_LONGITUDE, u"7");
  Click(IDOK);
  Open();
}

// An edit changes only the lines it moves, yet leaves the list as a rebuild would: the same
// lines, the same selection, scrolled the same way, wherever the user had scrolled to.
TEST_F(MarkDlgTest, AnEditLeavesTheListAsARebuildWould) {
  const std::pair<int, int> kEdits[] = {{IDC_MOVE_UP, 30},  {IDC_MOVE_DOWN, 30}, {IDC_MOVE_TOP, 30},
                                        {IDC_MOVE_BOTTOM, 5}, {IDC_DELETE, 30},   {IDC_DELETE, 39}};
  for (const auto& [id, sel] : kEdits) {
    Then([&, sel = sel] {
      dlg->m_condArray.RemoveAll();
      for (int i = 0; i < 40; ++i) dlg->m_condArray.Add(Cond(kCondLine, i, 0));
      dlg->RefreshCondList();
      dlg->m_listCond.SetCurSel(sel);
      dlg->m_listCond.SetTopIndex(12);
    });
    Click(id);
    Then([&, id = id, sel = sel] {
      SCOPED_TRACE(testing::Message() << "button " << id << " on line " << sel);
      CListBox& list = dlg->m_listCond;
      std::vector<std::u16string> lines;
      for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetText(i));
      const int top = list.GetTopIndex(), cur = list.GetCurSel();
      dlg->RefreshCondList();
      list.SetCurSel(cur);
      std::vector<std::u16string> rebuilt;
      for (int i = 0; i < list.GetCount(); ++i) rebuilt.push_back(list.GetText(i));
      EXPECT_EQ(rebuilt, lines);
      EXPECT_EQ(list.GetTopIndex(), top);
    });
  }
  Open();
}

// The editor of Add and Edit is made in the handler and gone when it returns, whether it
// ended with OK or Cancel: only the marking dialog's window is left.
TEST_F(MarkDlgTest, TheEditorGoesWithItsHandler) {
  auto onlyTheMarkingDialog = [&] {
    const auto& tops = tk::headless::TopLevelWindows();
    ASSERT_EQ(1u, tops.size());
    EXPECT_EQ(dlg->m_hWnd, tops[0].get());
  };
  Then(onlyTheMarkingDialog);
  Click(IDC_ADD);
  Click(IDOK);
  Then(onlyTheMarkingDialog);
  Then([&] { dlg->m_listCond.SetCurSel(0); });
  Do([](CWnd& top) { return tk::user::DoubleClick(top, IDC_COND_LIST); });
  Click(IDCANCEL);
  Then([&] {
    onlyTheMarkingDialog();
    EXPECT_EQ(1, dlg->m_condArray.GetSize());
  });
  Open();
}
