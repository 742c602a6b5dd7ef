#pragma once
// The font preview: a small pop-up window beside the editor's open font list that paints
// a sample text in the font under the pointer, TrueType through the system's text
// drawing, stroke and dot-matrix fonts from their own Vxt files.

#include <string>

#include "toolkit/types.h"
#include "toolkit/wnd.h"

class CDC;

class CTextPreviewWnd : public CWnd {
public:
  static constexpr const char16_t* kClassName = u"TextPreviewWnd";

  // Registers the window class on the first construction in the process.
  CTextPreviewWnd();

  // false when the window class could not be registered: no preview window can be made.
  static bool IsClassAvailable();
  // Creates the window hidden: top-most tool window, thin border, no title, no owner.
  bool Create();

  // Paints the sample of fontId (negative: none) into pDC.
  void DrawSample(int fontId, const std::u16string& sample, CDC* pDC);
  // The pixel (x, y) and its four neighbours.
  static void DrawDot(CDC* pDC, int x, int y, COLORREF color);

  int m_nFontId = 0;
  std::u16string m_strSample = u"\u5B57\u4F53AaBbCc";
  COLORREF m_crBack = 0xFFFFFF;
  COLORREF m_crInk = 0x000000;

protected:
  void OnPaint() override;

private:
  void DrawTrueType(int fontId, uint8_t charSet, const std::u16string& sample, CRect r, CDC* pDC);
  void DrawStrokes(const std::u16string& path, const std::u16string& sample, CRect r, CDC* pDC);
};
