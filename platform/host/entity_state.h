#pragma once
// The simulated host's own state of its entities, placed in the opaque blocks the seam's
// classes hold for it, and reached through each class's one accessor.

#include <new>
#include <string>
#include <vector>

#include "seam/host_entity.h"

struct CEntity::HostState {
  Box2d box;
  std::u16string name;
  CEntity* parent = nullptr;
  CEntity* child = nullptr;
  CEntity* lastChild = nullptr;  // appending stays constant time
  CEntity* next = nullptr;
  uint32_t flags = 0;
  int pen = 0;
  uint16_t kind;

  explicit HostState(uint16_t k) : kind(k) {}
};

struct CEntCurve2d::CurveState {
  std::vector<Pt2d> points;
  Box2d ownBox;  // the box of the points, made once per change, not at every UpdateBox
};

inline CEntity::HostState& CEntity::Host() {
  static_assert(sizeof(HostState) <= sizeof m_hostPrivate && alignof(HostState) <= 8);
  return *std::launder(reinterpret_cast<HostState*>(m_hostPrivate));
}
inline const CEntity::HostState& CEntity::Host() const {
  return *std::launder(reinterpret_cast<const HostState*>(m_hostPrivate));
}
inline CEntCurve2d::CurveState& CEntCurve2d::Curve() {
  static_assert(sizeof(CurveState) <= sizeof m_hostPrivate && alignof(CurveState) <= 8);
  return *std::launder(reinterpret_cast<CurveState*>(m_hostPrivate));
}
inline const CEntCurve2d::CurveState& CEntCurve2d::Curve() const {
  return *std::launder(reinterpret_cast<const CurveState*>(m_hostPrivate));
}
