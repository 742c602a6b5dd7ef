// The plug-in's calls of the host's entities as a build against the host's libraries runs
// them: through the adapter, in the host vendor's ABI, into the stand-in DataMgr.dll and on
// to the simulated host's own entities, which the test makes on the host's side. A fault
// of the crossing (this or an argument lost, a 16-bit result widened wrongly, the matrix
// passed by value) shows in the tree, the fields or the box.
#include <gtest/gtest.h>

#include "seam/host.h"

namespace {

std::vector<const CEntity*> Children(const CEntity& parent) {
  std::vector<const CEntity*> out;
  for (const CEntity* e = parent.GetFirstChild(); e; e = e->GetNextSibling()) out.push_back(e);
  return out;
}

TEST(VendorEntity, TreeFieldsBoxAndTransformCrossOnTheHostsObjects) {
  CEntGroup group;
  auto* a = new CEntCurve2d(Pt2d{0, 0}, Pt2d{1, 2});
  auto* b = new CEntCurve2d(Pt2d{-1, 0}, Pt2d{0, 1});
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
  a->SetFlags(ENT_FLAG_SELECTED | ENT_FLAG_HATCHLINE);
  EXPECT_EQ(a->GetFlags(), ENT_FLAG_SELECTED | ENT_FLAG_HATCHLINE);
  EXPECT_TRUE(a->IsSelected());
  EXPECT_FALSE(b->IsSelected());
  a->SetPen(255);
  EXPECT_EQ(a->GetPen(), 255);
  EXPECT_EQ(b->GetPen(), 0);

  b->Remove();
  EXPECT_EQ(Children(group), (std::vector<const CEntity*>{a}));
  EXPECT_EQ(b->GetParent(), nullptr);
  delete b;
  group.DestroyAllChild();
  EXPECT_TRUE(Children(group).empty());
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
