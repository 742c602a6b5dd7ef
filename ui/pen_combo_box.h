#pragma once
// A drop-down list of the host's pens: each entry, whose index is its pen number, is
// painted as a swatch of the pen's colour followed by the number.

#include "toolkit/combo_box.h"

class CPenComboBox : public CComboBox {
public:
  void DrawItem(DrawItemStruct* pItem) override;
  // Entries keep the fixed height of the template.
  void MeasureItem(MeasureItemStruct* pItem) override;
};
