#pragma once
// A graduation condition: one element (line, text or vector drawing) marked at a
// longitude and latitude of the sphere. Conditions are plain values, copied whole.

#include <string>
#include <string_view>

#include "seam/host_entity.h"  // HatchParam
#include "seam/host_geom.h"

// Units of a condition's fixed text buffers: 255 characters and the terminating NUL.
inline constexpr int kCondTextSize = 256;
inline constexpr int kCondTextMax = kCondTextSize - 1;

using CondText = char16_t[kCondTextSize];

// Stores text into buf cut to its first 255 units (one fewer when the cut would split a
// surrogate pair, so the cut never leaves half a character) or at its first NUL, and
// fills the rest of buf with NULs.
void SetCondText(CondText& buf, std::u16string_view text);
// The text held by buf, up to its NUL.
std::u16string_view GetCondText(const CondText& buf);

// Element kinds of m_nType; any other value is kept but builds nothing.
enum : int { kCondLine = 0, kCondText = 1, kCondVectorFile = 2 };

struct GradCond {
  int m_nType = kCondLine;
  int m_nPen = 0;
  double m_dLongitude = 0.0;
  double m_dLatitude = 0.0;
  Pt2d m_ptBase{0.0, 0.0};
  Pt2d m_ptEnd{0.0, 5.0};
  double m_dLineWidth = 0.0;
  CondText m_strText = {};
  CondText m_strVectorFile = {};
  int m_nAlignType = 1;
  CondText m_strFontName = {u'A', u'r', u'i', u'a', u'l'};
  double m_dTextHeight = 4.0;
  double m_dTextWidth = 2.0;
  double m_dTextSpace = 0.0;
  double m_dTextAngle = 0.0;
  double m_dTextRotAngle = 0.0;
  int m_bContour = 0;
  HatchParam m_hatch;
};
