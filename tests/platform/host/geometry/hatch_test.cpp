#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/geometry/hatch_fill.h"
#include "tests/platform/host/geometry/geometry_helpers.h"

namespace {
using geotest::Rect;
using host::geo::HatchKind;
using host::geo::HatchRegion;
using host::geo::HatchPlan;
using host::geo::Polyline;

HatchPlan Plan(HatchKind kind, double dist = 1.0, double angle = 0.0, double edge = 0.0) {
  HatchPlan s;
  s.kind = kind;
  s.dLineDist = dist;
  s.dAngle = angle;
  s.dEdgeDist = edge;
  return s;
}

double Length(const Polyline& p) {
  double l = 0;
  for (size_t i = 1; i < p.pts.size(); ++i)
    l += std::hypot(p.pts[i].x - p.pts[i - 1].x, p.pts[i].y - p.pts[i - 1].y);
  return l;
}

// The square of 10 at distance 1 gets 9 lines: they lie at whole distances above its lowest
// edge, and the one that would lie on the top edge would only retrace the outline.
TEST(HatchFill, SquareAtDistanceOneHasNineFullLines) {
  CEntHatchGroup group;
  group.m_hatch.m_nHatchAttrib = 0x01;
  group.m_hatch.m_nHatchPen = 7;
  geotest::ClosedCurve(Rect(0, 0, 10, 10))->InsertToChildTail(&group);
  group.ReHatchFill();

  const auto lines = geotest::Curves(&group, true);
  ASSERT_EQ(lines.size(), 9u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& pts = lines[i]->GetPoints();
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_NEAR(pts[0].y, i + 1.0, 1e-12);
    EXPECT_NEAR(pts[0].x, 0.0, 1e-12);  // every line drawn the same way
    EXPECT_NEAR(pts[1].x, 10.0, 1e-12);
    EXPECT_EQ(lines[i]->GetPen(), 7);
  }
  EXPECT_EQ(geotest::Curves(&group, false).size(), 1u);  // the contour stays

  group.ReHatchFill();  // filling again replaces the lines
  EXPECT_EQ(geotest::Curves(&group, true).size(), 9u);
}

TEST(HatchFill, AngleTurnsTheLines) {
  struct Case {
    double angle;
    size_t lines;
  } cases[] = {{90, 9}, {45, 14}, {-30, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const auto out = HatchRegion({Rect(0, 0, 10, 10)}, Plan(HatchKind::OneWay, 1.0, c.angle));
    ASSERT_EQ(out.size(), c.lines);
    const double a = c.angle * std::numbers::pi / 180;
    for (const Polyline& p : out) {
      const Pt2d d = p.pts[1] - p.pts[0];
      EXPECT_NEAR(d.x * std::sin(a) - d.y * std::cos(a), 0.0, 1e-9);  // along the angle
      EXPECT_GT(d.x * std::cos(a) + d.y * std::sin(a), 0.0);          // all one way
      for (const Pt2d& q : p.pts) {  // ends on the outline
        const double toEdge = std::min({q.x, 10 - q.x, q.y, 10 - q.y});
        EXPECT_NEAR(toEdge, 0.0, 1e-9);
      }
    }
  }
}

TEST(HatchFill, BackAndForthAlternatesAndContinuousJoinsThem) {
  const auto bf = HatchRegion({Rect(0, 0, 10, 10)}, Plan(HatchKind::BackForth));
  ASSERT_EQ(bf.size(), 9u);
  for (size_t i = 1; i < bf.size(); ++i)
    EXPECT_EQ(bf[i].pts[0].x, bf[i - 1].pts[1].x) << "line " << i << " starts where the last ended";

  const auto path = HatchRegion({Rect(0, 0, 10, 10)}, Plan(HatchKind::Continuous));
  ASSERT_EQ(path.size(), 1u);
  ASSERT_EQ(path[0].pts.size(), 18u);
  EXPECT_NEAR(Length(path[0]), 9 * 10 + 8 * 1.0, 1e-9);  // nine lines and eight steps up
}

TEST(HatchFill, ContinuousPathsSplitAroundAHole) {
  // A U shape: the rows crossing both arms cannot be one path.
  const host::geo::Ring u = {Pt2d(0, 0), Pt2d(9, 0), Pt2d(9, 9), Pt2d(6, 9),
                             Pt2d(6, 3), Pt2d(3, 3), Pt2d(3, 9), Pt2d(0, 9)};
  const auto paths = HatchRegion({u}, Plan(HatchKind::Continuous));
  ASSERT_EQ(paths.size(), 2u);  // the base with the left arm, and the right arm
  double total = 0;
  for (const Polyline& p : paths) total += Length(p);
  const auto lines = HatchRegion({u}, Plan(HatchKind::OneWay));
  double lineTotal = 0;
  for (const Polyline& p : lines) lineTotal += Length(p);
  EXPECT_GT(total, lineTotal);  // the same lines plus the joins
}

TEST(HatchFill, RingsShrinkByTheDistance) {
  const auto rings = HatchRegion({Rect(0, 0, 10, 10)}, Plan(HatchKind::Rings));
  ASSERT_EQ(rings.size(), 4u);  // sides 8, 6, 4, 2; at 5 in nothing is left
  for (size_t k = 0; k < rings.size(); ++k) {
    const Polyline& r = rings[k];
    EXPECT_TRUE(r.bClosed);
    EXPECT_EQ(r.pts.front(), r.pts.back());
    EXPECT_EQ(r.pts.size(), 5u);
    const double in = k + 1.0;
    for (const Pt2d& p : r.pts) {
      EXPECT_TRUE(std::fabs(p.x - in) < 1e-9 || std::fabs(p.x - (10 - in)) < 1e-9);
      EXPECT_TRUE(std::fabs(p.y - in) < 1e-9 || std::fabs(p.y - (10 - in)) < 1e-9);
    }
  }
}

TEST(HatchFill, EdgeDistanceAndFollowEdge) {
  HatchPlan plan = Plan(HatchKind::OneWay, 1.0, 0.0, 0.5);
  plan.bFollowEdge = true;
  const auto out = HatchRegion({Rect(0, 0, 10, 10)}, plan);
  // First the outline moved in by 0.5, then lines 1.5 .. 8.5 from 0.5 to 9.5.
  ASSERT_EQ(out.size(), 1u + 8u);
  EXPECT_TRUE(out[0].bClosed);
  EXPECT_NEAR(Length(out[0]), 4 * 9.0, 1e-9);
  for (size_t i = 1; i < out.size(); ++i) {
    EXPECT_NEAR(out[i].pts[0].y, 0.5 + i, 1e-9);
    EXPECT_NEAR(out[i].pts[0].x, 0.5, 1e-9);
    EXPECT_NEAR(out[i].pts[1].x, 9.5, 1e-9);
  }
}

// A square with a square hole: with "All calc" the hole stays empty; without it each
// contour is a child of its own and is filled whole.
TEST(HatchFill, AllCalcMakesInnerContoursHoles) {
  for (int attrib : {0x01, 0x00}) {
    SCOPED_TRACE(attrib);
    CEntHatchGroup group;
    group.m_hatch.m_nHatchAttrib = attrib;
    geotest::ClosedCurve(Rect(0, 0, 10, 10))->InsertToChildTail(&group);
    geotest::ClosedCurve(Rect(3, 3, 7, 7))->InsertToChildTail(&group);
    group.ReHatchFill();
    double atFive = 0;
    int spansAtFive = 0;
    for (const CEntCurve2d* c : geotest::Curves(&group, true))
      if (c->GetPoints()[0].y == 5.0) {
        atFive += c->GetLength();
        ++spansAtFive;
      }
    if (attrib) {
      EXPECT_EQ(spansAtFive, 2);
      EXPECT_DOUBLE_EQ(atFive, 6.0);
    } else {
      EXPECT_EQ(spansAtFive, 2);  // the outer square's line and the inner square's
      EXPECT_DOUBLE_EQ(atFive, 14.0);
    }
  }
}

TEST(HatchFill, BadParametersMakeNothing) {
  for (double dist :
       {0.0, -1.0, double(NAN), double(INFINITY), 1e-9}) {  // 1e-9: far too many lines
    SCOPED_TRACE(dist);
    EXPECT_TRUE(HatchRegion({Rect(0, 0, 10, 10)}, Plan(HatchKind::OneWay, dist)).empty());
    EXPECT_TRUE(HatchRegion({Rect(0, 0, 10, 10)}, Plan(HatchKind::Rings, dist)).empty());
  }
  // Open and degenerate curves bound nothing.
  EXPECT_TRUE(HatchRegion({{Pt2d(0, 0), Pt2d(5, 5)}}, Plan(HatchKind::OneWay)).empty());
  const HatchPlan lines = Plan(HatchKind::OneWay);
  EXPECT_TRUE(HatchRegion({{Pt2d(0, 0), Pt2d(5, 5), Pt2d(10, 10)}}, lines).empty());
  EXPECT_TRUE(HatchRegion({{Pt2d(0, 0), Pt2d(NAN, 1), Pt2d(1, 0)}}, lines).empty());
}

TEST(HatchFill, AttributeBitsChooseTheKind) {
  struct Case {
    int attrib;
    HatchKind kind;
    bool follow;
  } cases[] = {{0x81, HatchKind::OneWay, false},   {0x08, HatchKind::BackForth, false},
               {0x0C, HatchKind::Continuous, false}, {0x12, HatchKind::Rings, true},
               {0x1C, HatchKind::Rings, false},      {0x04, HatchKind::OneWay, false}};
  for (const Case& c : cases) {
    const HatchPlan s = host::geo::HatchPlanOf(c.attrib, 1, 0, 0);
    EXPECT_EQ(s.kind, c.kind) << c.attrib;
    EXPECT_EQ(s.bFollowEdge, c.follow) << c.attrib;
  }
}
}  // namespace
