// The shipped stroke fonts: the characters graduations and Western names need are drawn,
// and what a font lacks is reported, not dropped in silence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "host/geometry/import_report.h"
#include "host/geometry/text_layout.h"
#include "host/sim_host.h"
#include "seam/host.h"

namespace {
using host::geo::ImportReport;

void Set(CEntText& t, const char16_t* font, const std::u16string& s) {
  t.m_nFont = gf_GetFontMgr()->GetFontID(font);
  t.m_strText = s;
  t.m_dHeight = 10;
  t.m_dWidth = 5;
}

std::vector<host::geo::Polyline> Layout(const char16_t* font, const std::u16string& s,
                                        ImportReport* report = nullptr) {
  CEntText t;
  Set(t, font, s);
  return host::geo::LayoutText(t, report);
}

const char16_t* const kFonts[] = {u"Roman Simplex", u"Roman Dots", u"Script Simplex"};

TEST(StrokeFonts, DrawGraduationSignsAndLatinLettersWhole) {
  for (const char16_t* font : kFonts) {
    SCOPED_TRACE(std::string(font, font + std::char_traits<char16_t>::length(font)));
    ASSERT_GE(gf_GetFontMgr()->GetFontID(font), 0);
    for (const std::u16string text : {u"45\u00b0 \u00b10.5\u2032 \u00d812 Z\u00fcrich",
                                      u"\u00c9t\u00e9 \u00e0 Z\u00fcrich \u0141\u00f3d\u017a",
                                      u"\u2033 \u00d7 \u00b5 \u2030 \u0131 \u0110\u0111 \u0126\u0127 \u0166\u0167 \u00f8",
                                      u"\u00c6\u00e6 \u0152\u0153 \u00df \u00de\u00fe \u00f0 \u0132\u0133 \u013f\u0140 \u0149 \u014a\u014b \u0138 \u017f"}) {
      ImportReport report;
      EXPECT_FALSE(Layout(font, text, &report).empty());
      EXPECT_TRUE(report.Notes().empty()) << report.Text();
      // Each character has ink of its own, and an accented letter more than its base.
      for (char16_t c : text) {
        if (c == u' ') continue;
        EXPECT_FALSE(Layout(font, std::u16string(1, c)).empty()) << int(c);
      }
    }
    const std::vector<std::pair<char16_t, char16_t>> accented = {
        {u'e', u'\u00e9'}, {u'E', u'\u00c9'}, {u'u', u'\u00fc'}, {u'L', u'\u0141'}, {u'z', u'\u017a'},
        {u'O', u'\u00d8'}, {u'a', u'\u0105'}, {u'c', u'\u00e7'}, {u'n', u'\u0148'}, {u'A', u'\u00c5'}};
    for (const auto& [base, letter] : accented) {
      const size_t plain = Layout(font, std::u16string(1, base)).size();
      EXPECT_GT(Layout(font, std::u16string(1, letter)).size(), plain) << int(letter);
    }
  }
}

// A character the font lacks: the rest of the text is built, and the report names it; a
// text entity hands that report to the import observer.
TEST(StrokeFonts, MissingCharactersAreReported) {
  ImportReport report;
  const auto with = Layout(u"Roman Simplex", u"a\u20acb\u0416\u20ac", &report);
  EXPECT_EQ(with.size(), Layout(u"Roman Simplex", u"ab").size());
  EXPECT_EQ(report.Text(), "Roman Simplex has no glyph for \u0416, \u20ac");

  std::vector<std::string> told;
  host::SetImportObserver([&](const std::u16string& path, const ImportReport& r) {
    told.push_back(std::string(path.begin(), path.end()) + ": " + r.Text());
  });
  CEntText t, whole;
  Set(t, u"Script Simplex", u"x\u20ac");
  t.RebuildAllCurve(0, 1);
  Set(whole, u"Script Simplex", u"45\u00b0");
  whole.RebuildAllCurve(0, 1);
  host::SetImportObserver(nullptr);
  ASSERT_EQ(told.size(), 1u) << "a text the font draws whole is not reported";
  EXPECT_NE(told[0].find("Script Simplex has no glyph for \u20ac"), std::string::npos) << told[0];
  EXPECT_NE(t.GetFirstChild(), nullptr);
}

#ifdef HERSHEY_TO_VXT
// The shipped fonts are what the generator makes of Debian's Hershey data, byte for byte.
TEST(StrokeFonts, ShippedFontsAreTheGeneratorsOutput) {
  const std::filesystem::path fonts = std::filesystem::path(TAVREL_SOURCE_DIR) / "platform/host/fonts";
  // A file of this run's own: runs side by side on one machine must not share it.
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("tavrel_generated." + std::to_string(std::random_device()()) + ".vxt");
  const struct {
    const char* jhf;
    const char* file;
    const char* name;
    const char* extra;
  } fontsMade[] = {{"rowmans", "rowmans.vxt", "Roman Simplex", " --greek /usr/share/hershey-fonts/greeks.jhf"},
                   {"rowmans", "rowmans_dots.vxt", "Roman Dots", " --dots --greek /usr/share/hershey-fonts/greeks.jhf"},
                   {"scripts", "scripts.vxt", "Script Simplex", " --greek /usr/share/hershey-fonts/greeks.jhf"}};
  auto bytes = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  for (const auto& f : fontsMade) {
    const std::string cmd = std::string(HERSHEY_TO_VXT) + " /usr/share/hershey-fonts/" + f.jhf + ".jhf " +
                            out.string() + " '" + f.name + "'" + f.extra;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_TRUE(bytes(out) == bytes(fonts / f.file)) << f.file << " differs from the generator's output";
  }
  std::filesystem::remove(out);
}
#endif
}  // namespace
