// SPLINE entities and the spline points that hatch boundaries share.
#include "host/geometry/dxf_spline.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "host/geometry/dxf_entities.h"
#include "host/geometry/vector_readers.h"

namespace host::geo::dxf {
namespace {
constexpr int kMaxDegree = 32;
constexpr int kMinDepth = 2;   // at least 4 chords a knot span, so an S-bend is seen
constexpr int kMaxDepth = 10;  // at most 1024

// Measures to the segment from a to b, not to its endless line: the foot of the perpendicular is
// clamped to the two ends.
double Distance(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 ab = b - a, ap = p - a;
  const double len2 = ab.Dot(ab);
  // A chord whose ends coincide has no direction, so the distance to its one point is taken
  // instead of dividing by zero.
  if (!(len2 > 0)) return ap.Length();
  const double t = std::clamp(ap.Dot(ab) / len2, 0.0, 1.0);
  return (ap - ab * t).Length();
}

// Appends the points of curve over (u0, u1], halving until each chord's middle lies within
// tol of the curve.
void Subdivide(const std::function<Vec3(double)>& curve, double u0, const Vec3& p0, double u1, const Vec3& p1,
               double tol, int depth, std::vector<Vec3>& pts) {
  const double um = (u0 + u1) / 2;
  const Vec3 pm = curve(um);
  // Depths 0 and 1 split whatever the distance says, as the middle of a symmetric S lies on its
  // chord and would pass the test. At kMaxDepth the chord is taken even when it is still too far
  // off.
  if (depth < kMaxDepth && (depth < kMinDepth || Distance(pm, p0, p1) > tol)) {
    Subdivide(curve, u0, p0, um, pm, tol, depth + 1, pts);
    Subdivide(curve, um, pm, u1, p1, tol, depth + 1, pts);
    return;
  }
  // Only the end is added, the start being the end of the chord before; the caller must have
  // pushed the curve's first point itself.
  pts.push_back(p1);
}

struct Homogeneous {
  double x, y, z, w;
};
}  // namespace

// Evaluates by de Boor's algorithm in homogeneous coordinates, one knot span after another, each
// refined by Subdivide. Points are appended to pts, which is not cleared.
bool NurbsPoints(int p, std::vector<double> knots, const std::vector<Vec3>& ctrl,
                 const std::vector<double>& weights, double tol, std::vector<Vec3>& pts) {
  const size_t n = ctrl.size();
  if (n < 2 || p < 1) return true;
  // A curve of degree p needs p + 1 control points, so 3 points allow degree 2 at most. Knots
  // given for the higher degree then have the wrong count and are replaced below.
  p = std::min({p, kMaxDegree, static_cast<int>(n) - 1});
  bool sorted = knots.size() == n + p + 1 && std::is_sorted(knots.begin(), knots.end());
  // The curve runs from knots[p] to knots[n]; equal ends would leave no span to draw.
  if (sorted && !(knots[n] > knots[p])) sorted = false;
  if (!sorted) {
    knots.assign(n + p + 1, 0);
    // With 5 points of degree 3 the knots become 0 0 0 0 1 2 2 2 2, so the curve starts at the
    // first control point and ends at the last.
    for (size_t i = 0; i < knots.size(); ++i)
      knots[i] = static_cast<double>(std::clamp<ptrdiff_t>(ptrdiff_t(i) - p, 0, ptrdiff_t(n) - p));
  }
  const bool rational = weights.size() == n;
  std::vector<Homogeneous> work(p + 1);
  auto at = [&](double u) {
    // Finds the span with knots[k] <= u. The search leaves out knots[n], so the curve's end falls
    // in span n - 1 and does not reach past the control points.
    size_t k = std::upper_bound(knots.begin() + p, knots.begin() + n, u) - knots.begin() - 1;
    k = std::clamp<size_t>(k, p, n - 1);
    for (int j = 0; j <= p; ++j) {
      const Vec3& c = ctrl[k - p + j];
      // Weights of the wrong count are ignored as a whole, and a single one that is not positive
      // counts as 1.
      const double w = rational && weights[k - p + j] > 0 ? weights[k - p + j] : 1.0;
      work[j] = {c.x * w, c.y * w, c.z * w, w};
    }
    // j runs downwards because work[j] is blended with work[j - 1] of the round before, which an
    // upward loop would already have overwritten.
    for (int r = 1; r <= p; ++r)
      for (int j = p; j >= r; --j) {
        const double a0 = knots[k - p + j], a1 = knots[k + 1 + j - r];
        // Repeated knots can make a0 and a1 equal; the blend then takes the left point instead of
        // dividing by zero.
        const double a = a1 > a0 ? (u - a0) / (a1 - a0) : 0.0;
        Homogeneous& h = work[j];
        const Homogeneous& l = work[j - 1];
        h = {l.x + a * (h.x - l.x), l.y + a * (h.y - l.y), l.z + a * (h.z - l.z), l.w + a * (h.w - l.w)};
      }
    const Homogeneous& h = work[p];
    return h.w != 0 ? Vec3{h.x / h.w, h.y / h.w, h.z / h.w} : Vec3{h.x, h.y, h.z};
  };
  const std::function<Vec3(double)> curve = at;
  Vec3 prev = at(knots[p]);
  pts.push_back(prev);
  // Past the import's point limit the drawing is refused anyway: no need to go on.
  for (size_t k = p; k < n && pts.size() <= MaxImportPoints(); ++k) {
    // Spans of no length, from repeated knots, add no points. Starting afresh at each knot puts a
    // point exactly there, where the curve may have a corner.
    if (!(knots[k + 1] > knots[k])) continue;
    const Vec3 next = at(knots[k + 1]);
    Subdivide(curve, knots[k], prev, knots[k + 1], next, tol, 0, pts);
    prev = next;
  }
  return sorted;
}

void FitPoints(const std::vector<Vec3>& fit, std::optional<Vec3> t0, std::optional<Vec3> t1, double tol,
               std::vector<Vec3>& pts) {
  std::vector<Vec3> y;
  // Repeated neighbours are dropped, as their chord length of 0 would be divided by below.
  for (const Vec3& p : fit)
    if (y.empty() || (p - y.back()).Length() > 0) y.push_back(p);
  const size_t n = y.size();
  if (n < 2) return;
  std::vector<double> h(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) h[i] = (y[i + 1] - y[i]).Length();
  // Only a tangent's direction counts, since the parameter is chord length and the end slope is
  // set to unit speed. A zero vector counts as no tangent.
  auto unit = [](std::optional<Vec3> v) -> std::optional<Vec3> {
    if (!v || !(v->Length() > 0)) return std::nullopt;
    return *v * (1 / v->Length());
  };
  t0 = unit(t0);
  t1 = unit(t1);
  // Second derivatives M from the tridiagonal system of a cubic spline (Thomas algorithm).
  std::vector<double> a(n, 0), b(n, 1), c(n, 0);
  std::vector<Vec3> r(n);
  // Each inner row makes the slopes of the two segments at its point agree. An end row stays at b
  // = 1 and zeros, giving M = 0, unless a tangent replaces it. For (0,0), (1,0), (1,1) without
  // tangents the inner row is 4 M[1] = (-6, 6), so M[1] = (-1.5, 1.5).
  for (size_t i = 1; i + 1 < n; ++i) {
    a[i] = h[i - 1];
    b[i] = 2 * (h[i - 1] + h[i]);
    c[i] = h[i];
    r[i] = ((y[i + 1] - y[i]) * (1 / h[i]) - (y[i] - y[i - 1]) * (1 / h[i - 1])) * 6;
  }
  if (t0) {
    b[0] = 2 * h[0];
    c[0] = h[0];
    r[0] = ((y[1] - y[0]) * (1 / h[0]) - *t0) * 6;
  }
  if (t1) {
    a[n - 1] = h[n - 2];
    b[n - 1] = 2 * h[n - 2];
    r[n - 1] = (*t1 - (y[n - 1] - y[n - 2]) * (1 / h[n - 2])) * 6;
  }
  for (size_t i = 1; i < n; ++i) {
    const double m = a[i] / b[i - 1];
    b[i] -= m * c[i - 1];
    r[i] = r[i] - r[i - 1] * m;
  }
  std::vector<Vec3> M(n);
  M[n - 1] = r[n - 1] * (1 / b[n - 1]);
  for (size_t i = n - 1; i-- > 0;) M[i] = (r[i] - M[i + 1] * c[i]) * (1 / b[i]);

  pts.push_back(y[0]);
  for (size_t i = 0; i + 1 < n && pts.size() <= MaxImportPoints(); ++i) {
    const double hi = h[i];
    const std::function<Vec3(double)> seg = [&, i, hi](double t) {
      const double bb = t / hi, aa = 1 - bb;
      // The terms with M vanish at both ends, so neighbouring segments meet exactly at the fit
      // points.
      return y[i] * aa + y[i + 1] * bb + (M[i] * (aa * aa * aa - aa) + M[i + 1] * (bb * bb * bb - bb)) * (hi * hi / 6);
    };
    Subdivide(seg, 0, y[i], hi, y[i + 1], tol, 0, pts);
  }
}

bool DrawSpline(Drawing& d, const Entity& e, Range, const Place& place) {
  bool ok = true;
  const int degree = e.Int(71, 3, ok);
  std::vector<double> knots, weights;
  std::vector<Vec3> ctrl, fit;
  std::optional<Vec3> t0, t1;
  const Tokens& t = e.T();
  // An x code starts a new point and the y and z codes fill in the latest one, so a y or z before
  // the first x is ignored.
  for (size_t i = e.Begin() + 1; i < e.End() && ok; ++i) {
    const int code = t.Code(i);
    if (t.Is(i, 100, "AcDbHelix")) break;  // a HELIX's own data follows its spline's
    if (!d.Room(ctrl.size() + fit.size() + knots.size() / 2)) return true;
    switch (code) {
      case 40: knots.push_back(t.Num(i, ok)); break;
      case 41: weights.push_back(t.Num(i, ok)); break;
      case 10: ctrl.push_back({t.Num(i, ok), 0, 0}); break;
      case 20: if (!ctrl.empty()) ctrl.back().y = t.Num(i, ok); break;
      case 30: if (!ctrl.empty()) ctrl.back().z = t.Num(i, ok); break;
      case 11: fit.push_back({t.Num(i, ok), 0, 0}); break;
      case 21: if (!fit.empty()) fit.back().y = t.Num(i, ok); break;
      case 31: if (!fit.empty()) fit.back().z = t.Num(i, ok); break;
      case 12: t0 = Vec3{t.Num(i, ok), 0, 0}; break;
      case 22: if (t0) t0->y = t.Num(i, ok); break;
      case 32: if (t0) t0->z = t.Num(i, ok); break;
      case 13: t1 = Vec3{t.Num(i, ok), 0, 0}; break;
      case 23: if (t1) t1->y = t.Num(i, ok); break;
      case 33: if (t1) t1->z = t.Num(i, ok); break;
      default: break;
    }
  }
  if (!ok) return Refused(d, e);
  const double tol = d.Tolerance(place.m);
  std::vector<Vec3> pts;
  if (ctrl.size() >= 2 && !NurbsPoints(degree, knots, ctrl, weights, tol, pts)) {
    // Knots not to be used: a closed spline is drawn as the periodic curve over its
    // control points (they wrap round, on uniform knots), an open one on clamped ones.
    d.Report().Note("a SPLINE of knots not in order drawn on uniform knots");
    // An open spline keeps the clamped curve that NurbsPoints has already put in pts.
    if (e.Int(70, 0, ok) & 1) {
      const int p = std::clamp(degree, 1, std::min(kMaxDegree, static_cast<int>(ctrl.size()) - 1));
      std::vector<Vec3> wrapped = ctrl;
      std::vector<double> w = weights.size() == ctrl.size() ? weights : std::vector<double>();
      // Repeating the first p points closes the curve: 4 points of degree 3 become 7 with knots 0
      // to 10, and the curve runs from 3 to 7, ending where it began.
      for (int k = 0; k < p; ++k) {
        wrapped.push_back(ctrl[k]);
        if (!w.empty()) w.push_back(weights[k]);
      }
      std::vector<double> uniform(wrapped.size() + p + 1);
      for (size_t k = 0; k < uniform.size(); ++k) uniform[k] = static_cast<double>(k);
      // NurbsPoints appends, so the clamped curve of the first call must go.
      pts.clear();
      NurbsPoints(p, uniform, wrapped, w, tol, pts);
    }
  } else if (ctrl.size() < 2) {
    FitPoints(fit, t0, t1, tol, pts);
  }
  if (pts.size() < 2) return false;
  d.Line(place.m, pts, false);
  return true;
}
}  // namespace host::geo::dxf
