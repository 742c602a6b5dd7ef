#pragma once
// The host's drawing entities: a tree of nodes (first child, next sibling, parent), each
// with a 16-bit kind code, flags, a pen and a name. A node owns its children: deleting a
// node deletes its subtree, after taking it out of its parent.
//
// The host makes and frees its entities: the plug-in makes one with a New* function below
// and frees one it still owns with DeleteEntity, never with its own new and delete, as the
// memory is the host's. An entity's table of virtual slots is laid out alike by every
// compiler of the 32-bit target: no virtual destructor (it takes two slots with GCC, one
// with the host's compiler), slot 0 the host's one deleting destructor (Destroy), every slot
// with the host's member calling convention. The plug-in tells a class by its kind code
// (EntityAs), never by run-time type information.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "seam/host_entity_size.h"
#include "seam/host_geom.h"
#include "seam/host_string.h"
#include "seam/host_thiscall.h"

class CQFile;

// Kind codes (CEntity::GetKind).
enum : uint16_t {
  ENT_CURVE = 0x0001,       // CEntCurve2d
  ENT_GROUP = 0x0010,       // CEntGroup
  ENT_HATCH = 0x0020,       // CEntHatchGroup
  ENT_VECTORFILE = 0x0040,  // CEntVectorFile
  ENT_TEXT = 0x0200,        // CEntText
  ENT_TEXT2 = 0x0500,       // CEntText: further text kinds of the host, rebuilt as ENT_TEXT is
  ENT_TEXT3 = 0x0700,
  ENT_REGEN = 0x0800,       // CEntSerialText: content regenerates from part to part
};

// The flags of slot 0 (CEntity::Destroy): with ENT_DESTROY_FREE the entity's memory is
// freed after the entity is destroyed.
constexpr uint32_t ENT_DESTROY_FREE = 1;

// Flag bits (CEntity::GetFlags).
enum : uint32_t {
  ENT_FLAG_SELECTED = 0x01,   // selected in the document
  ENT_FLAG_HATCHLINE = 0x02,  // a hatch line made by ReHatchFill
};

// An axis-aligned box; empty until a point is added.
struct Box2d {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool bEmpty = true;
  void Add(const Pt2d& p);
  void Add(const Box2d& b);
};

// HatchParam: the hatch record a hatch group takes whole (see model/ for its use in a
// graduation condition). Field order and defaults are the host's.
struct HatchParam {
  int m_bHatchEnable = 0;
  int m_nHatchPen = 0;
  int m_nHatchAttrib = 0x81;  // 0x01 all calc, 0x02 follow edge once, 0x08/0x10/0x0C kind
  double m_dHatchEdgeDist = 0.0;
  double m_dHatchLineDist = 1.0;
  double m_dReservedA = 0.0;
  double m_dReservedB = 0.0;
  double m_dHatchAngle = 0.0;
  double m_dReservedC = 10.0;
  double m_dReservedD = 0.0;
  double m_dReservedE = 0.5;
  double m_dReservedF = 100.0 / 65535.0;
  int m_nReservedG = 0;
  int m_nReservedH = 1;
  int m_nReservedI = 0;
  double m_dReservedJ = 0.0;
  double m_dReservedK = 0.0;
};

// Stack entities of the host's own code and tests destroy themselves as what they are; an
// entity is deleted through a base pointer only by slot 0, which every class overrides, so
// the classes keep their destructors public and not virtual (a delete of a base pointer
// still warns).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

class CEntity {
public:
  static constexpr bool IsKind(uint16_t) { return true; }

  explicit CEntity(uint16_t kind);
  // Takes itself out of its parent, deletes its children. Not virtual: an entity the host
  // made is deleted through slot 0 (DeleteEntity).
  ~CEntity();
  CEntity(const CEntity&) = delete;
  CEntity& operator=(const CEntity&) = delete;

  // The host's memory for entities; the bad_alloc of a host out of memory.
  static void* operator new(size_t size);
  static void operator delete(void* block) noexcept;
  static void* operator new(size_t, void* where) noexcept { return where; }
  static void operator delete(void*, void*) noexcept {}

