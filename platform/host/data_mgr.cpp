/*
 * Keeps the document's entities as children of one group, with a cached count of the selected
 * ones. Adding, selecting and clearing recount at once, while EndPick also refreshes the boxes.
 */
#include "seam/host_doc.h"
#include "seam/host_entity.h"

struct CDataMgr::Impl {
  CEntGroup doc;  // the document's top-level entities are its children
  int nSelected = 0;

  void Recount() {
    nSelected = 0;
    // Only top-level entities are counted, not selected ones nested in groups.
    for (CEntity* e = doc.GetFirstChild(); e; e = e->GetNextSibling())
      if (e->IsSelected()) ++nSelected;
  }
};

CDataMgr::CDataMgr() : m_pImpl(std::make_unique<Impl>()) {}
CDataMgr::~CDataMgr() = default;

CPenBox* CDataMgr::GetPenBox() { return &m_penBox; }

void CDataMgr::BeginPick() { ++m_nPickDepth; }

void CDataMgr::EndPick() {
  if (m_nPickDepth == 0) return;
  // Picks nest: going from depth 2 to 1 does nothing more, and only 1 to 0 runs the updates below.
  if (--m_nPickDepth > 0) return;
  m_pImpl->doc.UpdateBox(0);
  m_pImpl->Recount();
  ++m_nPickCount;
}

int CDataMgr::GetSelectedCount() const { return m_pImpl->nSelected; }
CEntity* CDataMgr::GetFirstEntity() const { return m_pImpl->doc.GetFirstChild(); }

void CDataMgr::AddEntity(CEntity* ent) {
  if (!ent) return;
  ent->InsertToChildTail(&m_pImpl->doc);
  m_pImpl->Recount();
}

void CDataMgr::SelectEntity(CEntity* ent, bool on) {
  if (!ent) return;
  ent->SetFlags(on ? ent->GetFlags() | ENT_FLAG_SELECTED : ent->GetFlags() & ~ENT_FLAG_SELECTED);
  m_pImpl->Recount();
}

void CDataMgr::Clear() {
  m_pImpl->doc.DestroyAllChild();
  m_pImpl->Recount();
}

CDataMgr* gf_GetDataMgr() {
  static CDataMgr s_dataMgr;
  return &s_dataMgr;
}
