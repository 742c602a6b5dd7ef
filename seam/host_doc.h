#pragma once
// The host's document: its data manager (entities, selection, pens) and undo manager.

#include <cstdint>
#include <memory>
#include <string>

#include "seam/host_state.h"

class CEntity;

// A pen of the host: the laser parameters an entity is marked with, and the colour it is
// drawn in.
struct CMarkPen {
  uint32_t m_color = 0;        // 0x00BBGGRR; each of the 256 pens has its own
  char16_t m_szName[8] = {};   // "Pen 0" .. "Pen 255", zero-terminated
  int m_nLoopCount = 1;        // times each entity is marked
  double m_dSpeed = 500.0;     // marking speed, drawing units per second
  double m_dPower = 50.0;      // laser power, percent
  double m_dFrequency = 20.0;  // pulse frequency, kHz
};

// The table of the host's 256 pens.
class CPenBox {
public:
  static constexpr int PEN_COUNT = 256;
  CPenBox();
  // GetPen(n) -> pen n for 0 <= n < 256, else null.
  CMarkPen* GetPen(int n);
  const CMarkPen* GetPen(int n) const;

private:
  CMarkPen m_pens[PEN_COUNT];
};

// The host's data manager: the document's top-level entities, their selection, the pens.
class CDataMgr {
public:
  CDataMgr();
  ~CDataMgr();
  CDataMgr(const CDataMgr&) = delete;
  CDataMgr& operator=(const CDataMgr&) = delete;

  // BeginPick() / EndPick(): bracket a change of the document; EndPick recounts the
  // selection and the document's box. Pairs may nest; the work happens at the outermost
  // EndPick. An EndPick without BeginPick is ignored.
  void BeginPick();
  void EndPick();
  // GetPickCount() -> how many outermost BeginPick/EndPick pairs have ended.
  int GetPickCount() const { return m_nPickCount; }

  CPenBox* GetPenBox();

  // GetSelectedCount() -> the number of selected top-level entities.
  int GetSelectedCount() const;
  // GetFirstEntity() -> the document's first top-level entity (then GetNextSibling), or
  // null when the document is empty.
  CEntity* GetFirstEntity() const;

  // Host side: AddEntity(ent) appends ent (owned from now on) to the document;
  // SelectEntity(ent, on) sets its selected flag; Clear() deletes every entity.
  void AddEntity(CEntity* ent);
  void SelectEntity(CEntity* ent, bool on);
  void Clear();

private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
  CPenBox m_penBox;
  int m_nPickDepth = 0;
  int m_nPickCount = 0;
};

// The host's undo history.
class CUndoMgr {
public:
  // Destory(): clears the undo history (the host's spelling).
  void Destory();
  // Host side: AddStep(name) records an undoable step; GetStepCount() -> steps held.
  void AddStep(const std::u16string& name);
  int GetStepCount() const;

private:
  static constexpr int MAX_STEPS = 100;  // the oldest step goes when a step is added
  std::u16string m_steps[MAX_STEPS];
  int m_nFirst = 0;
  int m_nCount = 0;
};

// gf_GetDataMgr(), gf_GetUndoMgr(): seam/host_state.h.
