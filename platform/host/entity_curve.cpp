#include <cmath>

#include "host/box_add.h"
#include "seam/host_entity.h"

CEntCurve2d::CEntCurve2d(const Pt2d& p0, const Pt2d& p1) : CEntity(ENT_CURVE), m_points{p0, p1} { BoxPoints(); }

CEntCurve2d::CEntCurve2d(const Pt2d* points, int count) : CEntity(ENT_CURVE) {
  if (points && count > 0) m_points.assign(points, points + count);
  BoxPoints();
}

CEntCurve2d::CEntCurve2d(std::vector<Pt2d> points)
    : CEntity(ENT_CURVE), m_points(std::move(points)) {
  BoxPoints();
}

void CEntCurve2d::BoxPoints() {
  m_ownBox = Box2d();
  for (const Pt2d& p : m_points) host::AddToBox(m_ownBox, p);
}

int CEntCurve2d::GetPointCount() const { return static_cast<int>(m_points.size()); }

bool CEntCurve2d::IsClosed() const {
  return m_points.size() >= 3 && m_points.front() == m_points.back();
}

double CEntCurve2d::GetLength() const {
  double length = 0.0;
  for (size_t i = 1; i < m_points.size(); ++i)
    length += std::hypot(m_points[i].x - m_points[i - 1].x, m_points[i].y - m_points[i - 1].y);
  return length;
}

void CEntCurve2d::AddOwnPoints(Box2d& box) const {
  // Into an empty box the points give exactly their own box; into another, they are added
  // one by one, as the order of equal minima (0 and -0) could otherwise differ.
  if (box.bEmpty) {
    box = m_ownBox;
    return;
  }
  for (const Pt2d& p : m_points) host::AddToBox(box, p);
}

void CEntCurve2d::TransformOwn(const CMatrix2d& matrix, int) {
  for (Pt2d& p : m_points) p = matrix.Apply(p);
  BoxPoints();
}