  // Slot 0: destroys the entity as the class it was made (each class overrides it) and,
  // when flags has ENT_DESTROY_FREE, frees its memory; -> this.
  virtual void* HOST_THISCALL Destroy(uint32_t flags);

  uint16_t GetKind() const;
  uint32_t GetFlags() const;
  void SetFlags(uint32_t flags);
  bool IsSelected() const { return (GetFlags() & ENT_FLAG_SELECTED) != 0; }

  CEntity* GetParent() const;
  CEntity* GetFirstChild() const;
  CEntity* GetNextSibling() const;
  // GetChildCount() -> the number of direct children.
  int GetChildCount() const;

  // InsertToChildTail(parent) / InsertToChildHead(parent): makes this node the last / first
  // child of parent, taking it out of its old parent first. Null parent, parent == this or
  // a parent inside this node's own subtree: nothing happens.
  void InsertToChildTail(CEntity* parent);
  void InsertToChildHead(CEntity* parent);
  // Remove(): takes this node out of its parent (the node and its subtree stay whole and
  // are now the caller's to insert or delete).
  void Remove();
  // DestroyAllChild(): deletes every child and its subtree.
  void DestroyAllChild();

  void SetPen(int pen);
  int GetPen() const;
  // SetName(name): the host copies name (one holding a zero unit, which the host's text
  // type cannot hold, is refused: the name stays as it was). GetName() -> a copy of it.
  void SetName(const std::u16string& name);
  std::u16string GetName() const;

  // UpdateBox(flags): recomputes the box of this node from its own points and its
  // children's (their boxes recomputed first). flags is reserved (0).
  void UpdateBox(int flags);
  // GetBox() -> the box as the last UpdateBox left it.
  Box2d GetBox() const;
  // Transform(matrix, flags): applies matrix to this node's own geometry and to its whole
  // subtree. flags tells which kind asked (1 a drawing moved as a whole, 8 a text turned
  // as a whole); every kind transforms all its geometry either way, and a text also keeps
  // the matrix so that later RebuildAllCurve calls stay turned. The box is not updated.
  void Transform(const CMatrix2d& matrix, int flags);

protected:
  // Slots 1 and 2: a node's own geometry, for UpdateBox and Transform (curves and texts
  // override them). The plug-in calls neither.
  virtual void HOST_THISCALL AddOwnPoints(Box2d& box) const;
  virtual void HOST_THISCALL TransformOwn(const CMatrix2d& matrix, int flags);

private:
  // The host's own state of a node (kind, flags, pen, name, box, tree links), in a block of
  // fixed size: nothing of a runtime library is part of the class's layout.
  struct HostState;
  HostState& Host();
  const HostState& Host() const;

  alignas(8) unsigned char m_hostPrivate[HOST_PRIVATE_ENTITY];
};

// A group of entities (kind 0x10); also the document's and the plug-in's containers.
class CEntGroup : public CEntity {
public:
  static constexpr bool IsKind(uint16_t kind) { return kind == ENT_GROUP; }
  CEntGroup() : CEntity(ENT_GROUP) {}
  void* HOST_THISCALL Destroy(uint32_t flags) override;
};

// A polyline (kind 0x01).
class CEntCurve2d : public CEntity {
public:
  static constexpr bool IsKind(uint16_t kind) { return kind == ENT_CURVE; }
  CEntCurve2d(const Pt2d& p0, const Pt2d& p1);
  // From count points (none when points is null or count <= 0).
  CEntCurve2d(const Pt2d* points, int count);
  explicit CEntCurve2d(std::vector<Pt2d> points);
  ~CEntCurve2d();
  void* HOST_THISCALL Destroy(uint32_t flags) override;

  // GetPointCount() -> the number of points.
  int GetPointCount() const;
  // The points, for the host's own code: the plug-in reads none.
  const std::vector<Pt2d>& GetPoints() const;
  // IsClosed() -> true when there are at least 3 points and the last equals the first.
  bool IsClosed() const;
  // GetLength() -> the sum of the segment lengths.
  double GetLength() const;

protected:
  void HOST_THISCALL AddOwnPoints(Box2d& box) const override;
  void HOST_THISCALL TransformOwn(const CMatrix2d& matrix, int flags) override;

private:
  // The host's own state of a curve (its points and their box), in a block of fixed size.
  struct CurveState;
  CurveState& Curve();
  const CurveState& Curve() const;
  void BoxPoints();  // the points' box, after every change of them

