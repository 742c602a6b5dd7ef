// The entities the host makes for a caller, in the host's memory (CEntity::operator new).
#include "seam/host_entity.h"

CEntGroup* NewEntGroup() { return new CEntGroup(); }
CEntCurve2d* NewEntCurve2d(const Pt2d& p0, const Pt2d& p1) { return new CEntCurve2d(p0, p1); }
CEntCurve2d* NewEntCurve2d(const Pt2d* points, int count) { return new CEntCurve2d(points, count); }
CEntHatchGroup* NewEntHatchGroup() { return new CEntHatchGroup(); }
CEntText* NewEntText() { return new CEntText(); }
CEntVectorFile* NewEntVectorFile() { return new CEntVectorFile(); }
