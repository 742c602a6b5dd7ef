#include "ui/pen_combo_box.h"

#include "seam/host_doc.h"
#include "toolkit/dc.h"
#include "toolkit/defs.h"
#include "toolkit/owner_draw.h"
#include "toolkit/sys_color.h"
#include "ui/decimal_text.h"

void CPenComboBox::DrawItem(DrawItemStruct* pItem) {
  if (pItem->CtlType != ODT_COMBOBOX || pItem->itemID == -1) return;
  const CMarkPen* pPen = gf_GetDataMgr()->GetPenBox()->GetPen(pItem->itemID);
  if (!pPen) return;

  CDC* pDC = pItem->pDC;
  const CRect& rc = pItem->rcItem;
  COLORREF crText = tk::GetSysColor(COLOR_WINDOWTEXT);
  const COLORREF crWindow = tk::GetSysColor(COLOR_WINDOW);
  // A disabled entry's number is greyed, its swatch keeps the pen's colour: the pen stays
  // readable while its control is off.
  const COLORREF crSwatch = pPen->m_color;
  if (pItem->itemState & ODS_DISABLED) crText = tk::GetSysColor(COLOR_INACTIVECAPTIONTEXT);

  pDC->FillSolidRect(rc, crWindow);

  int w = rc.bottom - rc.top - 2;
  if (w < 0) w = 1;
  CBrush brush(crSwatch);
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  pDC->Rectangle(CRect(rc.left + 2, rc.top + 2, rc.left + 2 + w, rc.bottom - 2));
  pDC->SelectObject(pOldBrush);

  CRect rcText = rc;
  rcText.left = rc.left + w + 4;
  COLORREF crBack = crWindow;
  // Highlighted: the entry that takes the focus, and the current entry of the open list.
  const bool bCurrent = (pItem->itemState & ODS_SELECTED) && !(pItem->itemState & ODS_COMBOBOXEDIT);
  if (((pItem->itemState & ODS_FOCUS) && (pItem->itemAction & ODA_FOCUS)) || bCurrent) {
    crBack = tk::GetSysColor(COLOR_HIGHLIGHT);
    crText = crBack ^ 0xFFFFFF;
  }
  pDC->FillSolidRect(rcText, crBack);

  rcText.left += 2;
  const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF crOldText = pDC->SetTextColor(crText);
  pDC->DrawText(DecimalText(pItem->itemID), &rcText, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  pDC->SetTextColor(crOldText);
  pDC->SetBkMode(nOldBkMode);
}

void CPenComboBox::MeasureItem(MeasureItemStruct*) {}
