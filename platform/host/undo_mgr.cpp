/*
 * Keeps the names of the latest undo steps in a ring of MAX_STEPS slots, m_nFirst being the
 * oldest.
 */
#include <atomic>

#include "host/sim_host.h"
#include "seam/host_doc.h"

namespace {
std::atomic<bool> s_bUndoEnabled{true};
}

void CUndoMgr::Destory() {
  for (auto& step : m_steps) step.clear();
  m_nFirst = 0;
  m_nCount = 0;
}

void CUndoMgr::AddStep(const std::u16string& name) {
  if (m_nCount == MAX_STEPS) {
    // The ring is full: the new name replaces the oldest, and the slot after it becomes the
    // oldest.
    m_steps[m_nFirst] = name;
    m_nFirst = (m_nFirst + 1) % MAX_STEPS;
    return;
  }
  m_steps[(m_nFirst + m_nCount) % MAX_STEPS] = name;
  ++m_nCount;
}

int CUndoMgr::GetStepCount() const { return m_nCount; }

CUndoMgr* gf_GetUndoMgr() {
  static CUndoMgr s_undo;
  return s_bUndoEnabled ? &s_undo : nullptr;
}

namespace host {
void SetUndoEnabled(bool on) { s_bUndoEnabled = on; }
}  // namespace host
