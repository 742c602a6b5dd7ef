#pragma once
// A DXF file as its sections: the header's variables the drawing needs, the layers'
// states, the blocks by name and the entities, each a range of the file's pairs.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/geometry/dxf_geom.h"
#include "host/geometry/dxf_tokens.h"

namespace host::geo::dxf {
// Pairs [begin, end) of the file.
struct Range {
  size_t begin = 0, end = 0;
};

struct Block {
  Range entities;  // after its BLOCK entity, up to its ENDBLK
  Vec3 base;
};

// An entity: pairs [begin, end) from its type (code 0) to the next code 0.
class Entity {
 public:
  Entity(const Tokens& t, size_t begin, size_t end) : m_t(t), m_begin(begin), m_end(end) {}
  std::string_view Type() const { return m_t.Text(m_begin); }
  size_t Begin() const { return m_begin; }
  size_t End() const { return m_end; }
  // The first value of code: as a number (def when absent, ok cleared when not a number),
  // as a whole number within the int range, as text.
  double Num(int code, double def, bool& ok) const;
  int Int(int code, int def, bool& ok) const;
  std::string_view Str(int code) const;
  bool Has(int code) const;
  Vec3 Point(int code, bool& ok, Vec3 def = {}) const;  // code, code + 10, code + 20
  Vec3 Extrusion(bool& ok) const { return Point(210, ok, {0, 0, 1}); }
  const Tokens& T() const { return m_t; }

 private:
  const Tokens& m_t;
  size_t m_begin, m_end;
};

// End of the entity starting at pair i (the next pair of code 0, or end).
size_t EntityEnd(const Tokens& t, size_t i, size_t end);

class Document {
 public:
  // Read(bytes) -> true when bytes is a DXF file with an ENTITIES section; else Why().
  bool Read(std::string_view bytes);
  const std::string& Why() const { return m_why; }
  const Tokens& T() const { return m_tokens; }

  Range Entities() const { return m_entities; }
  const Block* FindBlock(std::string_view name) const;
  // The name of the block whose BLOCK_RECORD has that handle (as a MULTILEADER names its
  // block), from the table or the BLOCK's owner; "" for none.
  std::string_view BlockName(std::string_view handle) const;
  // Millimetres per drawing unit, from $INSUNITS (1 when unitless or unknown).
  double Unit() const { return m_dUnit; }
  // The name of that unit ("metres"), empty when the header names none.
  const std::string& UnitName() const { return m_unitName; }
  // The size of the drawing, roughly: the diagonal of the box of the points its entities
  // give (in drawing units, blocks where they are defined); 0 for none.
  double Size() const { return m_dSize; }
  // The release the file was written by: 1009 for AC1009 (R12), 1021 for AC1021 (2007)...;
  // 0 when the header does not say.
  int Version() const { return m_nVersion; }
  // The dimension variables that drawing dimensions and leaders needs, by their group code
  // in a DIMSTYLE entry.
  enum DimVar { kDimScale = 40, kDimAsz = 41, kDimExo = 42, kDimExe = 44, kDimTxt = 140, kDimDec = 271 };
  // Dim(var, style, e): the variable for dimension or leader e of that dimension style: as
  // e overrides it (its DSTYLE extended data), else as the style in the DIMSTYLE table
  // sets it, else as the header does ($DIMASZ...), else the format's default.
  double Dim(DimVar var, std::string_view style, const Entity& e) const;
  // Arrow size of a dimension or leader: DIMASZ times DIMSCALE.
  double ArrowSize(std::string_view style, const Entity& e) const {
    return Dim(kDimAsz, style, e) * Dim(kDimScale, style, e);
  }
  // Layer states by name: a frozen layer hides what is on it even in blocks, an off layer
  // what is drawn on it.
  bool Frozen(std::string_view layer) const;
  bool Off(std::string_view layer) const;
  // The line type a layer draws in ("" when the layer names none).
  std::string_view LayerLineType(std::string_view layer) const;
  // The elements of a line type of the LTYPE table (+ drawn, - left out, 0 a dot, in
  // drawing units); null for one without elements or not in the table.
  const std::vector<double>* LineType(std::string_view name) const;
  // The font a text style names: its file (code 3: "arial.ttf", "txt.shx") and, for a
  // TrueType font, its family as the extended data gives it ("Arial"); both empty for a
  // style not in the STYLE table.
  struct TextStyle {
    std::string file, family;
  };
  TextStyle Style(std::string_view name) const;
  // The drawing's line-type scale ($LTSCALE, 1 when not set).
  double LineTypeScale() const { return m_dLtScale; }
  // Text of a value as UTF-16: UTF-8 from release 2007 on, the Windows ANSI code page
  // (1252) before.
  std::u16string Decode(std::string_view text) const;

 private:
  bool Fail(std::string why);
  void Header(Range r);
  void Tables(Range r);
  bool Blocks(Range r);

  Tokens m_tokens;
  std::string m_why, m_unitName;
  Range m_entities;
  bool m_bSawEntities = false;
  std::map<std::string, Block, std::less<>> m_blocks;
  std::map<std::string, std::string, std::less<>> m_blockNames;  // by handle
  std::map<std::string, int, std::less<>> m_layers;  // bit 1 frozen, bit 2 off
  using DimValues = std::map<int, double>;  // by DimVar
  std::map<std::string, DimValues, std::less<>> m_dimStyles;
  DimValues m_dimHeader;
  std::map<std::string, std::string, std::less<>> m_layerLineTypes;
  std::map<std::string, std::vector<double>, std::less<>> m_lineTypes;
  double m_dLtScale = 1;
  std::map<std::string, TextStyle, std::less<>> m_styles;
  double m_dUnit = 1, m_dSize = 0;
  void MeasureSize();
  int m_nVersion = 0;
};

// Upper-case ASCII copy, for names compared without letter case.
std::string Upper(std::string_view s);
}  // namespace host::geo::dxf
