// The sphere picture: elements land where they faced the laser, the hidden half and what
// lies beyond the sphere's edge are left out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/tavrel/mark_watch.h"
#include "apps/tavrel/sphere_svg.h"

namespace {
// The polylines drawn in pen 7's colour (#010203).
std::string Pen7Lines(const std::string& svg) {
  const size_t at = svg.find("stroke=\"#010203\"");
  if (at == std::string::npos) return "";
  return svg.substr(at, svg.find("</g>", at) - at);
}

cli::MarkedElement Element(double lon, double lat, std::vector<Pt2d> points) {
  cli::MarkedElement el;
  el.lon = lon;
  el.lat = lat;
  device::MarkedCurve curve;
  curve.pen = 7;
  curve.points = std::move(points);
  el.curves.push_back(curve);
  return el;
}

std::string Picture(const cli::SphereView& view, const std::vector<cli::MarkedElement>& els) {
  return cli::SphereSvg(view, els, [](int) { return 0x030201u; });
}
}  // namespace

TEST(SpherePicture, AnElementLiesAroundThePointThatFacedTheLaser) {
  cli::SphereView view;
  view.viewLong = 90;
  view.viewLat = 0;
  // Seen from where it was marked: its plane drawing, x to the right and y up (SVG y down).
  const std::string lines = Pen7Lines(Picture(view, {Element(90, 0, {Pt2d(0, 0), Pt2d(0, 3)})}));
  EXPECT_NE(std::string::npos, lines.find("<polyline points=\"0.000,-0.000")) << lines;
  EXPECT_NE(std::string::npos, lines.find("0.000,-3.000\"")) << lines;

  // From 90 degrees further east, the same element stands on the left edge of the sphere.
  view.viewLong = 180;
  const std::string side = Pen7Lines(Picture(view, {Element(90, 0, {Pt2d(0, 0), Pt2d(0, 3)})}));
  EXPECT_NE(std::string::npos, side.find("-25.000,-0.000")) << side;
}

TEST(SpherePicture, TheHiddenHalfAndPointsBeyondTheEdgeAreLeftOut) {
  cli::SphereView view;  // from longitude 0, latitude 20
  const std::string back = Pen7Lines(Picture(view, {Element(180, -20, {Pt2d(-1, 0), Pt2d(1, 0)})}));
  EXPECT_EQ(std::string::npos, back.find("<polyline")) << back;
  // A line that runs off the sphere seen from the laser keeps only its reachable part.
  view.viewLat = 0;
  const std::string cut = Pen7Lines(Picture(view, {Element(0, 0, {Pt2d(0, 0), Pt2d(40, 0)})}));
  EXPECT_NE(std::string::npos, cut.find("<polyline")) << cut;
  EXPECT_EQ(std::string::npos, cut.find("25.5")) << cut;
}
