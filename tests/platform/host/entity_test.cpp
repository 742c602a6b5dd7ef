/*
 * Checks the entity tree, the geometry its nodes carry, and the text fields of text entities. The
 * tree tests put heap nodes under a root on the stack: a parent frees its children, while a node
 * taken out of its parent has to be freed with DeleteEntity. Transforms run down from the root,
 * and boxes are computed by UpdateBox before they are read. Results of rotations are compared with
 * a small tolerance, as sine and cosine are not exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "seam/host_entity.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Follows the sibling links forward from the first child. A wrong tail link does not show here,
// which is why some tests append a node after a removal.
std::vector<CEntity*> Children(const CEntity& parent) {
  std::vector<CEntity*> out;
  for (CEntity* c = parent.GetFirstChild(); c; c = c->GetNextSibling()) out.push_back(c);
  return out;
}

// A node that counts its deletions, to see that a tree frees every node exactly once, each
// through its own slot 0 (an entity class's destructor is not virtual, as seam/host_entity.h says).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
struct Counted final : CEntGroup {
  // The counter is held by reference and has to outlive the nodes.
  explicit Counted(int& deaths) : m_deaths(deaths) {}
  ~Counted() { ++m_deaths; }
  // Without this override the group's own slot would run the group's destructor, and the deletion
  // would go uncounted.
  void* HOST_THISCALL Destroy(uint32_t flags) override {
    // Runs the whole destructor chain, which also frees the children. The memory goes back
    // separately, and only when the flag asks for it, as a node on the stack must not be freed.
    this->Counted::~Counted();
    if (flags & ENT_DESTROY_FREE) CEntity::operator delete(this);
    return this;
  }
  int& m_deaths;
};
#pragma GCC diagnostic pop

TEST(EntityTree, InsertAtEitherEndAndMoveBetweenParents) {
  CEntGroup a, b;
  auto* x = new CEntGroup;
  auto* y = new CEntGroup;
  auto* z = new CEntGroup;
  x->InsertToChildTail(&a);
  y->InsertToChildTail(&a);
  z->InsertToChildHead(&a);
  // z went in at the head after x and y, so it comes first.
  EXPECT_EQ(Children(a), (std::vector<CEntity*>{z, x, y}));
  EXPECT_EQ(a.GetChildCount(), 3);

  x->InsertToChildTail(&b);  // taken out of a first
  EXPECT_EQ(Children(a), (std::vector<CEntity*>{z, y}));
  EXPECT_EQ(x->GetParent(), &b);

  y->Remove();  // the last child: appending after it must still work
  auto* w = new CEntGroup;
  w->InsertToChildTail(&a);
  EXPECT_EQ(Children(a), (std::vector<CEntity*>{z, w}));
  EXPECT_EQ(y->GetParent(), nullptr);
  EXPECT_EQ(y->GetNextSibling(), nullptr);
  // y has no parent any more, so no group would free it.
  DeleteEntity(y);
}

TEST(EntityTree, RefusesToMakeACycle) {
  CEntGroup root;
  auto* child = new CEntGroup;
  auto* grandchild = new CEntGroup;
  child->InsertToChildTail(&root);
  grandchild->InsertToChildTail(child);
  // Three refused moves: below its own child, below itself, and below null. Each leaves the tree
  // as it was; null does not act as a removal.
  child->InsertToChildTail(grandchild);
  child->InsertToChildHead(child);
  child->InsertToChildTail(nullptr);
  EXPECT_EQ(child->GetParent(), &root);
  EXPECT_EQ(Children(*child), std::vector<CEntity*>{grandchild});
  EXPECT_EQ(root.GetChildCount(), 1);
}

TEST(EntityTree, DeletingFreesTheSubtreeAndUnlinksFromTheParent) {
  int deaths = 0;
  CEntGroup root;
  auto* a = new Counted(deaths);
  a->InsertToChildTail(&root);
  for (int i = 0; i < 3; ++i) (new Counted(deaths))->InsertToChildTail(a);
  auto* b = new Counted(deaths);
  b->InsertToChildTail(&root);

  DeleteEntity(a);
  // a and its three children.
  EXPECT_EQ(deaths, 4);
  EXPECT_EQ(Children(root), std::vector<CEntity*>{b});
  root.DestroyAllChild();
  // The four from before and b.
  EXPECT_EQ(deaths, 5);
  EXPECT_EQ(root.GetFirstChild(), nullptr);
  (new Counted(deaths))->InsertToChildTail(&root);  // the tail was reset too
  EXPECT_EQ(root.GetChildCount(), 1);
}

TEST(EntityGeometry, BoxAndTransformActOnTheWholeSubtree) {
  CEntGroup root;
  (new CEntCurve2d(Pt2d(0, 0), Pt2d(2, 0)))->InsertToChildTail(&root);
  auto* inner = new CEntGroup;
  inner->InsertToChildTail(&root);
  // The last point repeats the first, which makes the curve closed.
  const Pt2d tri[] = {{0, 1}, {1, 3}, {-1, 1}, {0, 1}};
  auto* closed = new CEntCurve2d(tri, 4);
  closed->InsertToChildTail(inner);
  EXPECT_TRUE(closed->IsClosed());

  root.UpdateBox(0);
  EXPECT_FALSE(root.GetBox().bEmpty);
  EXPECT_DOUBLE_EQ(root.GetBox().x0, -1);
  EXPECT_DOUBLE_EQ(root.GetBox().y1, 3);

  CMatrix2d m;
  m.Rotate(0, 0, kPi / 2);
  m.Move(10, 0);
  // The quarter turn and the move take (x, y) to (10 - y, x). The old box, x from -1 to 2 and y
  // from 0 to 3, becomes x from 7 to 10 and y from -1 to 2.
  root.Transform(m, 1);
  root.UpdateBox(0);
  EXPECT_NEAR(root.GetBox().x0, 7, 1e-12);  // (1, 3) turns to (-3, 1), moves to (7, 1)
  EXPECT_NEAR(root.GetBox().x1, 10, 1e-12);
  EXPECT_NEAR(root.GetBox().y0, -1, 1e-12);
  EXPECT_NEAR(root.GetBox().y1, 2, 1e-12);
  // The inner curve reaches x = 1 before the turn, so y = 1 after it. The call on the root has
  // updated the inner group's box as well.
  EXPECT_NEAR(inner->GetBox().y1, 1, 1e-12);

  CEntGroup empty;
  empty.UpdateBox(0);
  // A group without points has an empty box, not one at the origin.
  EXPECT_TRUE(empty.GetBox().bEmpty);
}

TEST(EntityGeometry, CurvesFromPointsAndTheirLength) {
  // A null array or a negative count gives a curve without points.
  EXPECT_TRUE(CEntCurve2d(nullptr, 5).GetPoints().empty());
  const Pt2d pts[] = {{0, 0}, {3, 4}, {3, 0}};
  EXPECT_TRUE(CEntCurve2d(pts, -1).GetPoints().empty());
  CEntCurve2d open(pts, 3);
  // 5 for the slanted side and 4 for the upright one.
  EXPECT_DOUBLE_EQ(open.GetLength(), 9.0);
  EXPECT_FALSE(open.IsClosed());
  // Two equal points do not make a closed curve, although its ends meet.
  EXPECT_FALSE(CEntCurve2d(Pt2d(1, 1), Pt2d(1, 1)).IsClosed());
  EXPECT_EQ(open.GetKind(), ENT_CURVE);
}

TEST(EntityGeometry, TextKeepsItsPlacementForLaterRebuilds) {
  CEntText text;
  text.m_ptBase = Pt2d(1, 0);
  CMatrix2d turn;
  turn.Rotate(0, 0, kPi);
  text.Transform(turn, 8);
  CMatrix2d move;
  move.Move(5, 5);
  text.Transform(move, 8);
  // (1, 0) is turned to (-1, 0), then moved to (4, 5).
  EXPECT_NEAR(text.m_ptBase.x, 4, 1e-12);
  EXPECT_NEAR(text.m_ptBase.y, 5, 1e-12);
  // (2, 0) goes to (-2, 0) and on to (3, 5). In the other order it would end at (-7, -5).
  const Pt2d p = text.m_matPlace.Apply(Pt2d(2, 0));  // turned first, then moved
  EXPECT_NEAR(p.x, 3, 1e-12);
  EXPECT_NEAR(p.y, 5, 1e-12);
}

TEST(SerialText, NumberWithItsDigits) {
  CEntSerialText serial;
  EXPECT_EQ(serial.GetKind(), ENT_REGEN);
  EXPECT_EQ(serial.m_strText, u"0001");
  struct Case {
    int64_t current;
    int digits;
    const char16_t* text;
  };
  // The digits are a minimum, so 12345 is not cut to 3; the sign is not counted in them. A
  // negative width adds no zeros and a very large one is capped. INT64_MIN is there because its
  // positive value does not fit in int64_t.
  const Case cases[] = {{42, 4, u"0042"},  {12345, 3, u"12345"}, {-7, 3, u"-007"},
                        {0, 0, u"0"},      {5, -2, u"5"},        {1, 40, u"000000000000000001"},
                        {INT64_MIN, 1, u"-9223372036854775808"}};
  for (const Case& c : cases) {
    serial.m_nCurrent = c.current;
    serial.m_nDigits = c.digits;
    EXPECT_EQ(serial.FormatNumber(), c.text);
  }
}

// A text field keeps the host's own copy: a new text replaces it, a zero unit ends it (the
// host's text type cannot hold one), and a text made from the field itself survives.
TEST(HostString, CopiesReplacesAndEndsAtAZeroUnit) {
  CEntText text;
  EXPECT_EQ(text.m_strText, u"");
  std::u16string line = u"12\u00b0";
  text.m_strText = line;
  line[0] = u'9';
  EXPECT_EQ(text.m_strText, u"12\u00b0");
  // The length is given because a plain literal would already end at the zero.
  text.m_strText = std::u16string(u"ab\0cd", 5);
  EXPECT_EQ(text.m_strText, u"ab");
  // The source lies in the field's own buffer, so it has to be copied before that buffer is
  // released.
  text.m_strText = text.m_strText.view().substr(1);
  EXPECT_EQ(text.m_strText, u"b");
}

TEST(Geometry2d, PointsAndMatrices) {
  Pt2d zero;
  // Dividing by a length of zero or infinity would give NaN, so such vectors become (0, 0).
  zero.Normalize();
  EXPECT_EQ(zero, Pt2d(0, 0));
  Pt2d huge(INFINITY, 1);
  huge.Normalize();
  EXPECT_EQ(huge, Pt2d(0, 0));
  Pt2d v(3, 4);
  v.Normalize();
  EXPECT_DOUBLE_EQ(v.x, 0.6);
  EXPECT_DOUBLE_EQ(v.y, 0.8);
  Pt2d r(1, 0);
  r.Rotate(kPi / 2);
  EXPECT_NEAR(r.x, 0, 1e-15);
  EXPECT_NEAR(r.y, 1, 1e-15);
  EXPECT_EQ(Pt2d(1, 2) + Pt2d(3, 4) - Pt2d(1, 1), Pt2d(3, 5));
  EXPECT_EQ(Pt2d(1, -2) * 3, Pt2d(3, -6));

  CMatrix2d m;
  m.Move(1, 2);
  m.Rotate(1, 2, kPi);  // a half turn about the moved origin
  // (1, 0) moves to (2, 2), and the half turn about (1, 2) takes it to (0, 2).
  const Pt2d p = m.Apply(Pt2d(1, 0));
  EXPECT_NEAR(p.x, 0, 1e-12);
  EXPECT_NEAR(p.y, 2, 1e-12);
  // Identity() resets m itself and also returns the result.
  const CMatrix2d copy = m.Identity();
  EXPECT_TRUE(m.IsIdentity());
  EXPECT_TRUE(copy.IsIdentity());
}

}  // namespace
