#pragma once
// The picture of a marked sphere: an orthographic view of the sphere from one longitude
// and latitude, with its graticule (every 15 degrees), the origin, and every marked element
// laid onto the surface around the point that faced the laser when it was marked. The
// element's plane drawing is projected onto the sphere along the laser's direction, x
// toward increasing longitude and y toward increasing latitude; what lies beyond the
// sphere's edge seen from the laser, or on the hidden half, is left out.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cli {
struct MarkedElement;

struct SphereView {
  double radius = 25.0;  // mm
  double viewLong = 0.0, viewLat = 20.0;  // degrees: the point seen in the middle
  double originLong = 0.0, originLat = 0.0;
  std::string title;
};

// SphereSvg(view, elements, penColor) -> the SVG text; penColor(pen) gives 0x00BBGGRR.
std::string SphereSvg(const SphereView& view, const std::vector<MarkedElement>& elements,
                      const std::function<uint32_t(int pen)>& penColor);
}  // namespace cli
