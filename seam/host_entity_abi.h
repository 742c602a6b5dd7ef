#pragma once
// The members of the host's entities that the plug-in calls by name, as the host's DataMgr
// library declares them, for the code built in the host vendor's ABI (plugin/adapter/,
// platform/vendor/): only what decides their decorated names, called on the host's own
// objects. Texts go in as the host's text type. The plug-in's code sees the classes as
// seam/host_entity.h declares them.

#include "seam/host_char.h"
#include "seam/host_geom.h"

struct Box2d;

class CEntity {
public:
  unsigned short GetKind() const;
  unsigned int GetFlags() const;
  void SetFlags(unsigned int flags);
  CEntity* GetParent() const;
  CEntity* GetFirstChild() const;
  CEntity* GetNextSibling() const;
  void SetPen(int pen);
  int GetPen() const;
  void InsertToChildTail(CEntity* parent);
  void InsertToChildHead(CEntity* parent);
  void Remove();
  void DestroyAllChild();
  void UpdateBox(int flags);
  void Transform(const CMatrix2d& matrix, int flags);
};

class CEntHatchGroup {
public:
  void ReHatchFill();
};

class CEntText {
public:
  void RebuildAllCurve(int flags, int updateHatch);
};

class CEntSerialText {
public:
  void RebuildContent(int flags, int reserved);
};

class CEntVectorFile {
public:
  int ImportFile(const HostChar* path);
};
