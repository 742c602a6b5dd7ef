/*
 * Maps each stored key of a condition to the address of its field, so that a loop over the table
 * can read or write a record without naming its members. A captureless lambda in each row returns
 * the address as void*, and the accessors of JobKey cast it back. The compiler cannot check that
 * cast, so a row's kind must match the member it returns: Int for int, Real for double, Text or
 * Lines for CondText.
 */
#include "model/job_keys.h"

namespace {
// The key strings are part of the file format: after renaming one, files written earlier would
// read back as if that entry were missing.
constexpr JobKey kKeys[] = {
    {u"TYPE", JobKeyKind::Int, [](GradCond& c) -> void* { return &c.m_nType; }},
    {u"PEN", JobKeyKind::Int, [](GradCond& c) -> void* { return &c.m_nPen; }},
    {u"LONGITUDE", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_dLongitude; }},
    {u"LATITUDE", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_dLatitude; }},
    {u"BASEX", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_ptBase.x; }},
    {u"BASEY", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_ptBase.y; }},
    {u"ENDX", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_ptEnd.x; }},
    {u"ENDY", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_ptEnd.y; }},
    {u"LINEWIDTH", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_dLineWidth; }},
    {u"TEXT", JobKeyKind::Lines, [](GradCond& c) -> void* { return &c.m_strText; }},
    {u"VECTORFILE", JobKeyKind::Text, [](GradCond& c) -> void* { return &c.m_strVectorFile; }},
    {u"ALIGNTYPE", JobKeyKind::Int, [](GradCond& c) -> void* { return &c.m_nAlignType; }},
    {u"FONTNAME", JobKeyKind::Text, [](GradCond& c) -> void* { return &c.m_strFontName; }},
    {u"TEXTHEIGHT", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_dTextHeight; }},
    {u"TEXTWIDTH", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_dTextWidth; }},
    {u"TEXTSPACE", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_dTextSpace; }},
    {u"TEXTANGLE", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_dTextAngle; }},
    {u"TEXTROANG", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_dTextRotAngle; }},
    {u"ENCONTOUR", JobKeyKind::Int, [](GradCond& c) -> void* { return &c.m_bContour; }},
    {u"HATPEN", JobKeyKind::Int, [](GradCond& c) -> void* { return &c.m_hatch.m_nHatchPen; }},
    {u"HATENABLE", JobKeyKind::Int, [](GradCond& c) -> void* { return &c.m_hatch.m_bHatchEnable; }},
    {u"HATATTRIB", JobKeyKind::Int, [](GradCond& c) -> void* { return &c.m_hatch.m_nHatchAttrib; }},
    {u"HATLINEDIST", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_hatch.m_dHatchLineDist; }},
    {u"HATEDGEDIST", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_hatch.m_dHatchEdgeDist; }},
    {u"HATANGLE", JobKeyKind::Real, [](GradCond& c) -> void* { return &c.m_hatch.m_dHatchAngle; }},
};
}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run.
std::span<const JobKey> JobKeys() { return kKeys; }
