// The host's functions that read a file the plug-in opened, as a build against the host's
// libraries runs them: the plug-in's own CQFile crosses as its operating system's handle,
// through the adapter in the host vendor's ABI and the stand-in DataMgr.dll, to the
// simulated host, which reads it over a duplicate of the handle. The file stays the
// plug-in's: open, and readable again after a Seek.
#include <gtest/gtest.h>

#include <cstring>

#include "host/geometry/zrd_format.h"
#include "seam/host.h"
#include "tests/fixtures/work_folder.h"

namespace {

class VendorRead : public WorkFolderTest {};

TEST_F(VendorRead, StrokeFontHeaderIsReadThroughTheHandle) {
  CQFile font;
  ASSERT_TRUE(font.Open(gf_GetWorkPath() + u"fonts/rowmans.vxt"));
  VXT_FontHeader header{};
  ASSERT_NE(IsVxtFont(font, header), 0);
  EXPECT_EQ(std::memcmp(header.szMagic, "ZVXTFNT", 8), 0);
  EXPECT_EQ(header.nFileLength, font.GetLength());
  EXPECT_GT(header.nMaxCode, 0u);
  // The host neither closed the plug-in's file nor kept it from reading on.
  char magic[8] = {};
  ASSERT_TRUE(font.Seek(0));
  EXPECT_EQ(font.Read(magic, 8), 8u);
  EXPECT_EQ(std::memcmp(magic, "ZVXTFNT", 8), 0);
  EXPECT_NE(IsVxtFont(font, header), 0);

  // Refused: a file that is no font (the header untouched), and a closed file.
  WriteBytes(Path("not_a_font.vxt"), std::string(0x100, 'x'));
  CQFile other;
  ASSERT_TRUE(other.Open(Path("not_a_font.vxt")));
  VXT_FontHeader untouched;
  std::memset(&untouched, 0xAB, sizeof untouched);
  VXT_FontHeader refused = untouched;
  EXPECT_EQ(IsVxtFont(other, refused), 0);
  EXPECT_EQ(std::memcmp(&refused, &untouched, sizeof refused), 0);
  CQFile closed;
  EXPECT_EQ(IsVxtFont(closed, refused), 0);
}

TEST_F(VendorRead, HostDocumentImportsThroughTheHandle) {
  CEntGroup doc;
  (new CEntCurve2d(Pt2d{0, 0}, Pt2d{3, 4}))->InsertToChildTail(&doc);
  ASSERT_NE(host::SaveZrdFile(Path("doc.zrd"), doc.GetFirstChild()), 0);

  CQFile file;
  ASSERT_TRUE(file.Open(Path("doc.zrd")));
  CEntGroup group;
  ASSERT_EQ(ImportZrdFileToEnt(file, &group), 0);
  ASSERT_EQ(group.GetChildCount(), 1);
  EXPECT_EQ(group.GetFirstChild()->GetKind(), ENT_CURVE);

  // Refused, the group as it was: a file that is no document, and a closed file.
  WriteBytes(Path("bad.zrd"), "not a document");
  CQFile bad;
  ASSERT_TRUE(bad.Open(Path("bad.zrd")));
  EXPECT_NE(ImportZrdFileToEnt(bad, &group), 0);
  CQFile closed;
  EXPECT_NE(ImportZrdFileToEnt(closed, &group), 0);
  EXPECT_EQ(group.GetChildCount(), 1);
}

}  // namespace
