#pragma once
// 2-D geometry of the host (its mathlib): points and affine matrices.

// One degree in radians (pi written out: the host's compiler builds this header without the
// C++ standard library).
inline constexpr double kDegree = 3.14159265358979323846 / 180;

// Pt2d: a point or vector of two doubles.
struct Pt2d {
  double x = 0.0;
  double y = 0.0;

  Pt2d() = default;
  Pt2d(double px, double py) : x(px), y(py) {}

  Pt2d operator+(const Pt2d& o) const { return {x + o.x, y + o.y}; }
  Pt2d operator-(const Pt2d& o) const { return {x - o.x, y - o.y}; }
  Pt2d operator*(double k) const { return {x * k, y * k}; }
  bool operator==(const Pt2d& o) const { return x == o.x && y == o.y; }

  // Normalize(): makes this vector unit length in place; a zero (or not finite) length
  // gives (0, 0). Returns *this.
  Pt2d& Normalize();
  // Rotate(angle): turns this vector in place about the origin by angle radians,
  // counter-clockwise (y grows upwards). Returns *this.
  Pt2d& Rotate(double angle);
};

// CMatrix2d: an affine map  x' = a*x + c*y + e,  y' = b*x + d*y + f.
// The operations act in place and compose after what the matrix already does; each also
// returns a copy of the result, which callers may drop.
class CMatrix2d {
public:
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

  // Identity(): resets to the identity.
  CMatrix2d Identity();
  // Rotate(x, y, angle): then turn by angle radians (counter-clockwise) about (x, y).
  CMatrix2d Rotate(double x, double y, double angle);
  // Move(dx, dy): then translate by (dx, dy).
  CMatrix2d Move(double dx, double dy);
  // Multiply(m): then apply m (this := m after this).
  CMatrix2d Multiply(const CMatrix2d& m);

  // Apply(p) -> the image of point p.
  Pt2d Apply(const Pt2d& p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
};
