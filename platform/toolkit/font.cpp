// Fonts made from their separate attributes, the same on every backend.
#include "toolkit/dc.h"

// Gathers the attributes into one description and leaves the checks to CreateFontIndirect, whose
// result it returns; fonts made either way thus follow the same rules.
bool CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, bool bItalic,
                       bool bUnderline, bool bStrikeOut, uint8_t nCharSet, uint8_t nOutPrecision,
                       uint8_t nClipPrecision, uint8_t nQuality, uint8_t nPitchAndFamily,
                       std::u16string_view faceName) {
  FontDesc d;
  d.nHeight = nHeight;
  d.nWidth = nWidth;
  d.nEscapement = nEscapement;
  d.nOrientation = nOrientation;
  d.nWeight = nWeight;
  d.bItalic = bItalic;
  d.bUnderline = bUnderline;
  d.bStrikeOut = bStrikeOut;
  d.nCharSet = nCharSet;
  d.nOutPrecision = nOutPrecision;
  d.nClipPrecision = nClipPrecision;
  d.nQuality = nQuality;
  d.nPitchAndFamily = nPitchAndFamily;
  // A longer face name is cut to 31 characters rather than refused, and an empty one stays empty.
  d.strFaceName = std::u16string(faceName.substr(0, 31));
  return CreateFontIndirect(d);
}
