/*
 * Draws a marked sphere as SVG text, seen from far away along one direction. Points are computed
 * as vectors from the sphere's centre, a Camera turns them into screen coordinates or rejects them
 * as hidden, and Runs joins neighbouring visible points into polylines. The graticule and the
 * marked curves both take this path. SphereSvg writes the layers from back to front: background,
 * disc, graticule, curves by pen, and the origin sign on top.
 */
#include "apps/tavrel/sphere_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "apps/tavrel/mark_watch.h"
#include "seam/host_geom.h"

namespace cli {
namespace {
constexpr int kMaxSplits = 64;  // pieces of one plane segment, so that it bends with the sphere

struct V3 {
  double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The unit vector of a point on the sphere, and the unit tangents toward increasing
// longitude and latitude there. Angles beyond the poles go on over them.
V3 Dir(double lon, double lat) {
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}
// This tangent is the same at every latitude, so only the longitude is needed.
V3 East(double lon) { return {-std::sin(lon), std::cos(lon), 0}; }
V3 North(double lon, double lat) {
  return {-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat)};
}

// v points from the centre to the viewer, ex to the right and ny up. They must be unit vectors at
// right angles to each other, because Project reads coordinates as plain dot products.
struct Camera {
  V3 v, ex, ny;
  // The screen point of q (y down); false when q is on the hidden half.
  bool Project(V3 q, double& sx, double& sy) const {
    // A point exactly on the rim gives 0 and still counts as visible.
    if (Dot(q, v) < 0) return false;
    sx = Dot(q, ex);
    sy = -Dot(q, ny);
    return true;
  }
};

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

std::string XmlText(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The lowest byte is red: 0x00112233 gives #332211. The buffer holds exactly the seven characters
// and the terminator.
std::string Color(uint32_t bgr) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  return buf;
}

// Collects the visible runs of a sequence of sphere points as SVG polylines.
class Runs {
 public:
  explicit Runs(const Camera& cam) : m_cam(cam) {}
  void Add(V3 q) {
    double x = 0, y = 0;
    if (!m_cam.Project(q, x, y)) {
      Break();
      return;
    }
    m_run += (m_run.empty() ? "" : " ") + Num(x) + "," + Num(y);
    ++m_nPoints;
  }
  // A run of a single point is dropped, as it makes no line.
  void Break() {
    if (m_nPoints >= 2) m_out += "<polyline points=\"" + m_run + "\"/>\n";
    m_run.clear();
    m_nPoints = 0;
  }
  // Closes the run still open before handing the text over, so the last points are not lost.
  std::string Take() {
    Break();
    return std::move(m_out);
  }

 private:
  // Held by reference, so the camera must outlive this object.
  const Camera& m_cam;
  std::string m_run, m_out;
  int m_nPoints = 0;
};

std::string Graticule(const Camera& cam, double r) {
  Runs runs(cam);
  // Meridians run from pole to pole in steps of 2 degrees, and the break after each keeps it from
  // being joined to the next.
  for (int lon = 0; lon < 360; lon += 15) {
    for (int lat = -90; lat <= 90; lat += 2) runs.Add(r * Dir(lon * kDegree, lat * kDegree));
    runs.Break();
  }
  // The poles are left out, where a parallel shrinks to a point. Longitude 360 repeats 0 to close
  // the circle.
  for (int lat = -75; lat <= 75; lat += 15) {
    for (int lon = 0; lon <= 360; lon += 2) runs.Add(r * Dir(lon * kDegree, lat * kDegree));
    runs.Break();
  }
  return runs.Take();
}

// One marked curve around the point (lon, lat): its plane points projected onto the sphere
// along the laser's direction.
void AddCurve(Runs& runs, const std::vector<Pt2d>& pts, double lon, double lat, double r) {
  const V3 p = Dir(lon, lat), e = East(lon), n = North(lon, lat);
  auto put = [&](double x, double y) {
    // The height above the plane through the centre follows from the sphere's equation. For r = 25
    // and the plane point (15, 0), 625 - 225 = 400, so the point lies 20 toward the laser. A
    // negative value means the point is beyond the sphere's edge, and the line is broken there.
    const double d2 = r * r - x * x - y * y;
    if (d2 < 0) {
      runs.Break();
      return;
    }
    runs.Add(x * e + y * n + std::sqrt(d2) * p);
  };
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i == 0) {
      put(pts[0].x, pts[0].y);
      continue;
    }
    const double dx = pts[i].x - pts[i - 1].x, dy = pts[i].y - pts[i - 1].y;
    const double len = std::hypot(dx, dy);
    // A piece is about r / 40 long: for r = 25 that is 0.625, so a segment of 10 gets 16 pieces.
    // One of no length still gets one piece, and above a length of 40 the limit of 64 holds and
    // the pieces grow longer.
    const int splits = std::clamp(static_cast<int>(len / (r / 40.0)), 1, kMaxSplits);
    // Starts at 1 because the segment's first point was already put as the end of the one before.
    for (int k = 1; k <= splits; ++k) {
      const double t = static_cast<double>(k) / splits;
      put(pts[i - 1].x + dx * t, pts[i - 1].y + dy * t);
    }
  }
  runs.Break();
}
}  // namespace

