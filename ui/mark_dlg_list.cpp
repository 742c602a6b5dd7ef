// The condition list: one line per condition of m_condArray, in order. Loading a job
// rebuilds the whole list; an edit changes the array, then only the lines it moved. Either
// way the list's drawing is off while it changes, so it is drawn once, and it ends as a
// rebuild leaves it: scrolled to the top, then to the selection.

#include <algorithm>
#include <cstdint>
#include <utility>

#include "ui/cond_edit_dlg.h"
#include "ui/decimal_text.h"
#include "ui/mark_dlg.h"
#include "ui/no_redraw.h"

namespace {
// "(a,b)" with two decimals each.
std::u16string Pair(double a, double b) {
  std::u16string text(u"(");
  text += gf_GetFloatStr(a, 2);
  text += u',';
  text += gf_GetFloatStr(b, 2);
  text += u')';
  return text;
}

std::u16string Angles(const GradCond& cond) { return Pair(cond.m_dLongitude, cond.m_dLatitude) + u" "; }

// The selected line; -1 when there is none.
int Selected(const CListBox& list, const CGradCondArray& conds) {
  const int s = list.GetCurSel();
  return s < conds.GetSize() ? s : -1;
}

// About how much text a line holds, for making the list's room before a fill.
constexpr int kLineBytes = 40 * sizeof(char16_t);

// Line i shows element i again.
void ReplaceLine(CListBox& list, const CGradCondArray& conds, int i) {
  list.DeleteString(i);
  list.InsertString(i, CMarkDlg::CondListLine(conds.ElementAt(i)));
}

// Selects line s (-1: none) as it is selected after a rebuild of the list.
void SelectAsRebuilt(CListBox& list, int s) {
  list.SetTopIndex(0);
  list.SetCurSel(s);
}

// Runs the editor on cond; true (with cond edited) when it ended with OK.
bool EditCond(GradCond& cond) {
  CCondEditDlg editor;
  editor.m_cond = cond;
  if (editor.DoModal() != IDOK) return false;
  cond = editor.m_cond;
  return true;
}
}  // namespace

std::u16string CMarkDlg::CondListLine(const GradCond& cond) {
  switch (cond.m_nType) {
    case kCondLine:
      return Angles(cond) + u"Line:" + Pair(cond.m_ptBase.x, cond.m_ptBase.y) + u"," +
             Pair(cond.m_ptEnd.x, cond.m_ptEnd.y);
    case kCondText:
      return Angles(cond) + u"Text: " + std::u16string(GetCondText(cond.m_strText));
    case kCondVectorFile:
      return Angles(cond) + u"File: " + std::u16string(GetCondText(cond.m_strVectorFile));
    default:
      // A kind that builds nothing still takes its line, so that line i stays element i.
      return Angles(cond) + u"Kind " + DecimalText(cond.m_nType);
  }
}

void CMarkDlg::RefreshCondList() {
  const int n = m_condArray.GetSize();
  NoRedraw quiet(m_listCond);
  m_listCond.ResetContent();
  m_listCond.InitStorage(n, static_cast<unsigned>(std::min<int64_t>(int64_t{n} * kLineBytes, UINT32_MAX)));
  for (int i = 0; i < n; ++i) m_listCond.AddString(CondListLine(m_condArray.ElementAt(i)));
}

void CMarkDlg::OnAddCond() {
  GradCond cond;
  if (!EditCond(cond)) return;
  m_condArray.Add(cond);
  NoRedraw quiet(m_listCond);
  m_listCond.AddString(CondListLine(cond));
  SelectAsRebuilt(m_listCond, m_condArray.GetSize() - 1);
}

void CMarkDlg::OnEditCond() {
  const int s = Selected(m_listCond, m_condArray);
  if (s < 0) {
    OnAddCond();
    return;
  }
  GradCond cond = m_condArray.ElementAt(s);
  if (!EditCond(cond)) return;
  m_condArray.ElementAt(s) = cond;
  NoRedraw quiet(m_listCond);
  ReplaceLine(m_listCond, m_condArray, s);
  SelectAsRebuilt(m_listCond, s);
}

void CMarkDlg::OnDeleteCond() {
  const int s = Selected(m_listCond, m_condArray);
  if (s < 0) return;  // nothing selected: nothing to delete
  m_condArray.RemoveAt(s);
  NoRedraw quiet(m_listCond);
  m_listCond.DeleteString(s);
  SelectAsRebuilt(m_listCond, m_condArray.GetSize() > 0 && s > 0 ? s - 1 : -1);
}

void CMarkDlg::OnMoveTop() {
  const int s = Selected(m_listCond, m_condArray);
  if (s <= 0) return;
  const GradCond cond = m_condArray.ElementAt(s);
  m_condArray.RemoveAt(s);
  m_condArray.InsertAt(0, cond);
  NoRedraw quiet(m_listCond);
  m_listCond.DeleteString(s);
  m_listCond.InsertString(0, CondListLine(cond));
  SelectAsRebuilt(m_listCond, 0);
}

void CMarkDlg::OnMoveUp() {
  const int s = Selected(m_listCond, m_condArray);
  if (s <= 0) return;
  std::swap(m_condArray.ElementAt(s), m_condArray.ElementAt(s - 1));
  NoRedraw quiet(m_listCond);
  ReplaceLine(m_listCond, m_condArray, s - 1);
  ReplaceLine(m_listCond, m_condArray, s);
  SelectAsRebuilt(m_listCond, s - 1);
}

void CMarkDlg::OnMoveDown() {
  const int s = Selected(m_listCond, m_condArray);
  if (s < 0 || s >= m_condArray.GetSize() - 1) return;
  std::swap(m_condArray.ElementAt(s), m_condArray.ElementAt(s + 1));
  NoRedraw quiet(m_listCond);
  ReplaceLine(m_listCond, m_condArray, s);
  ReplaceLine(m_listCond, m_condArray, s + 1);
  SelectAsRebuilt(m_listCond, s + 1);
}

void CMarkDlg::OnMoveBottom() {
  const int s = Selected(m_listCond, m_condArray);
  if (s < 0) return;
  const GradCond cond = m_condArray.ElementAt(s);
  m_condArray.RemoveAt(s);
  m_condArray.Add(cond);
  NoRedraw quiet(m_listCond);
  m_listCond.DeleteString(s);
  m_listCond.AddString(CondListLine(cond));
  SelectAsRebuilt(m_listCond, m_condArray.GetSize() - 1);
}
