// Job files in the forms other Windows programs write: 8-bit text with CRLF and comments,
// "%f" numbers, keys in other letter case, blanks around "=", UTF-8 and UTF-16 text.
#include "model/job_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/model/cond_compare.h"
#include "tests/model/model_test_files.h"

namespace {

GradCond With(const std::function<void(GradCond&)>& set) {
  GradCond c = MissingCond();
  set(c);
  return c;
}

struct LegacyCase {
  const char* name;
  const char* file;
  std::vector<GradCond> conds;
};

class LegacyJobFile : public testing::TestWithParam<LegacyCase> {};

TEST_P(LegacyJobFile, ReadsEveryCondition) {
  const LegacyCase& k = GetParam();
  CGradCondArray job;
  ASSERT_TRUE(ReadJobFile(FixturePath(k.file), job));
  ASSERT_EQ(job.GetSize(), static_cast<int>(k.conds.size()));
  for (int i = 0; i < job.GetSize(); ++i) {
    SCOPED_TRACE(i);
    ExpectSameCond(job.ElementAt(i), k.conds[static_cast<size_t>(i)]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LegacyJobFile,
    testing::Values(
        // Windows ANSI text (Latin-1 letters), CRLF, comments, "%f" numbers, a section and
        // keys in lower and mixed case, blanks around "=".
        LegacyCase{"Ansi",
                   "legacy_ansi.tavrel",
                   {With([](GradCond& c) {
                      c.m_nPen = 2;
                      c.m_dLongitude = 10.0;
                      c.m_dLatitude = -5.5;
                      c.m_ptBase = Pt2d(0.0, -2.5);
                      c.m_ptEnd = Pt2d(0.0, 5.0);
                      c.m_dLineWidth = 0.2;
                      c.m_nAlignType = 1;
                      SetCondText(c.m_strFontName, u"Arial");
                      c.m_dTextHeight = 4.0;
                      c.m_dTextWidth = 2.0;
                      c.m_hatch.m_nHatchAttrib = 129;
                      c.m_hatch.m_dHatchLineDist = 1.0;
                    }),
                    With([](GradCond& c) {
                      c.m_nType = kCondText;
                      c.m_nPen = 7;
                      c.m_dLongitude = 90.0;
                      c.m_dLatitude = 45.25;
                      SetCondText(c.m_strText, u"45\u00b0 Nord\nKr\u00e4fte \u00e9t\u00e9");
                      SetCondText(c.m_strFontName, u"Times New Roman");
                      c.m_dTextHeight = 3.5;
                      c.m_dTextWidth = 1.75;
                      c.m_dTextRotAngle = -90.0;
                      c.m_bContour = 1;
                      c.m_hatch.m_bHatchEnable = 1;
                      c.m_hatch.m_nHatchPen = 3;
                      c.m_hatch.m_nHatchAttrib = 11;
                      c.m_hatch.m_dHatchLineDist = 0.05;
                    }),
                    With([](GradCond& c) {
                      c.m_nType = kCondVectorFile;
                      c.m_nPen = 1;
                      SetCondText(c.m_strVectorFile, u"C:\\Marks\\Logo \u00c5.zrd");
                      c.m_ptBase.x = 1.5;
                    })}},
        // Windows code page 1252: the bytes 0x80..0x9F are the euro sign, typographic
        // quotes, dashes and the letters Windows puts there, not control characters.
        LegacyCase{"Cp1252",
                   "legacy_cp1252.tavrel",
                   {With([](GradCond& c) {
                     c.m_nType = kCondText;
                     c.m_dLongitude = 15.0;
                     SetCondText(c.m_strText,
                                 u"\u20ac caf\u00e9\n\u2019\u201c\u201d \u2013 \u2026 \u0160\u017e\u0178");
                     SetCondText(c.m_strFontName, u"Arial");
                     c.m_dTextHeight = 4.0;
                   })}},
        // UTF-8 without BOM, LF only; the single-key text form, a quoted value with blanks.
        LegacyCase{"Utf8",
                   "legacy_utf8.tavrel",
                   {With([](GradCond& c) {
                      c.m_nType = kCondText;
                      SetCondText(c.m_strText, u"\u5317 N");
                      SetCondText(c.m_strFontName, u"\u5b8b\u4f53");
                      c.m_dTextHeight = 6.0;
                    }),
                    With([](GradCond& c) {
                      c.m_nType = kCondText;
                      SetCondText(c.m_strText, u"  blanks kept  ");
                    })}},
        // UTF-16LE with BOM; a missing middle line reads as an empty line.
        LegacyCase{"Utf16",
                   "legacy_utf16.tavrel",
                   {With([](GradCond& c) {
                     c.m_nType = kCondText;
                     SetCondText(c.m_strText, u"\u03a9\n\nend");
                   })}}),
    [](const testing::TestParamInfo<LegacyCase>& i) { return i.param.name; });

}  // namespace
