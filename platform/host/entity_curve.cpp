/*
 * Keeps a curve's points in a CurveState built inside the entity's opaque block, along with the
 * box around them. Construction and TransformOwn both end in BoxPoints, so the stored box follows
 * the points. AddOwnPoints can therefore often give it out without walking them.
 */
#include <cmath>

#include "host/box_add.h"
#include "host/entity_state.h"

CEntCurve2d::CEntCurve2d(const Pt2d& p0, const Pt2d& p1) : CEntCurve2d(std::vector<Pt2d>{p0, p1}) {}

CEntCurve2d::CEntCurve2d(const Pt2d* points, int count)
    : CEntCurve2d(points && count > 0 ? std::vector<Pt2d>(points, points + count) : std::vector<Pt2d>()) {}

// Placement new starts the state's life in raw bytes, so the destructor has to end it by hand, or
// the vector's memory would leak.
CEntCurve2d::CEntCurve2d(std::vector<Pt2d> points) : CEntity(ENT_CURVE) {
  ::new (static_cast<void*>(m_hostPrivate)) CurveState{std::move(points), Box2d()};
  BoxPoints();
}

CEntCurve2d::~CEntCurve2d() { Curve().~CurveState(); }

const std::vector<Pt2d>& CEntCurve2d::GetPoints() const { return Curve().points; }

void CEntCurve2d::BoxPoints() {
  Curve().ownBox = Box2d();
  for (const Pt2d& p : Curve().points) host::AddToBox(Curve().ownBox, p);
}

int CEntCurve2d::GetPointCount() const { return static_cast<int>(Curve().points.size()); }

// Three points at least: p0, p1, p0 is closed, two equal points are not.
bool CEntCurve2d::IsClosed() const {
  return Curve().points.size() >= 3 && Curve().points.front() == Curve().points.back();
}

double CEntCurve2d::GetLength() const {
  double length = 0.0;
  // Starts at 1, so a curve of no point or one has length 0.
  for (size_t i = 1; i < Curve().points.size(); ++i)
    length += std::hypot(Curve().points[i].x - Curve().points[i - 1].x, Curve().points[i].y - Curve().points[i - 1].y);
  return length;
}

void CEntCurve2d::AddOwnPoints(Box2d& box) const {
  // Into an empty box the points give exactly their own box; into another, they are added
  // one by one, as the order of equal minima (0 and -0) could otherwise differ.
  if (box.bEmpty) {
    box = Curve().ownBox;
    return;
  }
  for (const Pt2d& p : Curve().points) host::AddToBox(box, p);
}

void CEntCurve2d::TransformOwn(const CMatrix2d& matrix, int) {
  for (Pt2d& p : Curve().points) p = matrix.Apply(p);
  BoxPoints();
}
