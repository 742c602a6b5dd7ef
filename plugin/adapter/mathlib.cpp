// The adapter's part for the host's mathlib.dll: compiled in the host vendor's ABI from the
// seam's declarations, so each call below is a thiscall to the host's member under its
// decorated name (the import library comes from this object's references, see
// cmake/ClangMsvc.cmake). The host returns a CMatrix2d by value; the copy is dropped, as
// the matrix itself has changed.
#include "plugin/adapter/adapter.h"
#include "seam/host_geom.h"

extern "C" {
void tva_Pt2d_Normalize(Pt2d* p) { p->Normalize(); }
void tva_Pt2d_Rotate(Pt2d* p, double angle) { p->Rotate(angle); }
void tva_CMatrix2d_Identity(CMatrix2d* m) { m->Identity(); }
void tva_CMatrix2d_Rotate(CMatrix2d* m, double x, double y, double angle) { m->Rotate(x, y, angle); }
void tva_CMatrix2d_Move(CMatrix2d* m, double dx, double dy) { m->Move(dx, dy); }
}
