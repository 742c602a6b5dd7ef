// The stand-in of the host's mathlib.dll, in the host vendor's ABI: the members of Pt2d
// and CMatrix2d as the seam declares them, exported under their decorated names (the
// module-definition file comes from what the plug-in's adapter imports), each forwarding
// through plain C into the simulation.
#include "platform/vendor/sim_c.h"

Pt2d& Pt2d::Normalize() {
  zsim_Pt2d_Normalize(this);
  return *this;
}

Pt2d& Pt2d::Rotate(double angle) {
  zsim_Pt2d_Rotate(this, angle);
  return *this;
}

CMatrix2d CMatrix2d::Identity() {
  zsim_CMatrix2d_Identity(this);
  return *this;
}

CMatrix2d CMatrix2d::Rotate(double x, double y, double angle) {
  zsim_CMatrix2d_Rotate(this, x, y, angle);
  return *this;
}

CMatrix2d CMatrix2d::Move(double dx, double dy) {
  zsim_CMatrix2d_Move(this, dx, dy);
  return *this;
}
