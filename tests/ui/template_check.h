#pragma once
// A dialog template held against its control table, and icon resources held against one
// another.

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <span>
#include <string>

#include "toolkit/dialog_template.h"
#include "toolkit/icon.h"
#include "toolkit/resources.h"

// One control of the table. A row with y < 0 fixes the control's column only.
struct TemplateRow {
  int id;
  CtlKind kind;
  uint32_t styles;
  const char16_t* text;
  int x, y, cx, cy;
};

inline std::u16string TemplateText(const char16_t* s) { return s ? s : u""; }

// The template's controls are the rows, in order; of the styles only those in fixed count.
inline void ExpectControls(const DialogTemplate& t, std::span<const TemplateRow> rows, uint32_t fixed) {
  ASSERT_EQ(rows.size(), t.controls.size());
  for (size_t i = 0; i < t.controls.size(); ++i) {
    const ControlTemplate& c = t.controls[i];
    const TemplateRow& r = rows[i];
    SCOPED_TRACE("control " + std::to_string(r.id) + " at " + std::to_string(i));
    EXPECT_EQ(r.id, c.id);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.styles, c.styles & fixed);
    EXPECT_EQ(TemplateText(r.text), TemplateText(c.text));
    if (r.y < 0)
      EXPECT_EQ(r.x, c.x());
    else
      EXPECT_EQ(CRect(r.x, r.y, r.cx, r.cy), c.rect);
  }
}

// Each icon is among the current resources and valid, and no two show the same picture.
inline void ExpectDistinctIcons(std::initializer_list<unsigned> ids) {
  std::set<std::string> pictures;
  for (unsigned id : ids) {
    const IconResource* icon = FindIconResource(id);
    ASSERT_NE(nullptr, icon) << id;
    EXPECT_TRUE(tk::IsValidIcon(*icon)) << id;
    std::string rows;
    for (const char* row : icon->rows) rows += row;
    pictures.insert(rows);
  }
  EXPECT_EQ(ids.size(), pictures.size());
}
