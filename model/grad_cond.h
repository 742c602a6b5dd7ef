#pragma once
// A graduation condition: one element (line, text or vector drawing) marked at a
// longitude and latitude of the sphere. Conditions are plain values, copied whole.

#include <string>
#include <string_view>

#include "plugin/host_geom.h"

// Units of a condition's fixed text buffers: 255 characters and the terminating NUL.
inline constexpr int kCondTextSize = 256;
inline constexpr int kCondTextMax = kCondTextSize - 1;

using CondText = char16_t[kCondTextSize];

// Stores text into buf cut to its first 255 units (one fewer when the cut would split a
// surrogate pair, so a stored text is always well-formed UTF-16), NUL-terminated.
void SetCondText(CondText& buf, std::u16string_view text);
// The text held by buf, up to its NUL.
std::u16string_view GetCondText(const CondText& buf);

// Hatch settings, handed as one block to the host's hatch group.
struct HatchParam {
  int m_bHatchEnable = 0;
  int m_nHatchPen = 0;
  int m_nHatchAttrib = 0x81;
  double m_dHatchEdgeDist = 0.0;
  double m_dHatchLineDist = 1.0;
  double m_dReservedA = 0.0;
  double m_dReservedB = 0.0;
  double m_dHatchAngle = 0.0;
  double m_dReservedC = 10.0;
  double m_dReservedD = 0.0;
  double m_dReservedE = 0.5;
  double m_dReservedF = 100.0 / 65535.0;
  int m_nReservedG = 0;
  int m_nReservedH = 1;
  int m_nReservedI = 0;
  double m_dReservedJ = 0.0;
  double m_dReservedK = 0.0;
};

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
