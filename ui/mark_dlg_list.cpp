// The condition list: one line per condition of m_condArray, in order. Every operation
// changes the array, then rebuilds the whole list from it.

#include <utility>

#include "ui/cond_edit_dlg.h"
#include "ui/decimal_text.h"
#include "ui/mark_dlg.h"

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
  m_listCond.ResetContent();
  for (int i = 0; i < m_condArray.GetSize(); ++i) m_listCond.AddString(CondListLine(m_condArray.ElementAt(i)));
}

void CMarkDlg::OnAddCond() {
  GradCond cond;
  if (!EditCond(cond)) return;
  m_condArray.Add(cond);
  RefreshCondList();
  m_listCond.SetCurSel(m_condArray.GetSize() - 1);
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
  RefreshCondList();
  m_listCond.SetCurSel(s);
}

void CMarkDlg::OnDeleteCond() {
  const int s = Selected(m_listCond, m_condArray);
  if (s < 0) return;  // nothing selected: nothing to delete
  m_condArray.RemoveAt(s);
  RefreshCondList();
  m_listCond.SetCurSel(m_condArray.GetSize() > 0 && s > 0 ? s - 1 : -1);
}

void CMarkDlg::OnMoveTop() {
  const int s = Selected(m_listCond, m_condArray);
  if (s <= 0) return;
  const GradCond cond = m_condArray.ElementAt(s);
  m_condArray.RemoveAt(s);
  m_condArray.InsertAt(0, cond);
  RefreshCondList();
  m_listCond.SetCurSel(0);
}

void CMarkDlg::OnMoveUp() {
  const int s = Selected(m_listCond, m_condArray);
  if (s <= 0) return;
  std::swap(m_condArray.ElementAt(s), m_condArray.ElementAt(s - 1));
  RefreshCondList();
  m_listCond.SetCurSel(s - 1);
}

void CMarkDlg::OnMoveDown() {
  const int s = Selected(m_listCond, m_condArray);
  if (s < 0 || s >= m_condArray.GetSize() - 1) return;
  std::swap(m_condArray.ElementAt(s), m_condArray.ElementAt(s + 1));
  RefreshCondList();
  m_listCond.SetCurSel(s + 1);
}

void CMarkDlg::OnMoveBottom() {
  const int s = Selected(m_listCond, m_condArray);
  if (s < 0) return;
  const GradCond cond = m_condArray.ElementAt(s);
  m_condArray.RemoveAt(s);
  m_condArray.Add(cond);
  RefreshCondList();
  m_listCond.SetCurSel(m_condArray.GetSize() - 1);
}