  alignas(8) unsigned char m_hostPrivate[HOST_PRIVATE_ENT_CURVE2D];
};

// A hatch group (kind 0x20): it holds closed curves (its contours) and, after
// ReHatchFill, the hatch lines over them (curves flagged ENT_FLAG_HATCHLINE, pen
// m_hatch.m_nHatchPen).
class CEntHatchGroup : public CEntity {
public:
  static constexpr bool IsKind(uint16_t kind) { return kind == ENT_HATCH; }
  CEntHatchGroup() : CEntity(ENT_HATCH) {}
  void* HOST_THISCALL Destroy(uint32_t flags) override;

  int m_bContour = 0;  // non-zero: the contours are marked too
  HatchParam m_hatch;

  // ReHatchFill(): deletes the old hatch lines and makes new ones over the contours in
  // the subtree (curves that are not hatch lines).
  void ReHatchFill();
};

// A text (kind ENT_TEXT, ENT_TEXT2 or ENT_TEXT3). Properties are set directly; RebuildAllCurve
// turns them into character curves.
class CEntText : public CEntity {
public:
  // A serial text is a text too.
  static constexpr bool IsKind(uint16_t kind) {
    return kind == ENT_TEXT || kind == ENT_TEXT2 || kind == ENT_TEXT3 || kind == ENT_REGEN;
  }
  explicit CEntText(uint16_t kind = ENT_TEXT) : CEntity(kind) {}
  void* HOST_THISCALL Destroy(uint32_t flags) override;

  int m_nFont = 0;             // font manager id
  double m_dHeight = 4.0;      // character height
  double m_dWidth = 2.0;       // character width
  double m_dCharSpace = 0.0;   // spacing between characters
  double m_dLineSpace = 0.0;   // extra spacing between lines
  int m_nAlignType = 1;        // alignment code
  CHostString m_strText;       // lines separated by LF; the host's copy
  Pt2d m_ptBase;               // base point
  int m_bVarContent = 0;       // non-zero: content changes from part to part
  int m_nVarIndex = 0;         // reserved, 0
  CMatrix2d m_matPlace;        // turns and moves of Transform, kept for rebuilding

  // RebuildAllCurve(flags, updateHatch): makes the character curves again. Without a hatch
  // group child, the old children are deleted and the curves become the children. With a
  // hatch group as a child, the old curves inside it are replaced by the new ones and,
  // when updateHatch is non-zero, it is filled again (ReHatchFill). flags is reserved.
  void RebuildAllCurve(int flags, int updateHatch);

protected:
  // Keeps the matrix in m_matPlace (after what it held) besides moving the base point.
  void HOST_THISCALL TransformOwn(const CMatrix2d& matrix, int flags) override;
};

// A text whose content regenerates from part to part (kind 0x800): a serial number.
class CEntSerialText : public CEntText {
public:
  static constexpr bool IsKind(uint16_t kind) { return kind == ENT_REGEN; }
  CEntSerialText();
  void* HOST_THISCALL Destroy(uint32_t flags) override;

  int m_bRegenerate = 1;   // non-zero: RebuildContent is to be called after a part
  int64_t m_nStart = 1;    // first number
  int64_t m_nStep = 1;     // added after each part
  int m_nDigits = 4;       // at least this many digits, leading zeros (0..18)
  int64_t m_nCurrent = 1;  // number shown now

  // RebuildContent(flags, reserved): advances m_nCurrent by m_nStep, sets m_strText to
  // it and rebuilds the curves. Arguments are reserved (0, 0).
  void RebuildContent(int flags, int reserved);
  // FormatNumber() -> m_nCurrent as text with m_nDigits digits at least.
  std::u16string FormatNumber() const;
};

