// TrueType glyph outlines through FreeType, from the font's file.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>
#include <mutex>
#include <string>

#include "host/geometry/curve_flatten.h"
#include "host/geometry/glyph_source.h"
#include "host/geometry/truetype_codes.h"
#include "host/native_file.h"

namespace host::geo {
namespace {
// A record without a usable file of its own is drawn in a font that Debian installs.
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Faces stay open for the life of the process, one per file; FreeType calls on them are
// serialised.
struct FaceCache {
  // Guards the map and the faces themselves: loading a glyph overwrites the face's single glyph
  // slot, which sources of the same file share.
  std::mutex lock;
  FT_Library library = nullptr;
  std::map<std::string, FT_Face> faces;

  // The caller must hold lock. A null result means the file gave no scalable face.
  FT_Face Get(const std::string& path) {
    if (!library && FT_Init_FreeType(&library) != 0) {
      library = nullptr;
      return nullptr;
    }
    auto it = faces.find(path);
    if (it != faces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) face = nullptr;
    if (face && !FT_IS_SCALABLE(face)) {
      FT_Done_Face(face);
      face = nullptr;
    }
    // Failures are stored as null too, so a bad path is tried once and not opened again for each
    // text.
    faces.emplace(path, face);
    return face;
  }
};

FaceCache& Cache() {
  static FaceCache cache;
  return cache;
}

// State for FreeType's outline callbacks, which receive it as a bare user pointer. A curve
// callback is given only control and end points, so last carries the point where the previous
// segment ended, and every callback must update it.
struct Decompose {
  std::vector<GlyphContour>* contours;
  Pt2d last;
  double tol;

  static Pt2d P(const FT_Vector* v) { return Pt2d(double(v->x), double(v->y)); }
  static Decompose& Of(void* user) { return *static_cast<Decompose*>(user); }
  static int MoveTo(const FT_Vector* to, void* user) {
    Decompose& d = Of(user);
    // Kind 3 marks a closed contour; LayoutText adds the closing point when the last one differs
    // from the first.
    d.contours->push_back({3, {P(to)}});
    d.last = P(to);
    return 0;
  }
  static int LineTo(const FT_Vector* to, void* user) {
    Decompose& d = Of(user);
    d.contours->back().pts.push_back(P(to));
    d.last = P(to);
    return 0;
  }
  static int ConicTo(const FT_Vector* c, const FT_Vector* to, void* user) {
    Decompose& d = Of(user);
    FlattenQuad(d.last, P(c), P(to), d.tol, d.contours->back().pts);
    d.last = P(to);
    return 0;
  }
  static int CubicTo(const FT_Vector* c0, const FT_Vector* c1, const FT_Vector* to, void* user) {
    Decompose& d = Of(user);
    FlattenCubic(d.last, P(c0), P(c1), P(to), d.tol, d.contours->back().pts);
    d.last = P(to);
    return 0;
  }
};

class FreeTypeGlyphs : public GlyphSource {
public:
  explicit FreeTypeGlyphs(FT_Face face) : m_face(face) {
    m_dDesignHeight = face->units_per_EM;
    // The em stands in for a single-byte advance by half: 2048 units per em give 1024.
    m_dSingleAdvance = m_dDesignHeight / 2;
  }

  std::vector<uint32_t> Codes(std::u16string_view line) const override { return CodePoints(line); }

  // Takes the cache lock itself, and the mutex is not recursive, so it must not be called with
  // that lock held. When loading fails the glyph keeps no contours and a zero advance.
  void GetGlyph(uint32_t code, Glyph& glyph) override {
    glyph.contours.clear();
    glyph.dAdvance = 0;
    std::lock_guard<std::mutex> hold(Cache().lock);
    // Index 0 is the font's missing-glyph entry. It is still loaded below, because its advance is
    // what a missing character takes.
    const FT_UInt index = FT_Get_Char_Index(m_face, code);
    glyph.bFound = index != 0;
    // Unscaled loading gives advance and outline in font units, the same units as the design
    // height that LayoutText divides by.
    if (FT_Load_Glyph(m_face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
      return;
    const FT_GlyphSlot slot = m_face->glyph;
    glyph.dAdvance = double(slot->advance.x);
    if (index == 0 || slot->format != FT_GLYPH_FORMAT_OUTLINE) return;  // missing: blank
    FT_Outline_Funcs funcs = {};
    funcs.move_to = Decompose::MoveTo;
    funcs.line_to = Decompose::LineTo;
    funcs.conic_to = Decompose::ConicTo;
    funcs.cubic_to = Decompose::CubicTo;
    // The tolerance is a fixed share of the text height whatever the font's em: 2048 units give
    // 0.512, which is 0.0025 on a text 10 high.
    Decompose d{&glyph.contours, Pt2d(), m_dDesignHeight / 4000};
    // An outline that breaks off part way is dropped whole, so no half-drawn character is left.
    if (FT_Outline_Decompose(&slot->outline, &funcs, &d) != 0) glyph.contours.clear();
  }

private:
  FT_Face m_face;
};
}  // namespace

std::unique_ptr<GlyphSource> OpenTrueTypeGlyphs(const FontRecord& record) {
  FaceCache& cache = Cache();
  std::lock_guard<std::mutex> hold(cache.lock);
  FT_Face face = record.m_strFile.empty() ? nullptr : cache.Get(NativePath(record.m_strFile));
  if (!face) face = cache.Get(kFallbackFont);
  if (!face) return nullptr;
  // The source borrows the face and must not close it; the cache keeps it open for other sources.
  return std::make_unique<FreeTypeGlyphs>(face);
}
}  // namespace host::geo
