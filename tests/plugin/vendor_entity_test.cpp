// The plug-in's calls of the host's entities as a build against the host's libraries runs
// them: through the adapter, in the host vendor's ABI, into the stand-in DataMgr.dll and on
// to the simulated host's own entities, which the test makes on the host's side. A fault
// of the crossing (this or an argument lost, a 16-bit result widened wrongly, the matrix
// passed by value) shows in the tree, the fields or the box. What the plug-in never reads
// back (an entity's pen, name and box) the test reads with the simulated host's own members.
#include <gtest/gtest.h>

#include <vector>

#include "host/sim_host.h"
#include "seam/host.h"
#include "seam/host_entity_size.h"

namespace {

std::vector<const CEntity*> Children(const CEntity& parent) {
  std::vector<const CEntity*> out;
  for (const CEntity* e = parent.GetFirstChild(); e; e = e->GetNextSibling()) out.push_back(e);
  return out;
}

TEST(VendorEntity, TreeFieldsBoxAndTransformCrossOnTheHostsObjects) {
  CEntGroup group;
  CEntCurve2d* a = NewEntCurve2d(Pt2d{0, 0}, Pt2d{1, 2});
  CEntCurve2d* b = NewEntCurve2d(Pt2d{-1, 0}, Pt2d{0, 1});
  a->InsertToChildTail(&group);
  b->InsertToChildHead(&group);
  EXPECT_EQ(Children(group), (std::vector<const CEntity*>{b, a}));
  EXPECT_EQ(a->GetParent(), &group);

  group.UpdateBox(0);
  EXPECT_EQ(group.GetBox().x0, -1);
  EXPECT_EQ(group.GetBox().y1, 2);
  CMatrix2d move;
  move.Move(10, 20);
  group.Transform(move, 1);
  group.UpdateBox(0);
  EXPECT_EQ(group.GetBox().x0, 9);
  EXPECT_EQ(group.GetBox().y1, 22);

  EXPECT_EQ(a->GetKind(), ENT_CURVE);
  EXPECT_EQ(group.GetKind(), ENT_GROUP);
  a->SetPen(255);
  EXPECT_EQ(a->GetPen(), 255);
  EXPECT_EQ(b->GetPen(), 0);

  b->Remove();
  EXPECT_EQ(Children(group), (std::vector<const CEntity*>{a}));
  EXPECT_EQ(b->GetParent(), nullptr);
  DeleteEntity(b);
  group.DestroyAllChild();
  EXPECT_TRUE(Children(group).empty());
}

// Each kind the plug-in makes is made by the host's constructor in the host's memory, with
// the simulation's table, and is deleted through slot 0 into the heap it came from, its
// subtree with it; a block the host's entity heap did not give is refused, not freed.
TEST(VendorEntity, TheHostMakesAndDeletesEachKindInItsOwnHeap) {
  const int foreign = host::ForeignEntityFrees();
  const Pt2d square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
  EntityPtr<CEntGroup> root(NewEntGroup());
  CEntity* made[] = {NewEntCurve2d(Pt2d{0, 0}, Pt2d{3, 4}), NewEntCurve2d(square, 5), NewEntHatchGroup(),
                     NewEntText(), NewEntVectorFile()};
  const uint16_t kinds[] = {ENT_CURVE, ENT_CURVE, ENT_HATCH, ENT_TEXT, ENT_VECTORFILE};
  EXPECT_EQ(root->GetKind(), ENT_GROUP);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(made[i]->GetKind(), kinds[i]);
    made[i]->InsertToChildTail(root.get());
  }
  root->UpdateBox(0);
  EXPECT_EQ(root->GetBox().x1, 3);
  EXPECT_EQ(root->GetBox().y1, 4);
  EXPECT_EQ(EntityAs<CEntCurve2d>(made[1])->GetPointCount(), 5);
  made[4]->SetName(u"dial.dxf");
  made[4]->SetName(std::u16string(u"a\0b", 3));  // refused, not cut
  EXPECT_EQ(made[4]->GetName(), u"dial.dxf");
  EXPECT_EQ(EntityAs<CEntHatchGroup>(made[2])->m_hatch.m_dHatchLineDist, 1.0);  // its defaults
  EXPECT_EQ(EntityAs<CEntText>(made[3])->m_dHeight, 4.0);

  // The host flags the lines it hatches, and only those: the flag word read across, with
  // the parent chain.
  CEntHatchGroup* hatch = EntityAs<CEntHatchGroup>(made[2]);
  NewEntCurve2d(square, 5)->InsertToChildTail(hatch);
  hatch->m_hatch.m_dHatchLineDist = 0.25;
  hatch->ReHatchFill();
  int lines = 0, contours = 0;
  for (const CEntity* e : Children(*hatch)) {
    EXPECT_EQ(e->GetParent()->GetParent(), root.get());
    (e->GetFlags() == ENT_FLAG_HATCHLINE ? lines : contours) += 1;
    EXPECT_FALSE(e->IsSelected());
  }
  EXPECT_GT(lines, 0);
  EXPECT_EQ(contours, 1);

  CEntCurve2d* curve = EntityAs<CEntCurve2d>(made[0]);
  curve->InsertToChildTail(made[2]);
  DeleteEntity(made[2]);  // out of the root, the curve in it too
  EXPECT_EQ(Children(*root), (std::vector<const CEntity*>{made[1], made[3], made[4]}));
  root.reset();
  EXPECT_EQ(host::ForeignEntityFrees(), foreign);

  // A block the host did not give, freed as an entity on purpose.
  static double stray[HOST_SIZE_ENTITY / sizeof(double)];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
  CEntity::operator delete(stray);
#pragma GCC diagnostic pop
  EXPECT_EQ(host::ForeignEntityFrees(), foreign + 1);
}

TEST(VendorEntity, TextsRebuildPensAndFilesImportOnTheHostsSide) {
  CEntText text;
  text.m_nFont = gf_GetFontMgr()->GetFontID(u"Roman Simplex");
  ASSERT_GE(text.m_nFont, 0);
  text.m_strText = u"AB";
  text.RebuildAllCurve(0, 0);
  EXPECT_FALSE(Children(text).empty());

  CEntSerialText serial;
  serial.m_nFont = text.m_nFont;
  serial.m_nCurrent = 7;
  serial.m_nStep = 5;
  serial.RebuildContent(0, 0);
  EXPECT_EQ(serial.m_strText, u"0012");

  CPenBox* pens = gf_GetDataMgr()->GetPenBox();
  ASSERT_NE(pens, nullptr);
  EXPECT_NE(pens->GetPen(255), nullptr);
  EXPECT_EQ(pens->GetPen(256), nullptr);

  CEntVectorFile file;
  EXPECT_EQ(file.ImportFile(u"no_such_drawing.dxf"), 0);
  EXPECT_EQ(file.ImportFile(std::u16string(u"a.dxf\0b", 7)), 0);
}

}  // namespace
