#pragma once
// Three-dimensional points and affine maps of DXF geometry: an entity's object coordinate
// system (OCS) by the arbitrary-axis rule, block inserts, the drawing's unit. What is
// drawn is the top view: x and y of the world coordinates.

#include <cmath>

namespace host::geo::dxf {
struct Vec3 {
  double x = 0, y = 0, z = 0;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
  double Dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
  Vec3 Cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  double Length() const { return std::sqrt(Dot(*this)); }
};

// p' = x * p.x + y * p.y + z * p.z + o: the columns are the images of the axes.
struct Affine {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, o{0, 0, 0};

  Vec3 Apply(const Vec3& p) const { return x * p.x + y * p.y + z * p.z + o; }
  Vec3 ApplyVector(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
  // Then(m) -> m after this.
  Affine Then(const Affine& m) const { return {m.ApplyVector(x), m.ApplyVector(y), m.ApplyVector(z), m.Apply(o)}; }
  // Largest stretch of a length in the drawn (x, y) plane, for chord tolerances.
  double Scale() const {
    const double sx = std::hypot(x.x, x.y), sy = std::hypot(y.x, y.y), sz = std::hypot(z.x, z.y);
    return std::fmax(sx, std::fmax(sy, sz));
  }

  static Affine Translate(const Vec3& d) { return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, d}; }
  static Affine Scaling(double sx, double sy, double sz) { return {{sx, 0, 0}, {0, sy, 0}, {0, 0, sz}, {}}; }
  // RotateZ(a): a turn of a radians about the z axis.
  static Affine RotateZ(double a) {
    const double c = std::cos(a), s = std::sin(a);
    return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}, {}};
  }
  // Ocs(n): from the OCS of extrusion direction n to world coordinates, by the
  // arbitrary-axis rule; a zero or broken n is taken as +z.
  static Affine Ocs(Vec3 n) {
    const double len = n.Length();
    if (!(len > 1e-12) || !std::isfinite(len)) return {};
    n = n * (1 / len);
    if (n.x == 0 && n.y == 0 && n.z > 0) return {};
    const Vec3 wy{0, 1, 0}, wz{0, 0, 1};
    Vec3 ax = (std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64) ? wy.Cross(n) : wz.Cross(n);
    ax = ax * (1 / ax.Length());
    Vec3 ay = n.Cross(ax);
    ay = ay * (1 / ay.Length());
    return {ax, ay, n, {}};
  }
};
}  // namespace host::geo::dxf
