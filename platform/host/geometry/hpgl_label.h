#pragma once
// HPGL labels (LB): text drawn in the host's stroke font "Roman Simplex" at the size SI
// or SR sets, in the direction of DI or DR, slanted by SL and placed by LO; and the
// characters a file draws itself (UC) in the same cell.

#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "host/geometry/glyph_source.h"

namespace host::geo {
class HpglPlotter;
class ImportReport;

struct HpglTextStyle {
  bool bRelativeSize = true;  // SR: percent of P2 - P1; SI: centimetres
  double dWidth = 0.75, dHeight = 1.5;
  bool bRelativeDir = false;  // DR: percent of P2 - P1; DI: a run and a rise
  double dRun = 1, dRise = 0;
  double dSlant = 0;  // SL: the tangent of the slant
  int nOrigin = 1;    // LO
};

// DrawUserCharacter(v, style, plotter) -> 1 when UC drew a line, else 0. v: pen control
// (99 and more put the pen down, -99 and less lift it; it starts up) and x, y increments in
// grid units of the character cell, 6 across and 16 down (a character is 4 by 8), in the
// label's direction and slant. The pen ends one cell on from where it started, up or down
// as before.
int DrawUserCharacter(const std::vector<double>& v, const HpglTextStyle& style, HpglPlotter& plotter);

class HpglLabels {
public:
  // Draw(text, style, plotter) -> false when the stroke font cannot be had (the label is
  // left out). The label starts at the pen and the pen ends after it; the characters are
  // cells of 1.5 widths, lines 2 heights apart; CR goes back to the line's start, LF down a
  // line, BS back a cell; 8-bit bytes are code page 1252.
  bool Draw(std::string_view text, const HpglTextStyle& style, HpglPlotter& plotter);
  // Cell(style, plotter) -> the step of one character and of one line down, in plotter
  // units (CP moves the pen by them).
  static void Cell(const HpglTextStyle& style, const HpglPlotter& plotter, Pt2d& across, Pt2d& down);
  // Finish(report): the characters the font has no glyph for, as one note.
  void Finish(ImportReport& report) const;

private:
  bool Open();
  const Glyph& GetGlyph(uint32_t code);

  bool m_bTried = false;
  std::unique_ptr<GlyphSource> m_font;
  double m_dCapHeight = 1;
  std::map<uint32_t, Glyph> m_glyphs;
  std::set<uint32_t> m_missing;
};
}  // namespace host::geo
