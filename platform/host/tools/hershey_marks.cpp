/*
 * Builds accented letters, stroked letters and signs as new entries in the same map that supplies
 * their ASCII glyphs. AddMarks walks the table: it measures the base letter's ink, has
 * AccentStrokes lay the accent out around that box, and stores both under the composed code. The
 * two helpers and AddLetters then add what a base and one accent cannot give. These steps read
 * only ASCII entries and write only codes above them, so the ASCII set must be complete before the
 * call and comes out unchanged.
 */
#include "host/tools/hershey_marks.h"

#include "host/tools/hershey_letters.h"


namespace hershey {
namespace {
// A new accent also needs its case in AccentStrokes; without one its letters come out as the bare
// base.
enum Accent {
  kGrave, kAcute, kCircumflex, kTilde, kMacron, kBreve, kDotAbove, kDiaeresis, kRing,
  kDoubleAcute, kCaron, kCedilla, kOgonek
};

// base is a key into the glyph map. A letter absent there would be inserted empty, and its
// inverted box would throw the accent far out of the cell.
struct Composed {
  uint32_t code;
  char base;
  Accent accent;
};

// The letters that are a base letter and one accent (their canonical decomposition).
constexpr Composed kComposed[] = {
    {0x00C0, 'A', kGrave}, {0x00C1, 'A', kAcute}, {0x00C2, 'A', kCircumflex},
    {0x00C3, 'A', kTilde}, {0x00C4, 'A', kDiaeresis}, {0x00C5, 'A', kRing},
    {0x00C7, 'C', kCedilla}, {0x00C8, 'E', kGrave}, {0x00C9, 'E', kAcute},
    {0x00CA, 'E', kCircumflex}, {0x00CB, 'E', kDiaeresis}, {0x00CC, 'I', kGrave},
    {0x00CD, 'I', kAcute}, {0x00CE, 'I', kCircumflex}, {0x00CF, 'I', kDiaeresis},
    {0x00D1, 'N', kTilde}, {0x00D2, 'O', kGrave}, {0x00D3, 'O', kAcute},
    {0x00D4, 'O', kCircumflex}, {0x00D5, 'O', kTilde}, {0x00D6, 'O', kDiaeresis},
    {0x00D9, 'U', kGrave}, {0x00DA, 'U', kAcute}, {0x00DB, 'U', kCircumflex},
    {0x00DC, 'U', kDiaeresis}, {0x00DD, 'Y', kAcute}, {0x00E0, 'a', kGrave},
    {0x00E1, 'a', kAcute}, {0x00E2, 'a', kCircumflex}, {0x00E3, 'a', kTilde},
    {0x00E4, 'a', kDiaeresis}, {0x00E5, 'a', kRing}, {0x00E7, 'c', kCedilla},
    {0x00E8, 'e', kGrave}, {0x00E9, 'e', kAcute}, {0x00EA, 'e', kCircumflex},
    {0x00EB, 'e', kDiaeresis}, {0x00EC, 'i', kGrave}, {0x00ED, 'i', kAcute},
    {0x00EE, 'i', kCircumflex}, {0x00EF, 'i', kDiaeresis}, {0x00F1, 'n', kTilde},
    {0x00F2, 'o', kGrave}, {0x00F3, 'o', kAcute}, {0x00F4, 'o', kCircumflex},
    {0x00F5, 'o', kTilde}, {0x00F6, 'o', kDiaeresis}, {0x00F9, 'u', kGrave},
    {0x00FA, 'u', kAcute}, {0x00FB, 'u', kCircumflex}, {0x00FC, 'u', kDiaeresis},
    {0x00FD, 'y', kAcute}, {0x00FF, 'y', kDiaeresis}, {0x0100, 'A', kMacron},
    {0x0101, 'a', kMacron}, {0x0102, 'A', kBreve}, {0x0103, 'a', kBreve},
    {0x0104, 'A', kOgonek}, {0x0105, 'a', kOgonek}, {0x0106, 'C', kAcute},
    {0x0107, 'c', kAcute}, {0x0108, 'C', kCircumflex}, {0x0109, 'c', kCircumflex},
    {0x010A, 'C', kDotAbove}, {0x010B, 'c', kDotAbove}, {0x010C, 'C', kCaron},
    {0x010D, 'c', kCaron}, {0x010E, 'D', kCaron}, {0x010F, 'd', kCaron}, {0x0112, 'E', kMacron},
    {0x0113, 'e', kMacron}, {0x0114, 'E', kBreve}, {0x0115, 'e', kBreve},
    {0x0116, 'E', kDotAbove}, {0x0117, 'e', kDotAbove}, {0x0118, 'E', kOgonek},
    {0x0119, 'e', kOgonek}, {0x011A, 'E', kCaron}, {0x011B, 'e', kCaron},
    {0x011C, 'G', kCircumflex}, {0x011D, 'g', kCircumflex}, {0x011E, 'G', kBreve},
    {0x011F, 'g', kBreve}, {0x0120, 'G', kDotAbove}, {0x0121, 'g', kDotAbove},
    {0x0122, 'G', kCedilla}, {0x0123, 'g', kCedilla}, {0x0124, 'H', kCircumflex},
    {0x0125, 'h', kCircumflex}, {0x0128, 'I', kTilde}, {0x0129, 'i', kTilde},
    {0x012A, 'I', kMacron}, {0x012B, 'i', kMacron}, {0x012C, 'I', kBreve},
    {0x012D, 'i', kBreve}, {0x012E, 'I', kOgonek}, {0x012F, 'i', kOgonek},
    {0x0130, 'I', kDotAbove}, {0x0134, 'J', kCircumflex}, {0x0135, 'j', kCircumflex},
    {0x0136, 'K', kCedilla}, {0x0137, 'k', kCedilla}, {0x0139, 'L', kAcute},
    {0x013A, 'l', kAcute}, {0x013B, 'L', kCedilla}, {0x013C, 'l', kCedilla},
    {0x013D, 'L', kCaron}, {0x013E, 'l', kCaron}, {0x0143, 'N', kAcute}, {0x0144, 'n', kAcute},
    {0x0145, 'N', kCedilla}, {0x0146, 'n', kCedilla}, {0x0147, 'N', kCaron},
    {0x0148, 'n', kCaron}, {0x014C, 'O', kMacron}, {0x014D, 'o', kMacron},
    {0x014E, 'O', kBreve}, {0x014F, 'o', kBreve}, {0x0150, 'O', kDoubleAcute},
    {0x0151, 'o', kDoubleAcute}, {0x0154, 'R', kAcute}, {0x0155, 'r', kAcute},
    {0x0156, 'R', kCedilla}, {0x0157, 'r', kCedilla}, {0x0158, 'R', kCaron},
    {0x0159, 'r', kCaron}, {0x015A, 'S', kAcute}, {0x015B, 's', kAcute},
    {0x015C, 'S', kCircumflex}, {0x015D, 's', kCircumflex}, {0x015E, 'S', kCedilla},
    {0x015F, 's', kCedilla}, {0x0160, 'S', kCaron}, {0x0161, 's', kCaron},
    {0x0162, 'T', kCedilla}, {0x0163, 't', kCedilla}, {0x0164, 'T', kCaron},
    {0x0165, 't', kCaron}, {0x0168, 'U', kTilde}, {0x0169, 'u', kTilde}, {0x016A, 'U', kMacron},
    {0x016B, 'u', kMacron}, {0x016C, 'U', kBreve}, {0x016D, 'u', kBreve}, {0x016E, 'U', kRing},
    {0x016F, 'u', kRing}, {0x0170, 'U', kDoubleAcute}, {0x0171, 'u', kDoubleAcute},
    {0x0172, 'U', kOgonek}, {0x0173, 'u', kOgonek}, {0x0174, 'W', kCircumflex},
    {0x0175, 'w', kCircumflex}, {0x0176, 'Y', kCircumflex}, {0x0177, 'y', kCircumflex},
    {0x0178, 'Y', kDiaeresis}, {0x0179, 'Z', kAcute}, {0x017A, 'z', kAcute},
    {0x017B, 'Z', kDotAbove}, {0x017C, 'z', kDotAbove}, {0x017D, 'Z', kCaron},
    {0x017E, 'z', kCaron}};

// The accent's strokes over a letter whose ink spans box: above its top (x, y the middle
// of the accent's foot), or at its foot for the cedilla and the ogonek.
Glyph AccentStrokes(Accent a, const Box& box, bool tall) {
  // y grows downwards, so the foot is 2 units above the ink. A small letter with its top at -5
  // gets y = -7, and an acute over it rises from -7 to -10.
  const float x = box.Mid(), y = box.y0 - 2;
  switch (a) {
    case kGrave: return {{{x + 1, y}, {x - 2, y - 3}}};
    case kAcute: return {{{x - 1, y}, {x + 2, y - 3}}};
    case kCircumflex: return {{{x - 3, y}, {x, y - 3}, {x + 3, y}}};
    case kCaron:
      // Placed by the right edge and the top of the ink, not by x and y, so it adds width instead
      // of height.
      if (tall) return {{{box.x1 + 3, box.y0}, {box.x1 + 2, box.y0 + 3}}};  // ď ľ ť Ľ: a comma beside
      return {{{x - 3, y - 3}, {x, y}, {x + 3, y - 3}}};
    case kTilde: return {{{x - 4, y - 1}, {x - 3, y - 2.5f}, {x - 1.5f, y - 2.5f}, {x + 1.5f, y - 0.5f}, {x + 3, y - 0.5f}, {x + 4, y - 2}}};
    case kMacron: return {{{x - 4, y - 1}, {x + 4, y - 1}}};
    case kBreve: return {{{x - 3, y - 3}, {x - 2, y - 1}, {x, y}, {x + 2, y - 1}, {x + 3, y - 3}}};
    // Dot reaches 1 unit each way, so a centre at y - 1 rests the dot's lowest point on the foot.
    case kDotAbove: return {Dot(x, y - 1)};
    case kDiaeresis: return {Dot(x - 3, y - 1), Dot(x + 3, y - 1)};
    case kRing: return {Circle(x, y - 1.5f, 1.5f, 8)};
    case kDoubleAcute: return {{{x - 3, y}, {x, y - 3}}, {{x + 1, y}, {x + 4, y - 3}}};
    // Starts on the lowest ink, so it touches the letter: with a foot at 9 it runs down to 14.
    case kCedilla: return {{{x, box.y1}, {x, box.y1 + 1.5f}, {x + 2, box.y1 + 2.5f}, {x + 2, box.y1 + 4}, {x, box.y1 + 5}, {x - 2, box.y1 + 5}}};
    // Hung from the right end of the ink, where A, E and a have their last leg or stroke end.
    case kOgonek: return {{{box.x1 - 1, box.y1}, {box.x1 - 3, box.y1 + 2}, {box.x1 - 2.5f, box.y1 + 4}, {box.x1, box.y1 + 5}}};
  }
  return {};
}

// The glyph without the strokes that lie wholly above y: i and j without their dot.
Glyph Dotless(const Glyph& g, float y) {
  // A stroke is judged by its lowest point. With y = -6 a dot ending at -8 goes, while a stem from
  // -5 to 9 stays, as would one that merely starts above the limit.
  Glyph out;
  for (const Stroke& s : g)
    if (BoxOf({s}).y1 > y) out.push_back(s);
  return out;
}

// Ø ø: a slash through the letter. Ł ł: a short slash through the stem. Đ Ð đ Ħ ħ Ŧ ŧ: a bar.
void AddStrokedLetters(std::map<uint32_t, Glyph>& g) {
  auto slash = [&](char base) {
    const Box b = BoxOf(g[base]);
    // Runs from lower left to upper right, 1 unit past the box at both ends: ink from (-5, -5) to
    // (5, 9) is crossed from (-6, 10) to (6, -6).
    return With(g[base], {{{b.x0 - 1, b.y1 + 1}, {b.x1 + 1, b.y0 - 1}}});
  };
  g[0x00D8] = slash('O');
  g[0x00F8] = slash('o');
  auto stemSlash = [&](char base) {
    const Box b = BoxOf(g[base]);
    // One unit below the middle height. For an L from -12 to 9 that is -0.5, so the slash climbs
    // from 2.5 to -3.5, centred on the left edge of the ink, where the stem of L stands.
    const float y = (b.y0 + b.y1) / 2 + 1;
    return With(g[base], {{{b.x0 - 4, y + 3}, {b.x0 + 4, y - 3}}});
  };
  g[0x0141] = stemSlash('L');
  g[0x0142] = stemSlash('l');
  auto bar = [&](char base, float x0, float x1, float y) { return With(g[base], {{{x0, y}, {x1, y}}}); };
  const Box d = BoxOf(g['D']), dl = BoxOf(g['d']), h = BoxOf(g['H']), hl = BoxOf(g['h']), t = BoxOf(g['t']);
  // Đ and Ð are separate codes with the same drawing. The bar starts 3 units outside the stem and
  // ends 4 inside the bowl.
  g[0x0110] = g[0x00D0] = bar('D', d.x0 - 3, d.x0 + 4, (d.y0 + d.y1) / 2);
  // The stem of d is at the right, so this bar is measured from x1, while the one for h is
  // measured from x0.
  g[0x0111] = bar('d', dl.x1 - 4, dl.x1 + 2, dl.y0 + 3);
  g[0x0126] = bar('H', h.x0 - 2, h.x1 + 2, h.y0 + 4);
  g[0x0127] = bar('h', hl.x0 - 3, hl.x0 + 4, hl.y0 + 3);
  // Fixed ends, unlike the other bars: this relies on the stem of T standing at x = 0.
  g[0x0166] = bar('T', -4, 4, (BoxOf(g['T']).y0 + BoxOf(g['T']).y1) / 2);
  g[0x0167] = bar('t', t.x0, t.x1, t.y0 + 7);
  g[0x0131] = Dotless(g['i'], -6);
}

// ° ′ ″ ± × µ ‰
void AddSigns(std::map<uint32_t, Glyph>& g) {
  // Radius 3 about -9 spans -12 to -6, so the ring hangs from the capitals' top.
  g[0x00B0] = {Circle(0, -9, 3, 12)};
  g[0x2032] = {{{1.5f, -12}, {-1, -6}}};
  g[0x2033] = {{{-0.5f, -12}, {-3, -6}}, {{3.5f, -12}, {1, -6}}};
  g[0x00B1] = {{{0, -9}, {0, 3}}, {{-7, -3}, {7, -3}}, {{-7, 8}, {7, 8}}};
  g[0x00D7] = {{{-5, -5}, {5, 5}}, {{5, -5}, {-5, 5}}};
  const Box u = BoxOf(g['u']);
  // A straight line down the left edge of u, from its top to 7 units below the base line at 9.
  g[0x00B5] = With(g['u'], {{{u.x0, u.y0}, {u.x0, 16}}});
  // ‰: the per cent sign with a third ring beside its lower one.
  Glyph permille = g['%'];
  const Box pc = BoxOf(permille);
  // Reads the map's own per cent glyph, because permille grows inside the loop and appending would
  // invalidate its iterators.
  for (const Stroke& s : g['%']) {
    const Box b = BoxOf({s});
    // Picks strokes wholly in the right half whose top is no more than 1 unit above the middle
    // height. Each copy moves by its own width plus 2, so a ring 6 wide moves 8 and leaves a gap
    // of 2.
    if (b.x0 > pc.Mid() && b.y0 > (pc.y0 + pc.y1) / 2 - 1) permille.push_back(Moved(s, b.x1 - b.x0 + 2, 0));
  }
  // Half of the added width: 8 units more on the right shift the whole sign 4 to the left. With no
  // ring found, the shift is zero.
  const float shift = -(BoxOf(permille).x1 - pc.x1) / 2;  // centred again
  for (Stroke& s : permille) s = Moved(s, shift, 0);
  g[0x2030] = permille;
}
}  // namespace

void AddMarks(std::map<uint32_t, Glyph>& glyphs) {
  for (const Composed& c : kComposed) {
    const bool dotted = c.base == 'i' || c.base == 'j';
    // The dot goes before the box is measured, so the accent takes its place rather than sitting
    // above it. An ogonek hangs below, so į keeps its dot.
    const Glyph base = dotted && c.accent != kOgonek ? Dotless(glyphs[c.base], -6) : glyphs[c.base];
    // Only these four take the caron as a comma beside them; Ď and Ť carry the usual one on top.
    const bool tall = c.accent == kCaron && (c.base == 'd' || c.base == 'l' || c.base == 't' || c.base == 'L');
    Box box = BoxOf(base);
    if (tall && c.base == 'L') box.y0 = BoxOf(glyphs['L']).y0;
    glyphs[c.code] = With(base, AccentStrokes(c.accent, box, tall));
  }
  AddStrokedLetters(glyphs);
  AddSigns(glyphs);
  AddLetters(glyphs);
}
}  // namespace hershey
