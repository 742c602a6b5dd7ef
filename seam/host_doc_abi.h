#pragma once
// The members of the host's data and undo managers that the plug-in calls, as the host's
// DataMgr library declares them, for the code built in the host vendor's ABI
// (plugin/adapter/, platform/vendor/): only what decides their decorated names. The
// plug-in's code sees the classes as seam/host_doc.h declares them.

class CEntity;

class CDataMgr {
public:
  void BeginPick();
  void EndPick();
  int GetSelectedCount() const;
  CEntity* GetFirstEntity() const;
};

class CUndoMgr {
public:
  void Destory();
};
