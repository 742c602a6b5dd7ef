// The plug-in's geometry as a build against the host's libraries runs it: through the
// adapter, compiled in the host vendor's ABI, into the stand-in mathlib.dll, and from there
// through plain C into the simulation. A fault of the convention (this, the hidden result
// pointer, doubles on the stack) shows as a wrong number or a broken stack.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "seam/host_geom.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(VendorGeometry, PointsNormalizeAndRotateInPlace) {
  struct Case {
    Pt2d in;
    double angle;
    Pt2d unit, turned;
  };
  const Case cases[] = {
      {{3, 4}, kPi / 2, {0.6, 0.8}, {-0.8, 0.6}},
      {{0, 0}, kPi, {0, 0}, {0, 0}},
      {{-2, 0}, -kPi / 2, {-1, 0}, {0, 1}},
  };
  for (const Case& c : cases) {
    Pt2d p = c.in;
    Pt2d& same = p.Normalize();
    EXPECT_EQ(&same, &p);
    EXPECT_NEAR(p.x, c.unit.x, 1e-12);
    EXPECT_NEAR(p.y, c.unit.y, 1e-12);
    p.Rotate(c.angle);
    EXPECT_NEAR(p.x, c.turned.x, 1e-12);
    EXPECT_NEAR(p.y, c.turned.y, 1e-12);
  }
}

TEST(VendorGeometry, MatricesComposeInPlaceAndReturnTheirCopy) {
  CMatrix2d m;
  m.Move(5, -3);
  const CMatrix2d copy = m.Rotate(1, 1, kPi / 2);
  EXPECT_EQ(0, std::memcmp(&copy, &m, sizeof m));
  // (2, 1): moved to (7, -2), then a quarter turn about (1, 1) gives (4, 7).
  const Pt2d p = m.Apply({2, 1});
  EXPECT_NEAR(p.x, 4, 1e-12);
  EXPECT_NEAR(p.y, 7, 1e-12);
  m.Identity();
  EXPECT_TRUE(m.IsIdentity());
}

}  // namespace
