#include "host/tools/hershey_letters.h"

#include <algorithm>
#include <cstddef>

namespace hershey {
namespace {
constexpr float kBaseLine = 9, kSmallTop = -5, kCapTop = -12;

Glyph Narrowed(Glyph g, float factor) {
  const float mid = BoxOf(g).Mid();
  for (Stroke& s : g)
    for (Point& p : s) p.x = mid + (p.x - mid) * factor;
  return g;
}

Glyph Centred(const Glyph& g) { return Moved(g, -BoxOf(g).Mid(), 0); }

// b put to the right of a, gap units between their inks (less than 0: overlapping), the
// pair centred.
Glyph Pair(const Glyph& a, const Glyph& b, float gap) {
  return Centred(With(a, Moved(b, BoxOf(a).x1 + gap - BoxOf(b).x0, 0)));
}

Point Between(Point a, Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The ink left of x: every stroke cut where it crosses x.
Glyph ClippedRight(const Glyph& g, float x) {
  Glyph out;
  for (const Stroke& s : g) {
    Stroke part;
    for (size_t i = 0; i < s.size(); ++i) {
      if (i > 0 && (s[i - 1].x <= x) != (s[i].x <= x))
        part.push_back(Between(s[i - 1], s[i], (x - s[i - 1].x) / (s[i].x - s[i - 1].x)));
      if (s[i].x <= x) {
        part.push_back(s[i]);
      } else if (!part.empty()) {
        if (part.size() >= 2) out.push_back(part);
        part.clear();
      }
    }
    if (part.size() >= 2) out.push_back(part);
  }
  return out;
}

size_t TopIndex(const Stroke& s) {
  return static_cast<size_t>(std::min_element(s.begin(), s.end(), [](Point a, Point b) { return a.y < b.y; }) - s.begin());
}

size_t LowestStroke(const Glyph& g) {
  size_t lowest = 0;
  for (size_t i = 1; i < g.size(); ++i)
    if (BoxOf({g[i]}).y1 > BoxOf({g[lowest]}).y1) lowest = i;
  return lowest;
}

// The stroke up to where it first comes down to y after its top, cut there.
Stroke DownTo(const Stroke& s, float y) {
  Stroke out(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(TopIndex(s)) + 1);
  for (size_t i = TopIndex(s) + 1; i < s.size(); ++i) {
    if (s[i].y >= y) {
      out.push_back(Between(s[i - 1], s[i], (y - s[i - 1].y) / (s[i].y - s[i - 1].y)));
      break;
    }
    out.push_back(s[i]);
  }
  return out;
}

// Upright fonts draw l as one straight stem; the script fonts as a loop.
bool Upright(std::map<uint32_t, Glyph>& g) {
  const Box l = BoxOf(g['l']);
  return l.x1 - l.x0 < 1;
}

// The leg ending the letter's last stroke carried on below the base line as j's tail: ŋ Ŋ.
Glyph WithTail(std::map<uint32_t, Glyph>& g, char base) {
  Glyph letter = g[base];
  Stroke& leg = letter.back();
  const auto foot = std::find_if(leg.begin(), leg.end(), [](Point p) { return p.y >= kBaseLine - 1; });
  if (foot == leg.end()) return letter;
  leg.erase(foot + 1, leg.end());
  const Point from = leg.back();
  const Stroke& j = g['j'][LowestStroke(g['j'])];
  for (size_t i = 1; i < j.size(); ++i) {
    if (j[i].y < kBaseLine || j[i - 1].y >= kBaseLine) continue;
    const Point cross = Between(j[i - 1], j[i], (kBaseLine - j[i - 1].y) / (j[i].y - j[i - 1].y));
    for (size_t k = i; k < j.size(); ++k) leg.push_back({j[k].x - cross.x + from.x, j[k].y - cross.y + from.y});
    break;
  }
  return letter;
}

// Æ Œ in an upright font: the first letter cut at its top's right end, where the E's stem
// stands; in a script font the two letters joined side by side.
Glyph Joined(std::map<uint32_t, Glyph>& g, char first, char second, bool upright) {
  const Glyph a = Narrowed(g[first], 0.8f), e = Narrowed(g[second], 0.8f);
  if (!upright) return Pair(a, e, -2);
  float top = 1e9f, x = 0;
  for (const Stroke& s : a)
    for (const Point& p : s)
      if (p.y < top - 0.01f || (p.y < top + 0.01f && p.x > x)) {
        top = std::min(top, p.y);
        x = p.x;
      }
  return Centred(With(ClippedRight(a, x), Moved(e, x - BoxOf(e).x0, 0)));
}

// Ŀ ŀ: the font's full stop moved to the letter's middle height, right of its stem.
Glyph WithMiddleDot(std::map<uint32_t, Glyph>& g, char base, float y) {
  float stem = -1e9f;
  for (const Stroke& s : g[base])
    for (size_t i = 1; i < s.size(); ++i)
      if ((s[i - 1].y <= y) != (s[i].y <= y))
        stem = std::max(stem, Between(s[i - 1], s[i], (y - s[i - 1].y) / (s[i].y - s[i - 1].y)).x);
  const Box dot = BoxOf(g['.']);
  return With(g[base], Moved(g['.'], stem + 4 - dot.Mid(), y - (dot.y0 + dot.y1) / 2));
}

// ſ: f without its cross bar (upright), or without the loop back up from its tail (script).
Glyph LongS(std::map<uint32_t, Glyph>& g, bool upright) {
  Glyph f;
  for (const Stroke& s : g['f']) {
    const Box b = BoxOf({s});
    if (upright && b.y1 - b.y0 < 0.5f) continue;
    Stroke kept = s;
    if (!upright) {
      const auto lowest = std::max_element(kept.begin(), kept.end(), [](Point p, Point q) { return p.y < q.y; });
      kept.erase(lowest + 1, kept.end());
    }
    f.push_back(kept);
  }
  return f;
}

// þ: b's ascender down to the small letters' top, going on as p's stem and bowl.
Glyph Thorn(std::map<uint32_t, Glyph>& g) {
  Glyph p = g['p'];
  const size_t stem = LowestStroke(p);
  const Stroke& down = p[stem];
  Stroke joined = DownTo(g['b'][0], down[TopIndex(down)].y);
  joined.insert(joined.end(), down.begin() + static_cast<std::ptrdiff_t>(TopIndex(down)), down.end());
  p[stem] = joined;
  return p;
}

// Þ: P with its bowl moved down between the stem's ends.
Glyph CapitalThorn(std::map<uint32_t, Glyph>& g, bool upright) {
  Glyph p = g['P'];
  constexpr float kDown = 4;
  if (upright) {
    const size_t stem = LowestStroke(p);
    for (size_t i = 0; i < p.size(); ++i)
      if (i != stem) p[i] = Moved(p[i], 0, kDown);
    return p;
  }
  Stroke& s = p[LowestStroke(p)];  // one stroke: the stem up to the top, then the bowl
  const size_t top = TopIndex(s);
  for (size_t i = top + 1; i < s.size(); ++i) s[i].y += kDown;
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(top) + 1, {s[top].x, s[top].y + kDown});
  return p;
}

// ĸ: a small capital K, n's stem with k's arm and leg.
Glyph Kra(std::map<uint32_t, Glyph>& g) {
  Glyph k = g['k'];
  k[0] = g['n'][0];
  return k;
}

// The upright ß: a stem rising into a small upper bowl and a larger lower one.
Glyph UprightSharpS() {
  return {{{-6, 9}, {-6, -6}, {-5, -10}, {-3, -12}, {0, -12}, {2, -11}, {3, -9}, {3, -7}, {2, -5}, {0, -4}, {-1, -3}},
          {{-1, -3}, {2, -3}, {4, -2}, {6, 0}, {6, 4}, {5, 7}, {3, 8}, {1, 9}, {-2, 9}}};
}

// ð: o with a curved ascender and its cross stroke, over the bowl alone (a script o's exit
// stroke left out: the bowl is as wide right of its lowest point as left of it).
Glyph Eth(std::map<uint32_t, Glyph>& g) {
  const Box o = BoxOf(g['o']);
  float sum = 0;
  int count = 0;
  for (const Stroke& s : g['o'])
    for (const Point& p : s)
      if (p.y > o.y1 - 0.01f) {
        sum += p.x;
        ++count;
      }
  const float mid = sum / static_cast<float>(count), right = 2 * mid - o.x0;
  return With(g['o'], {{{right - 1, o.y0 + 3}, {right - 2, o.y0 - 1}, {right - 4, o.y0 - 4}, {right - 7, kCapTop}},
                       {{mid - 3, o.y0 - 2}, {mid + 3, o.y0 - 6}}});
}
}  // namespace

void AddLetters(std::map<uint32_t, Glyph>& g) {
  const bool upright = Upright(g);
  g[0x00C6] = Joined(g, 'A', 'E', upright);
  g[0x0152] = Joined(g, 'O', 'E', upright);
  g[0x00E6] = Pair(Narrowed(g['a'], 0.8f), Narrowed(g['e'], 0.8f), -2);
  g[0x0153] = Pair(Narrowed(g['o'], 0.8f), Narrowed(g['e'], 0.8f), -3);
  g[0x0132] = Pair(g['I'], g['J'], upright ? 2 : 0);
  g[0x0133] = Pair(g['i'], g['j'], upright ? 2 : -3);
  g[0x013F] = WithMiddleDot(g, 'L', (kCapTop + kBaseLine) / 2);
  g[0x0140] = Centred(WithMiddleDot(g, 'l', (kSmallTop + kBaseLine) / 2));
  g[0x0149] = Pair(g['\''], g['n'], 1);
  g[0x0138] = Kra(g);
  g[0x017F] = LongS(g, upright);
  g[0x00DF] = upright ? UprightSharpS() : Pair(LongS(g, false), g['s'], -3);
  g[0x00FE] = Thorn(g);
  g[0x00DE] = CapitalThorn(g, upright);
  g[0x00F0] = Eth(g);
  g[0x014A] = WithTail(g, 'N');
  g[0x014B] = WithTail(g, 'n');
}
}  // namespace hershey
