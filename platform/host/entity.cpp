#include "host/box_add.h"
#include "seam/host_entity.h"

void Box2d::Add(const Pt2d& p) { host::AddToBox(*this, p); }

void Box2d::Add(const Box2d& b) {
  if (b.bEmpty) return;
  Add(Pt2d(b.x0, b.y0));
  Add(Pt2d(b.x1, b.y1));
}

CEntity::CEntity(uint16_t kind) : m_nKind(kind) {}

CEntity::~CEntity() {
  Remove();
  DestroyAllChild();
}

uint16_t CEntity::GetKind() const { return m_nKind; }
uint32_t CEntity::GetFlags() const { return m_nFlags; }
void CEntity::SetFlags(uint32_t flags) { m_nFlags = flags; }
CEntity* CEntity::GetParent() const { return m_pParent; }
CEntity* CEntity::GetFirstChild() const { return m_pChild; }
CEntity* CEntity::GetNextSibling() const { return m_pNext; }
void CEntity::SetPen(int pen) { m_nPen = pen; }
int CEntity::GetPen() const { return m_nPen; }
void CEntity::SetName(const std::u16string& name) {
  if (name.find(u'\0') == std::u16string::npos) m_strName = name;
}
std::u16string CEntity::GetName() const { return m_strName; }
Box2d CEntity::GetBox() const { return m_box; }

int CEntity::GetChildCount() const {
  int n = 0;
  for (CEntity* c = m_pChild; c; c = c->m_pNext) ++n;
  return n;
}

void CEntity::Remove() {
  if (!m_pParent) return;
  CEntity* prev = nullptr;
  CEntity** link = &m_pParent->m_pChild;
  while (*link && *link != this) {
    prev = *link;
    link = &(*link)->m_pNext;
  }
  if (*link) *link = m_pNext;
  if (m_pParent->m_pLastChild == this) m_pParent->m_pLastChild = prev;
  m_pParent = nullptr;
  m_pNext = nullptr;
}

void CEntity::InsertToChildTail(CEntity* parent) {
  for (CEntity* p = parent; p; p = p->m_pParent)
    if (p == this) return;  // null, itself, or inside its own subtree
  if (!parent) return;
  Remove();
  if (parent->m_pLastChild)
    parent->m_pLastChild->m_pNext = this;
  else
    parent->m_pChild = this;
  parent->m_pLastChild = this;
  m_pParent = parent;
}

void CEntity::InsertToChildHead(CEntity* parent) {
  for (CEntity* p = parent; p; p = p->m_pParent)
    if (p == this) return;
  if (!parent) return;
  Remove();
  m_pNext = parent->m_pChild;
  parent->m_pChild = this;
  if (!parent->m_pLastChild) parent->m_pLastChild = this;
  m_pParent = parent;
}

void CEntity::DestroyAllChild() {
  while (CEntity* c = m_pChild) DeleteEntity(c);  // each child unlinks itself
}

void CEntity::UpdateBox(int flags) {
  m_box = Box2d();
  AddOwnPoints(m_box);
  for (CEntity* c = m_pChild; c; c = c->m_pNext) {
    c->UpdateBox(flags);
    m_box.Add(c->m_box);
  }
}

void CEntity::Transform(const CMatrix2d& matrix, int flags) {
  TransformOwn(matrix, flags);
  for (CEntity* c = m_pChild; c; c = c->m_pNext) c->Transform(matrix, flags);
}

void CEntity::AddOwnPoints(Box2d&) const {}
void CEntity::TransformOwn(const CMatrix2d&, int) {}
