#pragma once
// The length of an entity tree's curves and the box around them, as the trace's summary of
// the tree gives them, and each curve's own length, as the list's timing needs it. Measures
// are kept for the trees marked again (a job marks the same texts and drawings thousands of
// times, and measuring, a hypot a segment, is most of what taking a tree for the list
// costs). A kept measure is found by the curves' points, compared bit for bit, so it serves
// exactly the trees it was made from. Bounded: kMaxKeptMeasures trees, kMaxMeasuredPoints
// points in all; past either, the oldest goes.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "seam/host_geom.h"

namespace device {
struct PathMeasure {
  std::vector<double> lengths;  // each curve's, in the order given
  std::string json;             // ,"length":L,"extent":[xmin,ymin,xmax,ymax] (or null)
};

constexpr size_t kMaxKeptMeasures = 64;
constexpr size_t kMaxMeasuredPoints = 1u << 20;

// MeasureOf(curves) -> the measure of the curves' points, in order: the length of every
// segment of each curve summed, and the box of all points.
std::shared_ptr<const PathMeasure> MeasureOf(const std::vector<const std::vector<Pt2d>*>& curves);
}  // namespace device