// An imported vector drawing (kind 0x40).
class CEntVectorFile : public CEntity {
public:
  static constexpr bool IsKind(uint16_t kind) { return kind == ENT_VECTORFILE; }
  CEntVectorFile() : CEntity(ENT_VECTORFILE) {}
  void* HOST_THISCALL Destroy(uint32_t flags) override;
  // The hatch that the drawing's fills (solid hatches, filled polygons) are marked with
  // when it is enabled; else lines 0.1 mm apart. Set before ImportFile.
  HatchParam m_fillHatch;
  // ImportFile(path) -> nonzero when the file was read; its drawing then replaces the
  // children. 0 for a missing or unreadable file or a format the host does not read.
  int ImportFile(const std::u16string& path);
};

// The fields the plug-in sets directly are at the host's offsets, as both compilers of the
// 32-bit target lay them out.
#if defined(_WIN32) && defined(__i386__)
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(CEntHatchGroup, m_bContour) == 104 && offsetof(CEntHatchGroup, m_hatch) == 112);
static_assert(offsetof(CEntText, m_nFont) == 104 && offsetof(CEntText, m_dHeight) == 112 &&
              offsetof(CEntText, m_dWidth) == 120 && offsetof(CEntText, m_dCharSpace) == 128 &&
              offsetof(CEntText, m_dLineSpace) == 136 && offsetof(CEntText, m_nAlignType) == 144 &&
              offsetof(CEntText, m_strText) == 148 && offsetof(CEntText, m_ptBase) == 152 &&
              offsetof(CEntText, m_bVarContent) == 168 && offsetof(CEntText, m_nVarIndex) == 172 &&
              offsetof(CEntText, m_matPlace) == 176);
static_assert(offsetof(CEntVectorFile, m_fillHatch) == 104);
static_assert(sizeof(CEntity) == HOST_SIZE_ENTITY && sizeof(CEntGroup) == HOST_SIZE_ENT_GROUP &&
              sizeof(CEntCurve2d) == HOST_SIZE_ENT_CURVE2D && sizeof(CEntHatchGroup) == HOST_SIZE_ENT_HATCH_GROUP &&
              sizeof(CEntText) == HOST_SIZE_ENT_TEXT && sizeof(CEntVectorFile) == HOST_SIZE_ENT_VECTOR_FILE);
#endif

#pragma GCC diagnostic pop

// The host makes an entity, in its own memory and by its own constructor: the caller owns
// it until it is inserted into a parent, and else frees it with DeleteEntity. A host out of
// memory throws std::bad_alloc.
CEntGroup* NewEntGroup();
CEntCurve2d* NewEntCurve2d(const Pt2d& p0, const Pt2d& p1);
CEntCurve2d* NewEntCurve2d(const Pt2d* points, int count);
CEntHatchGroup* NewEntHatchGroup();
CEntText* NewEntText();
CEntVectorFile* NewEntVectorFile();
// DeleteEntity(entity): the host's delete (slot 0 with ENT_DESTROY_FREE) of an entity and
// its subtree, after taking it out of its parent; null: nothing.
void DeleteEntity(CEntity* entity);

struct EntityDeleter {
  void operator()(CEntity* entity) const { DeleteEntity(entity); }
};
// An entity the caller owns, deleted by the host.
template <class T>
using EntityPtr = std::unique_ptr<T, EntityDeleter>;

// EntityAs<T>(entity) -> entity as a T when its kind code is one of T's (T::IsKind), else
// null. The host's objects carry no run-time type information that another module could
// share, so the kind code decides, as the host's own code does.
template <class T>
T* EntityAs(CEntity* entity) {
  return entity && T::IsKind(entity->GetKind()) ? static_cast<T*>(entity) : nullptr;
}
template <class T>
const T* EntityAs(const CEntity* entity) {
  return entity && T::IsKind(entity->GetKind()) ? static_cast<const T*>(entity) : nullptr;
}

// ImportZrdFileToEnt(file, group) -> 0 when the host document in the open file was
// imported into group (appended to its children); non-zero on failure, with group's
// children as before.
int ImportZrdFileToEnt(CQFile& file, CEntGroup* group);