std::string SphereSvg(const SphereView& view, const std::vector<MarkedElement>& elements,
                      const std::function<uint32_t(int pen)>& penColor) {
  const double r = view.radius;
  const double vl = view.viewLong * kDegree, vb = view.viewLat * kDegree;
  const Camera cam{Dir(vl, vb), East(vl), North(vl, vb)};
  // Leaves a margin of 15 percent of the radius around the disc, with the sphere's centre at 0,0.
  const double half = r * 1.15;

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"640\" viewBox=\"" +
         Num(-half) + " " + Num(-half) + " " + Num(2 * half) + " " + Num(2 * half) + "\">\n";
  svg += "<title>" + XmlText(view.title) + "</title>\n";
  svg += "<rect x=\"" + Num(-half) + "\" y=\"" + Num(-half) + "\" width=\"" + Num(2 * half) +
         "\" height=\"" + Num(2 * half) + "\" fill=\"white\"/>\n";
  svg += "<circle cx=\"0\" cy=\"0\" r=\"" + Num(r) + "\" fill=\"#f2f2ee\" stroke=\"#666\" stroke-width=\"" +
         Num(r / 200) + "\"/>\n";
  svg += "<g fill=\"none\" stroke=\"#b8b8c8\" stroke-width=\"" + Num(r / 400) + "\">\n" +
         Graticule(cam, r) + "</g>\n";

  // Elements by pen, each pen's curves in one group of its colour.
  std::vector<std::pair<int, std::string>> byPen;
  for (const MarkedElement& el : elements) {
    for (const device::MarkedCurve& c : el.curves) {
      // The list keeps the order in which pens first appear, so a pen met later is drawn over the
      // earlier ones.
      auto it = std::find_if(byPen.begin(), byPen.end(), [&](const auto& g) { return g.first == c.pen; });
      if (it == byPen.end()) it = byPen.insert(byPen.end(), {c.pen, ""});
      Runs runs(cam);
      AddCurve(runs, c.points, el.lon * kDegree, el.lat * kDegree, r);
      it->second += runs.Take();
    }
  }
  for (const auto& [pen, lines] : byPen)
    svg += "<g fill=\"none\" stroke=\"" + Color(penColor(pen)) + "\" stroke-width=\"" + Num(r / 250) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n" + lines + "</g>\n";

  double ox = 0, oy = 0;
  // The sign is left out when the origin is on the hidden half. Its circle has radius s, and the
  // cross reaches 2 * s from the middle.
  if (cam.Project(r * Dir(view.originLong * kDegree, view.originLat * kDegree), ox, oy)) {
    const double s = r / 30;
    svg += "<g stroke=\"#d02020\" stroke-width=\"" + Num(r / 200) + "\" fill=\"none\">\n<circle cx=\"" +
           Num(ox) + "\" cy=\"" + Num(oy) + "\" r=\"" + Num(s) + "\"/>\n<path d=\"M" + Num(ox - 2 * s) + "," +
           Num(oy) + " H" + Num(ox + 2 * s) + " M" + Num(ox) + "," + Num(oy - 2 * s) + " V" + Num(oy + 2 * s) +
           "\"/>\n</g>\n";
  }
  svg += "</svg>\n";
  return svg;
}
}  // namespace cli
