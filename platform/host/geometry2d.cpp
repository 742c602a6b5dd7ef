#include <cmath>

#include "seam/host_geom.h"

Pt2d& Pt2d::Normalize() {
  const double len = std::hypot(x, y);
  // Zero, infinite and NaN lengths fail this test and give (0, 0); (3, 4) has length 5 and gives
  // (0.6, 0.8).
  if (len > 0.0 && std::isfinite(len)) {
    x /= len;
    y /= len;
  } else {
    x = y = 0.0;
  }
  return *this;
}

Pt2d& Pt2d::Rotate(double angle) {
  const double cs = std::cos(angle), sn = std::sin(angle);
  // Held apart because the line for y still needs the old x.
  const double nx = x * cs - y * sn;
  y = x * sn + y * cs;
  x = nx;
  return *this;
}

CMatrix2d CMatrix2d::Identity() {
  *this = CMatrix2d();
  return *this;
}

// The result applies this matrix first and m second. It is built in r because the later lines
// still read the old values, also when m is this same matrix.
CMatrix2d CMatrix2d::Multiply(const CMatrix2d& m) {
  CMatrix2d r;
  r.a = m.a * a + m.c * b;
  r.b = m.b * a + m.d * b;
  r.c = m.a * c + m.c * d;
  r.d = m.b * c + m.d * d;
  r.e = m.a * e + m.c * f + m.e;
  r.f = m.b * e + m.d * f + m.f;
  *this = r;
  return *this;
}

CMatrix2d CMatrix2d::Move(double dx, double dy) {
  e += dx;
  f += dy;
  return *this;
}

CMatrix2d CMatrix2d::Rotate(double x, double y, double angle) {
  const double cs = std::cos(angle), sn = std::sin(angle);
  CMatrix2d r;
  r.a = cs;
  r.b = sn;
  r.c = -sn;
  r.d = cs;
  // The shift that keeps (x, y) fixed: a quarter turn about (1, 0) gives e = 1 and f = -1, so (1,
  // 0) stays and (2, 0) goes to (1, 1).
  r.e = x - cs * x + sn * y;
  r.f = y - sn * x - cs * y;
  return Multiply(r);
}
