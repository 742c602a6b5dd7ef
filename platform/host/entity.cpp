/*
 * Keeps entities as a tree of linked children, with the links held in a host state built inside
 * each entity's own storage. Insertion unlinks an entity from its old parent first, so it has one
 * parent at most. Boxes and transforms are worked out by recursion down the tree, and GetBox
 * returns what the last UpdateBox stored.
 */
#include "host/box_add.h"
#include "host/entity_state.h"

void Box2d::Add(const Pt2d& p) { host::AddToBox(*this, p); }

void Box2d::Add(const Box2d& b) {
  if (b.bEmpty) return;
  Add(Pt2d(b.x0, b.y0));
  Add(Pt2d(b.x1, b.y1));
}

CEntity::CEntity(uint16_t kind) { ::new (static_cast<void*>(m_hostPrivate)) HostState(kind); }

CEntity::~CEntity() {
  // Unlinking and destroying the children both use the host state, so it must be destroyed last.
  Remove();
  DestroyAllChild();
  Host().~HostState();
}

uint16_t CEntity::GetKind() const { return Host().kind; }
uint32_t CEntity::GetFlags() const { return Host().flags; }
void CEntity::SetFlags(uint32_t flags) { Host().flags = flags; }
CEntity* CEntity::GetParent() const { return Host().parent; }
CEntity* CEntity::GetFirstChild() const { return Host().child; }
CEntity* CEntity::GetNextSibling() const { return Host().next; }
void CEntity::SetPen(int pen) { Host().pen = pen; }
int CEntity::GetPen() const { return Host().pen; }
void CEntity::SetName(const std::u16string& name) {
  // A name with an embedded null character is ignored and the old name stays.
  if (name.find(u'\0') == std::u16string::npos) Host().name = name;
}
std::u16string CEntity::GetName() const { return Host().name; }
Box2d CEntity::GetBox() const { return Host().box; }

int CEntity::GetChildCount() const {
  int n = 0;
  for (CEntity* c = Host().child; c; c = c->Host().next) ++n;
  return n;
}

void CEntity::Remove() {
  if (!Host().parent) return;
  CEntity* prev = nullptr;
  // link points at the field that refers to the current child, so the first child needs no special
  // case. Removing C from A, B, C stops at B's next, and lastChild becomes B.
  CEntity** link = &Host().parent->Host().child;
  while (*link && *link != this) {
    prev = *link;
    link = &(*link)->Host().next;
  }
  if (*link) *link = Host().next;
  if (Host().parent->Host().lastChild == this) Host().parent->Host().lastChild = prev;
  Host().parent = nullptr;
  Host().next = nullptr;
}

void CEntity::InsertToChildTail(CEntity* parent) {
  // Climbing from the new parent to the root finds any insertion that would make a cycle.
  for (CEntity* p = parent; p; p = p->Host().parent)
    if (p == this) return;  // null, itself, or inside its own subtree
  if (!parent) return;
  Remove();
  if (parent->Host().lastChild)
    parent->Host().lastChild->Host().next = this;
  else
    parent->Host().child = this;
  parent->Host().lastChild = this;
  Host().parent = parent;
}

void CEntity::InsertToChildHead(CEntity* parent) {
  for (CEntity* p = parent; p; p = p->Host().parent)
    if (p == this) return;
  if (!parent) return;
  // Must come before the head is read: if this is already the first child, next would otherwise
  // point to itself.
  Remove();
  Host().next = parent->Host().child;
  parent->Host().child = this;
  if (!parent->Host().lastChild) parent->Host().lastChild = this;
  Host().parent = parent;
}

void CEntity::DestroyAllChild() {
  while (CEntity* c = Host().child) DeleteEntity(c);  // each child unlinks itself
}

void CEntity::UpdateBox(int flags) {
  Host().box = Box2d();
  AddOwnPoints(Host().box);
  for (CEntity* c = Host().child; c; c = c->Host().next) {
    // The child's box is rebuilt before it is merged, so the result covers the whole subtree.
    c->UpdateBox(flags);
    Host().box.Add(c->Host().box);
  }
}

void CEntity::Transform(const CMatrix2d& matrix, int flags) {
  TransformOwn(matrix, flags);
  for (CEntity* c = Host().child; c; c = c->Host().next) c->Transform(matrix, flags);
}

void CEntity::AddOwnPoints(Box2d&) const {}
void CEntity::TransformOwn(const CMatrix2d&, int) {}
