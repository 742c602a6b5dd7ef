#pragma once
// Field-by-field comparison of conditions, naming the field that differs, and the
// condition a job file gives for a section without keys.

#include <gtest/gtest.h>

#include <cstring>

#include "model/grad_cond.h"

// Doubles compare by their bits, so -0.0 and 0.0 count as different.
#define EXPECT_SAME_DOUBLE(a, b)                                          \
  do {                                                                    \
    double da_ = (a), db_ = (b);                                          \
    EXPECT_EQ(0, std::memcmp(&da_, &db_, sizeof da_)) << #a << " " << da_ \
                                                      << " != " << db_;   \
  } while (0)

inline void ExpectSameCond(const GradCond& a, const GradCond& b) {
  EXPECT_EQ(a.m_nType, b.m_nType);
  EXPECT_EQ(a.m_nPen, b.m_nPen);
  EXPECT_SAME_DOUBLE(a.m_dLongitude, b.m_dLongitude);
  EXPECT_SAME_DOUBLE(a.m_dLatitude, b.m_dLatitude);
  EXPECT_SAME_DOUBLE(a.m_ptBase.x, b.m_ptBase.x);
  EXPECT_SAME_DOUBLE(a.m_ptBase.y, b.m_ptBase.y);
  EXPECT_SAME_DOUBLE(a.m_ptEnd.x, b.m_ptEnd.x);
  EXPECT_SAME_DOUBLE(a.m_ptEnd.y, b.m_ptEnd.y);
  EXPECT_SAME_DOUBLE(a.m_dLineWidth, b.m_dLineWidth);
  EXPECT_EQ(0, std::memcmp(a.m_strText, b.m_strText, sizeof a.m_strText)) << "m_strText";
  EXPECT_EQ(0, std::memcmp(a.m_strVectorFile, b.m_strVectorFile, sizeof a.m_strVectorFile))
      << "m_strVectorFile";
  EXPECT_EQ(a.m_nAlignType, b.m_nAlignType);
  EXPECT_EQ(0, std::memcmp(a.m_strFontName, b.m_strFontName, sizeof a.m_strFontName))
      << "m_strFontName";
  EXPECT_SAME_DOUBLE(a.m_dTextHeight, b.m_dTextHeight);
  EXPECT_SAME_DOUBLE(a.m_dTextWidth, b.m_dTextWidth);
  EXPECT_SAME_DOUBLE(a.m_dTextSpace, b.m_dTextSpace);
  EXPECT_SAME_DOUBLE(a.m_dTextAngle, b.m_dTextAngle);
  EXPECT_SAME_DOUBLE(a.m_dTextRotAngle, b.m_dTextRotAngle);
  EXPECT_EQ(a.m_bContour, b.m_bContour);
  const HatchParam& h = a.m_hatch;
  const HatchParam& k = b.m_hatch;
  EXPECT_EQ(h.m_bHatchEnable, k.m_bHatchEnable);
  EXPECT_EQ(h.m_nHatchPen, k.m_nHatchPen);
  EXPECT_EQ(h.m_nHatchAttrib, k.m_nHatchAttrib);
  EXPECT_SAME_DOUBLE(h.m_dHatchEdgeDist, k.m_dHatchEdgeDist);
  EXPECT_SAME_DOUBLE(h.m_dHatchLineDist, k.m_dHatchLineDist);
  EXPECT_SAME_DOUBLE(h.m_dReservedA, k.m_dReservedA);
  EXPECT_SAME_DOUBLE(h.m_dReservedB, k.m_dReservedB);
  EXPECT_SAME_DOUBLE(h.m_dHatchAngle, k.m_dHatchAngle);
  EXPECT_SAME_DOUBLE(h.m_dReservedC, k.m_dReservedC);
  EXPECT_SAME_DOUBLE(h.m_dReservedD, k.m_dReservedD);
  EXPECT_SAME_DOUBLE(h.m_dReservedE, k.m_dReservedE);
  EXPECT_SAME_DOUBLE(h.m_dReservedF, k.m_dReservedF);
  EXPECT_EQ(h.m_nReservedG, k.m_nReservedG);
  EXPECT_EQ(h.m_nReservedH, k.m_nReservedH);
  EXPECT_EQ(h.m_nReservedI, k.m_nReservedI);
  EXPECT_SAME_DOUBLE(h.m_dReservedJ, k.m_dReservedJ);
  EXPECT_SAME_DOUBLE(h.m_dReservedK, k.m_dReservedK);
}

// A condition read from a section that holds no key: the INI service's missing values
// (0, 0.0, empty) for every stored field, the defaults for the reserved hatch fields.
inline GradCond MissingCond() {
  GradCond c;
  c.m_ptEnd = Pt2d(0.0, 0.0);
  c.m_nAlignType = 0;
  SetCondText(c.m_strFontName, u"");
  c.m_dTextHeight = 0.0;
  c.m_dTextWidth = 0.0;
  c.m_hatch.m_nHatchAttrib = 0;
  c.m_hatch.m_dHatchLineDist = 0.0;
  return c;
}
