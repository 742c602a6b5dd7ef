/*
 * Builds the job from the index alone, so the same n gives the same conditions in every run. An n
 * of zero or less gives an empty job.
 */
#include "bench/mixed_job.h"

#include <filesystem>
#include <string>

namespace bench {
namespace {
const std::filesystem::path kSource(TAVREL_SOURCE_DIR_U16);
}  // namespace

CGradCondArray MixedJob(int n) {
  const std::u16string compass = (kSource / "examples/compass.dxf").u16string();
  CGradCondArray job;
  for (int i = 0; i < n; ++i) {
    GradCond c;
    c.m_nType = i % 3;
    c.m_nPen = 1;
    // Takes whole turns off to stay within one turn from 0: i = 60 gives 438 - 360 = 78.
    c.m_dLongitude = (i * 7.3) - 360.0 * static_cast<int>(i * 7.3 / 360.0);
    c.m_dLatitude = i % 60 - 30;
    if (c.m_nType == kCondLine) c.m_dLineWidth = 0.5;
    if (c.m_nType == kCondText) {
      // Two digits of i % 12, tens then units, before the fixed 0: i = 7 gives 0 and 7, i = 10
      // gives 1 and 0.
      SetCondText(c.m_strText, std::u16string(u"") + std::u16string(1, char16_t(u'0' + i % 12 / 10)) +
                                   char16_t(u'0' + i % 12 % 10) + u"0\ndeg");
      SetCondText(c.m_strFontName, u"DejaVu Sans");
      c.m_dTextWidth = 2.5;
      c.m_bContour = 1;
      c.m_hatch.m_bHatchEnable = 1;
      c.m_hatch.m_nHatchPen = 2;
      c.m_hatch.m_nHatchAttrib = 9;
      c.m_hatch.m_dHatchLineDist = 0.2;
      c.m_hatch.m_dHatchAngle = 45;
    }
    if (c.m_nType == kCondVectorFile) SetCondText(c.m_strVectorFile, compass);
    job.Add(c);
  }
  return job;
}
}  // namespace bench
