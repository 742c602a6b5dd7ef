// The entities every condition of the examples builds, held against a record of them
// (tests/fixtures/entities/): kinds, pens, flags, boxes and every point, bit for bit, so
// that a faster way of building them (outlines and hatches kept and used again) cannot
// change what is marked. After an intended change of the geometry, TAVREL_WRITE_ENTITIES=1
// writes the record anew.

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "model/job_file.h"
#include "tests/engine/engine_fixture.h"

namespace {

void Bits(std::string& out, double v) {
  uint64_t u;
  std::memcpy(&u, &v, sizeof u);
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx ", static_cast<unsigned long long>(u));
  out += buf;
}

// Everything of an entity tree that marking reads, as text.
void Dump(const CEntity& e, std::string& out) {
  out += std::to_string(e.GetKind()) + " " + std::to_string(e.GetPen()) + " " + std::to_string(e.GetFlags()) + " ";
  const Box2d& b = e.GetBox();
  out += b.bEmpty ? "empty " : "";
  for (double v : {b.x0, b.y0, b.x1, b.y1}) Bits(out, v);
  if (const auto* curve = dynamic_cast<const CEntCurve2d*>(&e)) {
    for (const Pt2d& p : curve->GetPoints()) {
      Bits(out, p.x);
      Bits(out, p.y);
    }
  }
  if (const auto* hatch = dynamic_cast<const CEntHatchGroup*>(&e)) out += "contour " + std::to_string(hatch->m_bContour);
  out += "{";
  for (const CEntity* c = e.GetFirstChild(); c; c = c->GetNextSibling()) Dump(*c, out);
  out += "}";
}

uint64_t Fnv(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

class ExampleEntities : public EngineTest {
protected:
  CMarkDlg builder{nullptr};

  // The host's fonts as a home folder gets them.
  void UseHostFonts() {
    const std::filesystem::path from = std::filesystem::path(TAVREL_SOURCE_DIR) / "platform/host/fonts";
    std::filesystem::copy(from, m_dir / "fonts", std::filesystem::copy_options::recursive);
    host::SetWorkPath(m_dir.u16string());
  }
};

TEST_F(ExampleEntities, EachConditionBuildsWhatItBuiltBefore) {
#ifdef _WIN32
  GTEST_SKIP() << "TrueType outlines come from GDI here; the record is FreeType's";
#endif
  UseHostFonts();
  const std::filesystem::path examples = std::filesystem::path(TAVREL_SOURCE_DIR) / "examples";
  const std::filesystem::path record = std::filesystem::path(TAVREL_SOURCE_DIR) / "tests/fixtures/entities";
  const bool write = std::getenv("TAVREL_WRITE_ENTITIES") != nullptr;
  for (const char* name : {"globe", "dial", "hatched_texts", "dxf_drawing"}) {
    SCOPED_TRACE(name);
    CGradCondArray job;
    ASSERT_TRUE(ReadJobFile((examples / (std::string(name) + ".tavrel")).u16string(), job));
    // Twice over: the second time, what the first kept (outlines, hatches) is used again.
    std::string hashes, again;
    for (std::string* out : {&hashes, &again}) {
      for (int i = 0; i < job.GetSize(); ++i) {
        GradCond cond = job.ElementAt(i);
        // A vector file named without a folder lies beside the job.
        const std::u16string file(GetCondText(cond.m_strVectorFile));
        if (!file.empty() && file.find(u'/') == std::u16string::npos && file.find(u'\\') == std::u16string::npos)
          SetCondText(cond.m_strVectorFile, (examples / std::filesystem::path(file)).u16string());
        builder.BuildCondEntities(cond);
        EXPECT_NE(nullptr, builder.m_entGroup->GetFirstChild()) << "condition " << i << " built nothing";
        std::string dump;
        Dump(*builder.m_entGroup, dump);
        char line[40];
        std::snprintf(line, sizeof line, "%d %016llx\n", i, static_cast<unsigned long long>(Fnv(dump)));
        *out += line;
      }
    }
    EXPECT_EQ(hashes, again);
    const std::filesystem::path file = record / (std::string(name) + ".txt");
    if (write) {
      std::ofstream(file, std::ios::binary) << hashes;
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(want.str(), hashes) << "each line: a condition and the hash of its entities";
  }
  builder.m_entGroup->DestroyAllChild();
}

}  // namespace
