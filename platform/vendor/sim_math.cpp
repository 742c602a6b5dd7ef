// The simulated 2-D geometry through plain C, for the stand-in mathlib.dll.
#include "platform/vendor/sim_c.h"

extern "C" {
void zsim_Pt2d_Normalize(Pt2d* p) { p->Normalize(); }
void zsim_Pt2d_Rotate(Pt2d* p, double angle) { p->Rotate(angle); }
void zsim_CMatrix2d_Identity(CMatrix2d* m) { m->Identity(); }
void zsim_CMatrix2d_Rotate(CMatrix2d* m, double x, double y, double angle) { m->Rotate(x, y, angle); }
void zsim_CMatrix2d_Move(CMatrix2d* m, double dx, double dy) { m->Move(dx, dy); }
}
