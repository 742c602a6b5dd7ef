#pragma once
// The members of the host's data manager, pen box and undo manager that the plug-in calls, as the host's
// DataMgr library declares them, for the code built in the host vendor's ABI
// (plugin/adapter/, platform/vendor/): only what decides their decorated names. The
// plug-in's code sees the classes as seam/host_doc.h declares them.

class CEntity;
class CPenBox;
struct CMarkPen;

class CDataMgr {
public:
  CPenBox* GetPenBox();
  void BeginPick();
  void EndPick();
  int GetSelectedCount() const;
  CEntity* GetFirstEntity() const;
};

class CPenBox {
public:
  CMarkPen* GetPen(int n);
};

class CUndoMgr {
public:
  void Destory();
};
