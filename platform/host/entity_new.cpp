// The entities the host makes for a caller, in the host's memory (CEntity::operator new).
#include "seam/host_entity.h"
#include "seam/host_entity_size.h"

#if defined(_WIN32) && defined(__i386__)
// The memory the host's allocator gives a caller's compiler for each class.
static_assert(sizeof(CEntity) == HOST_SIZE_ENTITY && sizeof(CEntGroup) == HOST_SIZE_ENT_GROUP &&
              sizeof(CEntCurve2d) == HOST_SIZE_ENT_CURVE2D && sizeof(CEntHatchGroup) == HOST_SIZE_ENT_HATCH_GROUP &&
              sizeof(CEntText) == HOST_SIZE_ENT_TEXT && sizeof(CEntVectorFile) == HOST_SIZE_ENT_VECTOR_FILE);
#endif

CEntGroup* NewEntGroup() { return new CEntGroup(); }
CEntCurve2d* NewEntCurve2d(const Pt2d& p0, const Pt2d& p1) { return new CEntCurve2d(p0, p1); }
CEntCurve2d* NewEntCurve2d(const Pt2d* points, int count) { return new CEntCurve2d(points, count); }
CEntHatchGroup* NewEntHatchGroup() { return new CEntHatchGroup(); }
CEntText* NewEntText() { return new CEntText(); }
CEntVectorFile* NewEntVectorFile() { return new CEntVectorFile(); }
