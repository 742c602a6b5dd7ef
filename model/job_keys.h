#pragma once
// The keys of a condition's section in a job file, in the order they are written, each with
// the field of GradCond it holds, the kind of its value and its unit: the one table of
// GradCond's fields. Reading and writing a job file, every other form of a job (tavrel's CSV and
// JSON) and the condition editor's controls go through it.

#include <span>
#include <string_view>

#include "model/grad_cond.h"

enum class JobKeyKind {
  Int,    // an int field
  Real,   // a double field
  Text,   // a CondText field, one line
  Lines,  // a CondText field of lines: "TEXTLINENUM" and one key "TEXT<n>" per line
};

struct JobKey {
  std::u16string_view key;  // for Lines, the name of the text ("TEXT")
  JobKeyKind kind;
  const char* unit;  // of a number: "mm" (the host's drawing unit) or "deg"; else ""
  // The field in cond: an int*, double* or CondText* by kind.
  void* (*field)(GradCond& cond);

  int& Int(GradCond& c) const { return *static_cast<int*>(field(c)); }
  double& Real(GradCond& c) const { return *static_cast<double*>(field(c)); }
  CondText& Text(GradCond& c) const { return *static_cast<CondText*>(field(c)); }
  int Int(const GradCond& c) const { return Int(const_cast<GradCond&>(c)); }
  double Real(const GradCond& c) const { return Real(const_cast<GradCond&>(c)); }
  const CondText& Text(const GradCond& c) const { return Text(const_cast<GradCond&>(c)); }
};

// Every key of a condition's section, in the order they are written.
inline constexpr JobKey kJobKeys[] = {
    {u"TYPE", JobKeyKind::Int, "", [](GradCond& c) -> void* { return &c.m_nType; }},
    {u"PEN", JobKeyKind::Int, "", [](GradCond& c) -> void* { return &c.m_nPen; }},
    {u"LONGITUDE", JobKeyKind::Real, "deg", [](GradCond& c) -> void* { return &c.m_dLongitude; }},
    {u"LATITUDE", JobKeyKind::Real, "deg", [](GradCond& c) -> void* { return &c.m_dLatitude; }},
    {u"BASEX", JobKeyKind::Real, "mm", [](GradCond& c) -> void* { return &c.m_ptBase.x; }},
    {u"BASEY", JobKeyKind::Real, "mm", [](GradCond& c) -> void* { return &c.m_ptBase.y; }},
    {u"ENDX", JobKeyKind::Real, "mm", [](GradCond& c) -> void* { return &c.m_ptEnd.x; }},
    {u"ENDY", JobKeyKind::Real, "mm", [](GradCond& c) -> void* { return &c.m_ptEnd.y; }},
    {u"LINEWIDTH", JobKeyKind::Real, "mm", [](GradCond& c) -> void* { return &c.m_dLineWidth; }},
    {u"TEXT", JobKeyKind::Lines, "", [](GradCond& c) -> void* { return &c.m_strText; }},
    {u"VECTORFILE", JobKeyKind::Text, "", [](GradCond& c) -> void* { return &c.m_strVectorFile; }},
    {u"ALIGNTYPE", JobKeyKind::Int, "", [](GradCond& c) -> void* { return &c.m_nAlignType; }},
    {u"FONTNAME", JobKeyKind::Text, "", [](GradCond& c) -> void* { return &c.m_strFontName; }},
    {u"TEXTHEIGHT", JobKeyKind::Real, "mm", [](GradCond& c) -> void* { return &c.m_dTextHeight; }},
    {u"TEXTWIDTH", JobKeyKind::Real, "mm", [](GradCond& c) -> void* { return &c.m_dTextWidth; }},
    {u"TEXTSPACE", JobKeyKind::Real, "mm", [](GradCond& c) -> void* { return &c.m_dTextSpace; }},
    {u"TEXTANGLE", JobKeyKind::Real, "deg", [](GradCond& c) -> void* { return &c.m_dTextAngle; }},
    {u"TEXTROANG", JobKeyKind::Real, "deg", [](GradCond& c) -> void* { return &c.m_dTextRotAngle; }},
    {u"ENCONTOUR", JobKeyKind::Int, "", [](GradCond& c) -> void* { return &c.m_bContour; }},
    {u"HATPEN", JobKeyKind::Int, "", [](GradCond& c) -> void* { return &c.m_hatch.m_nHatchPen; }},
    {u"HATENABLE", JobKeyKind::Int, "", [](GradCond& c) -> void* { return &c.m_hatch.m_bHatchEnable; }},
    {u"HATATTRIB", JobKeyKind::Int, "", [](GradCond& c) -> void* { return &c.m_hatch.m_nHatchAttrib; }},
    {u"HATLINEDIST", JobKeyKind::Real, "mm", [](GradCond& c) -> void* { return &c.m_hatch.m_dHatchLineDist; }},
    {u"HATEDGEDIST", JobKeyKind::Real, "mm", [](GradCond& c) -> void* { return &c.m_hatch.m_dHatchEdgeDist; }},
    {u"HATANGLE", JobKeyKind::Real, "deg", [](GradCond& c) -> void* { return &c.m_hatch.m_dHatchAngle; }},
};

std::span<const JobKey> JobKeys();

// The key named key; naming none does not compile where it is a constant.
constexpr const JobKey& JobKeyNamed(std::u16string_view key) {
  for (const JobKey& k : kJobKeys)
    if (k.key == key) return k;
  throw "no job key of that name";
}
