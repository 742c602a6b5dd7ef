#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/geometry/polygon.h"
#include "tests/platform/host/geometry/geometry_helpers.h"

namespace {
using geotest::Rect;
using host::geo::OffsetInward;
using host::geo::Ring;
using host::geo::SignedArea;

// Plain forms of the two questions the offset answers, for checking it.
bool InsideEvenOdd(const std::vector<Ring>& rings, const Pt2d& p) {
  bool inside = false;
  for (const Ring& r : rings)
    for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
      if ((r[i].y > p.y) != (r[j].y > p.y) &&
          p.x < (r[j].x - r[i].x) * (p.y - r[i].y) / (r[j].y - r[i].y) + r[i].x)
        inside = !inside;
  return inside;
}

double DistanceToEdges(const std::vector<Ring>& rings, const Pt2d& p) {
  double best = INFINITY;
  for (const Ring& r : rings)
    for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
      const Pt2d ab = r[i] - r[j];
      const double len2 = ab.x * ab.x + ab.y * ab.y;
      const double u = std::clamp(((p.x - r[j].x) * ab.x + (p.y - r[j].y) * ab.y) / len2, 0.0, 1.0);
      best = std::min(best, std::hypot(p.x - r[j].x - ab.x * u, p.y - r[j].y - ab.y * u));
    }
  return best;
}

// Every point of the offset lies inside the region and t away from its boundary, up to
// the chords of the rounded inner corners.
void ExpectOffsetOf(const std::vector<Ring>& region, const std::vector<Ring>& offset, double t) {
  for (const Ring& r : offset)
    for (size_t i = 0; i < r.size(); ++i) {
      const Pt2d mid = (r[i] + r[(i + 1) % r.size()]) * 0.5;
      EXPECT_TRUE(InsideEvenOdd(region, r[i]));
      EXPECT_NEAR(DistanceToEdges(region, r[i]), t, 1e-9 + 0.01 * t);
      EXPECT_GE(DistanceToEdges(region, mid), t * 0.99);
    }
}

TEST(OffsetInward, ConcaveCornerBecomesAnArc) {
  const std::vector<Ring> l = {{Pt2d(0, 0), Pt2d(10, 0), Pt2d(10, 4), Pt2d(4, 4), Pt2d(4, 10),
                                Pt2d(0, 10)}};
  const std::vector<Ring> out = OffsetInward(l, 1.0);
  ASSERT_EQ(out.size(), 1u);
  ExpectOffsetOf(l, out, 1.0);
  EXPECT_GT(out[0].size(), 6u);  // the inner corner at (4, 4) is rounded
  // The offset L: 8 x 2 and 2 x 6 minus the corner square's rounding.
  EXPECT_NEAR(std::fabs(SignedArea(out[0])), 8 * 2 + 2 * 6 + (1 - std::numbers::pi / 4), 0.01);
}

TEST(OffsetInward, NarrowBridgeVanishesAndSplitsTheRegion) {
  // Two 4 x 4 squares joined by a bridge 1 high.
  const std::vector<Ring> dumbbell = {{Pt2d(0, 0), Pt2d(4, 0), Pt2d(4, 1.5), Pt2d(8, 1.5),
                                       Pt2d(8, 0), Pt2d(12, 0), Pt2d(12, 4), Pt2d(8, 4),
                                       Pt2d(8, 2.5), Pt2d(4, 2.5), Pt2d(4, 4), Pt2d(0, 4)}};
  const std::vector<Ring> out = OffsetInward(dumbbell, 1.0);
  ASSERT_EQ(out.size(), 2u);
  ExpectOffsetOf(dumbbell, out, 1.0);
  // Each is the square moved in (2 x 2) with a small lens reaching into the bridge's mouth,
  // between the arcs about the mouth's corners.
  for (const Ring& r : out) EXPECT_NEAR(std::fabs(SignedArea(r)), 4.0434, 0.003);
}

TEST(OffsetInward, HoleGrowsAndSwallowsTheRegion) {
  const std::vector<Ring> frame = {Rect(0, 0, 10, 10), Rect(2, 2, 8, 8)};
  const std::vector<Ring> half = OffsetInward(frame, 0.5);
  ASSERT_EQ(half.size(), 2u);  // outer ring moves in, the hole grows
  ExpectOffsetOf(frame, half, 0.5);
  double area = 0;
  for (const Ring& r : half) area += std::fabs(SignedArea(r)) * (r[0].x < 1 ? 1 : -1);
  EXPECT_NEAR(area, 81 - (49 - (4 - std::numbers::pi) * 0.25), 0.01);
  // The frame is 2 thick; only its corners hold points farther in than 1, up to
  // 2 sqrt(2) / (1 + sqrt(2)) = 1.17 on the diagonal.
  const std::vector<Ring> corners = OffsetInward(frame, 1.1);
  ASSERT_EQ(corners.size(), 4u);
  ExpectOffsetOf(frame, corners, 1.1);
  EXPECT_TRUE(OffsetInward(frame, 1.2).empty());
}

TEST(OffsetInward, NothingForBadDistances) {
  for (double t : {0.0, -1.0, double(NAN), double(INFINITY)})
    EXPECT_TRUE(OffsetInward({Rect(0, 0, 1, 1)}, t).empty());
}
}  // namespace
