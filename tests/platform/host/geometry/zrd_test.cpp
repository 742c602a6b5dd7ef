/*
 * Builds one document tree with known odd values, turns it into bytes with host::EncodeZrd and
 * back with host::DecodeZrd, and compares the two sides as bytes and field by field. Damaged bytes
 * and trees nested too deep are tried as well, then the same round trip goes through a file on
 * disk. The encoder takes the first entity of a sibling chain and writes that entity and those
 * after it, which is why the tests pass GetFirstChild() and not the group.
 */
#include <gtest/gtest.h>

#include "host/geometry/zrd_format.h"
#include "host/sim_host.h"
#include "seam/host.h"
#include "tests/fixtures/work_folder.h"
#include "tests/platform/host/geometry/geometry_helpers.h"

namespace {
// A document with one entity of every kind the format knows, every field off its default.
std::unique_ptr<CEntGroup> Sample() {
  auto doc = std::make_unique<CEntGroup>();
  // 4e-300 is far below what a float can hold, so a coordinate narrowed on the way would come back
  // as 0.
  auto* line = new CEntCurve2d(Pt2d(1.25, -2), Pt2d(3, 4e-300));
  line->SetPen(9);
  line->SetName(u"Line \u00e9\u4e2d");
  line->SetFlags(ENT_FLAG_SELECTED);
  line->InsertToChildTail(doc.get());

  auto* hatch = new CEntHatchGroup();
  hatch->m_bContour = 1;
  hatch->m_hatch.m_bHatchEnable = 1;
  hatch->m_hatch.m_nHatchPen = 2;
  hatch->m_hatch.m_nHatchAttrib = 0x12;
  hatch->m_hatch.m_dHatchLineDist = 0.5;
  hatch->m_hatch.m_dHatchAngle = 30;
  hatch->m_hatch.m_dReservedK = -7;
  // The square has to be in the group before ReHatchFill, which needs a contour to fill.
  geotest::ClosedCurve(geotest::Rect(0, 0, 2, 2))->InsertToChildTail(hatch);
  hatch->ReHatchFill();
  hatch->InsertToChildTail(doc.get());

  auto* text = new CEntText(0x500);
  text->m_strText = u"two\nlines";
  text->m_dHeight = 3;
  text->m_dCharSpace = 0.25;
  text->m_nAlignType = 2;
  text->m_ptBase = Pt2d(5, 6);
  text->m_bVarContent = 1;
  text->m_matPlace.Rotate(5, 6, 1.0);
  (new CEntCurve2d(Pt2d(0, 0), Pt2d(1, 0)))->InsertToChildTail(text);  // its "curves"
  text->InsertToChildTail(doc.get());

  auto* serial = new CEntSerialText();
  serial->m_nStart = -5;
  serial->m_nStep = 3;
  serial->m_nDigits = 6;
  // Above 4,294,967,295, so a counter stored in 32 bits would come back changed.
  serial->m_nCurrent = 1234567890123;
  serial->m_bRegenerate = 0;
  serial->InsertToChildTail(doc.get());

  auto* group = new CEntGroup();
  auto* vector = new CEntVectorFile();
  vector->SetName(u"C:\\drawings\\a.dxf");
  vector->InsertToChildTail(group);
  group->InsertToChildTail(doc.get());
  return doc;
}

// Equal bytes alone would not show a field that the encoder leaves out, since it would be absent
// both times. Some values are therefore also read from the decoded tree, walking the five siblings
// in the order Sample() added them.
TEST(ZrdDocument, WrittenAndReadBackEqual) {
  const std::unique_ptr<CEntGroup> doc = Sample();
  const std::string bytes = host::EncodeZrd(doc->GetFirstChild());
  CEntGroup back;
  ASSERT_EQ(host::DecodeZrd(bytes, &back), host::ZRD_OK);
  // Writing what was read gives the same bytes: every stored field came back.
  EXPECT_EQ(host::EncodeZrd(back.GetFirstChild()), bytes);

  ASSERT_EQ(back.GetChildCount(), 5);
  const CEntity* e = back.GetFirstChild();
  EXPECT_EQ(dynamic_cast<const CEntCurve2d*>(e)->GetPoints()[1].y, 4e-300);
  EXPECT_EQ(e->GetName(), u"Line \u00e9\u4e2d");
  EXPECT_TRUE(e->IsSelected());
  e = e->GetNextSibling();
  const auto* hatch = dynamic_cast<const CEntHatchGroup*>(e);
  ASSERT_NE(hatch, nullptr);
  EXPECT_EQ(hatch->m_hatch.m_dReservedK, -7);
  EXPECT_EQ(geotest::Curves(hatch, true).size(),
            geotest::Curves(doc->GetFirstChild()->GetNextSibling(), true).size());
  e = e->GetNextSibling();
  EXPECT_EQ(e->GetKind(), 0x500);
  EXPECT_EQ(dynamic_cast<const CEntText*>(e)->m_strText, u"two\nlines");
  EXPECT_EQ(e->GetChildCount(), 1);
  e = e->GetNextSibling();
  const auto* serial = dynamic_cast<const CEntSerialText*>(e);
  ASSERT_NE(serial, nullptr);
  EXPECT_EQ(serial->m_nCurrent, 1234567890123);
  EXPECT_EQ(serial->m_bRegenerate, 0);
  e = e->GetNextSibling();
  EXPECT_EQ(e->GetFirstChild()->GetKind(), ENT_VECTORFILE);
}

// Every cut of a good document is refused, and so are changed bytes that break it; the
// group keeps what it held.
TEST(ZrdDocument, RefusesBrokenDocumentsAndLeavesTheGroup) {
  const std::string good = host::EncodeZrd(Sample()->GetFirstChild());
  std::vector<std::string> bad;
  // Starts at n = 0, the empty document, and ends one byte short of the whole.
  for (size_t n = 0; n < good.size(); ++n) bad.push_back(good.substr(0, n));
  bad.push_back(good + '\0');                      // a byte after the last record
  std::string magic = good;
  magic[0] = 'X';
  bad.push_back(magic);
  std::string version = good;
  version[8] = 2;
  bad.push_back(version);
  std::string kind = good;
  kind[16] = 0x7F;                                 // the first entity's kind
  bad.push_back(kind);
  std::string count = good;
  // Four 0xff bytes are 4,294,967,295 in either byte order. The literal holds no zero byte, so
  // replace() sees all four.
  count.replace(12, 4, "\xff\xff\xff\xff");         // four billion entities promised
  bad.push_back(count);

  for (const std::string& bytes : bad) {
    // A fresh group with one child for each input: entities added before the error was found would
    // make the count differ from 1.
    CEntGroup group;
    (new CEntGroup())->InsertToChildTail(&group);
    EXPECT_NE(host::DecodeZrd(bytes, &group), host::ZRD_OK) << bytes.size();
    EXPECT_EQ(group.GetChildCount(), 1);
  }
}

TEST(ZrdDocument, NestingHasALimit) {
  // The root is level 1 and the loop adds depth - 1 groups below it, so nested(3) is a group in a
  // group in a group.
  auto nested = [](int depth) {
    auto root = std::make_unique<CEntGroup>();
    CEntity* at = root.get();
    for (int i = 1; i < depth; ++i) {
      auto* g = new CEntGroup();
      g->InsertToChildTail(at);
      at = g;
    }
    return root;
  };
  CEntGroup back;
  const std::string deepest = host::EncodeZrd(nested(host::kMaxZrdDepth).get());
  EXPECT_EQ(host::DecodeZrd(deepest, &back), host::ZRD_OK);
  // One level more is refused by the writer itself, with an empty string, so no document is made
  // that goes past the limit.
  EXPECT_EQ(host::EncodeZrd(nested(host::kMaxZrdDepth + 1).get()), "");  // not written
}

class ZrdFile : public WorkFolderTest {};

// The two calls report success in opposite ways: SaveZrdFile returns non-zero, ImportZrdFileToEnt
// returns 0.
TEST_F(ZrdFile, SavedDocumentImportsIntoAGroup) {
  const std::unique_ptr<CEntGroup> doc = Sample();
  ASSERT_NE(host::SaveZrdFile(Path("doc.zrd"), doc->GetFirstChild()), 0);
  CEntGroup group;
  (new CEntCurve2d(Pt2d(0, 0), Pt2d(1, 1)))->InsertToChildTail(&group);
  CQFile file;
  ASSERT_TRUE(file.Open(Path("doc.zrd")));
  ASSERT_EQ(ImportZrdFileToEnt(file, &group), 0);
  ASSERT_EQ(group.GetChildCount(), 6);  // appended after what it held
  // Starting at the second child skips the curve that was there before, leaving the five imported
  // entities to compare.
  EXPECT_EQ(host::EncodeZrd(group.GetFirstChild()->GetNextSibling()),
            host::EncodeZrd(doc->GetFirstChild()));

  // A write that fails half-way leaves the saved document whole.
  host::FailWritesAfter(10);
  // The group now holds six entities, so its bytes differ from the saved five and any part of them
  // in the file would show below.
  EXPECT_EQ(host::SaveZrdFile(Path("doc.zrd"), group.GetFirstChild()), 0);
  host::FailWritesAfter(-1);
  EXPECT_EQ(ReadBytes(Path("doc.zrd")), host::EncodeZrd(doc->GetFirstChild()));

  CQFile closed;
  EXPECT_NE(ImportZrdFileToEnt(closed, &group), 0);
}
}  // namespace
