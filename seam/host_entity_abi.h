#pragma once
// The host's entities as the host's DataMgr library declares them, for the code built in the
// host vendor's ABI (plugin/adapter/, platform/vendor/): only what decides their decorated
// names, their sizes and slot 0. Texts go in as the host's text type. The plug-in's code
// sees the classes as seam/host_entity.h declares them.
//
// An entity is made in memory of the class's own allocator (operator new, the host
// runtime's heap) by the class's constructor, and deleted through its virtual destructor:
// slot 0 of its table, the one deleting destructor of this compiler, which frees with the
// same allocator. The host's other virtual functions follow slot 0; the plug-in calls none.

#include "seam/host_char.h"
#include "seam/host_entity_size.h"
#include "seam/host_geom.h"

class CEntity {
public:
  // The host's heap; null when it has no memory (no constructor runs then).
  static void* operator new(decltype(sizeof 0) size) noexcept;
  static void operator delete(void* block) noexcept;
  virtual ~CEntity();

  unsigned short GetKind() const;
  unsigned int GetFlags() const;
  CEntity* GetParent() const;
  CEntity* GetFirstChild() const;
  CEntity* GetNextSibling() const;
  void SetPen(int pen);
  void InsertToChildTail(CEntity* parent);
  void InsertToChildHead(CEntity* parent);
  void Remove();
  void DestroyAllChild();
  void UpdateBox(int flags);
  void Transform(const CMatrix2d& matrix, int flags);
  // The host keeps a copy of the name.
  void SetName(const HostChar* name);

protected:
  CEntity() = default;

private:
  unsigned char m_body[HOST_SIZE_ENTITY - sizeof(void*)];
};

class CEntGroup : public CEntity {
public:
  CEntGroup();
};

class CEntCurve2d : public CEntity {
public:
  CEntCurve2d(const Pt2d& p0, const Pt2d& p1);
  CEntCurve2d(const Pt2d* points, int count);
  int GetPointCount() const;

private:
  unsigned char m_body[HOST_SIZE_ENT_CURVE2D - HOST_SIZE_ENTITY];
};

class CEntHatchGroup : public CEntity {
public:
  CEntHatchGroup();
  void ReHatchFill();

private:
  unsigned char m_body[HOST_SIZE_ENT_HATCH_GROUP - HOST_SIZE_ENTITY];
};

class CEntText : public CEntity {
public:
  CEntText();
  void RebuildAllCurve(int flags, int updateHatch);

private:
  unsigned char m_body[HOST_SIZE_ENT_TEXT - HOST_SIZE_ENTITY];
};

class CEntSerialText : public CEntText {
public:
  void RebuildContent(int flags, int reserved);
};

class CEntVectorFile : public CEntity {
public:
  CEntVectorFile();
  int ImportFile(const HostChar* path);

private:
  unsigned char m_body[HOST_SIZE_ENT_VECTOR_FILE - HOST_SIZE_ENTITY];
};

static_assert(sizeof(CEntity) == HOST_SIZE_ENTITY && sizeof(CEntGroup) == HOST_SIZE_ENT_GROUP &&
              sizeof(CEntCurve2d) == HOST_SIZE_ENT_CURVE2D && sizeof(CEntHatchGroup) == HOST_SIZE_ENT_HATCH_GROUP &&
              sizeof(CEntText) == HOST_SIZE_ENT_TEXT && sizeof(CEntVectorFile) == HOST_SIZE_ENT_VECTOR_FILE);
