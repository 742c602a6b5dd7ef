// The plug-in's font lookups as a build against the host's libraries runs them: through the
// adapter, in the host vendor's ABI, into the stand-in DataMgr.dll and on to the simulated
// host's own font manager, whose fonts the test registers on the host's side.
#include <gtest/gtest.h>

#include "seam/host_font.h"

namespace {

TEST(VendorFont, NamesAndIdsCrossBothWays) {
  CFontMgr* fonts = gf_GetFontMgr();
  ASSERT_NE(fonts, nullptr);
  const int before = fonts->GetFontNumber();
  const int roman = fonts->AddFont({u"Vendor Test Roman", FONT_ATTRIB_STROKE, u"romans.vxt", 0});
  const int greek = fonts->AddFont({u"\u0393\u03c1\u03b5\u03b5\u03ba", FONT_ATTRIB_STROKE, u"greek.vxt", 0});

  EXPECT_EQ(fonts->GetFontNumber(), before + 2);
  EXPECT_EQ(fonts->GetFontID(u"vendor TEST roman"), roman);
  EXPECT_EQ(fonts->GetFontID(u"\u0393\u03c1\u03b5\u03b5\u03ba"), greek);
  EXPECT_EQ(fonts->GetFontID(u"Vendor Test"), -1);
  EXPECT_EQ(fonts->GetFontID(std::u16string_view(u"Vendor Test Roman\0X", 19)), -1);
  // Each name is the plug-in's copy: the host's text lasts only until its next call.
  const std::u16string first = fonts->GetFontName(roman);
  const std::u16string second = fonts->GetFontName(greek);
  EXPECT_EQ(first, u"Vendor Test Roman");
  EXPECT_EQ(second, u"\u0393\u03c1\u03b5\u03b5\u03ba");
  EXPECT_EQ(fonts->GetFontName(-1), u"");
  EXPECT_EQ(fonts->GetFontName(before + 2), u"");
}

// The record's texts come through the host's string class; the plug-in's copy outlives the
// host's next call.
TEST(VendorFont, RecordsCrossInTheHostsLayout) {
  CFontMgr* fonts = gf_GetFontMgr();
  const int sans = fonts->AddFont({u"Vendor Sans \u00e9", FONT_ATTRIB_TRUETYPE, u"fonts\\sans.ttf", 1});
  const int bar = fonts->AddFont({u"Vendor Bars", FONT_ATTRIB_BARCODE, u"", 0});
  const FontRecord* a = fonts->GetFontRecord(sans);
  const FontRecord* b = fonts->GetFontRecord(bar);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->m_strName, u"Vendor Sans \u00e9");
  EXPECT_EQ(a->m_nAttrib, uint32_t{FONT_ATTRIB_TRUETYPE});
  EXPECT_EQ(a->m_strFile, u"fonts\\sans.ttf");
  EXPECT_EQ(a->m_nCharSet, 1);
  EXPECT_EQ(b->m_strName, u"Vendor Bars");
  EXPECT_EQ(b->m_nAttrib, uint32_t{FONT_ATTRIB_BARCODE});
  EXPECT_EQ(b->m_strFile, u"");
  EXPECT_EQ(fonts->GetFontRecord(-1), nullptr);
  EXPECT_EQ(fonts->GetFontRecord(fonts->GetFontNumber()), nullptr);
}

}  // namespace
