// The plug-in's side of the host's 2-D geometry in a build against the host's libraries:
// each operation goes through the adapter (plugin/adapter/), which calls mathlib.dll in the
// host vendor's ABI.
#include "plugin/adapter/adapter.h"
#include "seam/host_geom.h"

Pt2d& Pt2d::Normalize() {
  tva_Pt2d_Normalize(this);
  return *this;
}

Pt2d& Pt2d::Rotate(double angle) {
  tva_Pt2d_Rotate(this, angle);
  return *this;
}

CMatrix2d CMatrix2d::Identity() {
  tva_CMatrix2d_Identity(this);
  return *this;
}

CMatrix2d CMatrix2d::Rotate(double x, double y, double angle) {
  tva_CMatrix2d_Rotate(this, x, y, angle);
  return *this;
}

CMatrix2d CMatrix2d::Move(double dx, double dy) {
  tva_CMatrix2d_Move(this, dx, dy);
  return *this;
}
