// BuildCondEntities: one graduation condition into host entities in m_entGroup.

#include <cmath>
#include <string>

#include "seam/host.h"
#include "toolkit/defs.h"
#include "ui/mark_dlg.h"
#include "ui/path_message.h"

namespace {

constexpr double kQuarterTurn = 1.5707963268;
constexpr double kDegToRad = 0.0174532925199433;
constexpr double kMinWideLine = 0.01;
constexpr double kMinTextTurn = 0.01;

// A new hatch group carrying the condition's contour flag and its whole hatch record.
EntityPtr<CEntHatchGroup> NewHatchGroup(const GradCond& cond) {
  EntityPtr<CEntHatchGroup> hatch(NewEntHatchGroup());
  hatch->SetPen(0);
  hatch->m_bContour = cond.m_bContour;
  hatch->m_hatch = cond.m_hatch;
  return hatch;
}

void BuildLine(const GradCond& cond, CEntGroup& group) {
  // NaN compares false, so it takes the single-stroke branch too.
  if (!(cond.m_dLineWidth >= kMinWideLine)) {
    CEntCurve2d* line = NewEntCurve2d(cond.m_ptBase, cond.m_ptEnd);
    line->SetPen(cond.m_nPen);
    line->InsertToChildTail(&group);
    return;
  }
  Pt2d d = cond.m_ptEnd - cond.m_ptBase;
  d.Normalize();
  d.Rotate(kQuarterTurn);
  const Pt2d h = d * cond.m_dLineWidth * 0.5;
  const Pt2d p0 = cond.m_ptBase + h;
  const Pt2d pts[5] = {p0, cond.m_ptBase - h, cond.m_ptEnd - h, cond.m_ptEnd + h, p0};
  EntityPtr<CEntCurve2d> curve(NewEntCurve2d(pts, 5));
  curve->SetPen(cond.m_nPen);

  if (cond.m_hatch.m_bHatchEnable) {
    auto hatch = NewHatchGroup(cond);
    curve.release()->InsertToChildTail(hatch.get());
    hatch->ReHatchFill();
    hatch.release()->InsertToChildTail(&group);
  } else {
    curve.release()->InsertToChildTail(&group);
  }
}

void BuildText(const GradCond& cond, CEntGroup& group) {
  int font = gf_GetFontMgr()->GetFontID(GetCondText(cond.m_strFontName));
  if (font < 0) font = 0;

  EntityPtr<CEntText> text(NewEntText());
  text->m_nFont = font;
  text->m_dHeight = cond.m_dTextHeight;
  text->m_dWidth = cond.m_dTextWidth;
  text->m_dCharSpace = cond.m_dTextSpace;
  text->m_dLineSpace = 0.0;
  text->m_nAlignType = cond.m_nAlignType;
  text->m_strText = GetCondText(cond.m_strText);
  text->m_ptBase = cond.m_ptBase;
  text->m_bVarContent = 0;
  text->m_nVarIndex = 0;
  text->SetPen(cond.m_nPen);
  text->RebuildAllCurve(0, 1);

  if (std::fabs(cond.m_dTextRotAngle) > kMinTextTurn) {
    CMatrix2d turn;
    turn.Identity();
    turn.Rotate(cond.m_ptBase.x, cond.m_ptBase.y, cond.m_dTextRotAngle * kDegToRad);
    text->Transform(turn, 8);
    text->UpdateBox(0);
  }

  if (cond.m_hatch.m_bHatchEnable) {
    // The character curves move into the hatch group, which becomes the text's first
    // child; the hatch then follows the (already turned) outline.
    auto hatch = NewHatchGroup(cond);
    while (CEntity* child = text->GetFirstChild()) {
      child->Remove();
      child->InsertToChildTail(hatch.get());
    }
    hatch.release()->InsertToChildHead(text.get());
    text->RebuildAllCurve(0, 1);
    text->UpdateBox(0);
  }
  text.release()->InsertToChildTail(&group);
}

// The extension as the host finds it: after the last '.' that is not the first
// character; without one, everything after the first character.
std::u16string VectorFileExtension(const std::u16string& path) {
  if (path.empty()) return {};
  for (size_t i = path.size() - 1; i >= 1; --i) {
    if (path[i] == u'.') return path.substr(i + 1);
  }
  return path.substr(1);
}

std::u16string AsciiUpper(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return text;
}

// Moves an imported drawing by the condition's base point and adds it to the group.
void PlaceImported(EntityPtr<CEntity> drawing, const GradCond& cond, CEntGroup& group) {
  CMatrix2d move;
  move.Identity();
  move.Move(cond.m_ptBase.x, cond.m_ptBase.y);
  drawing->Transform(move, 1);
  drawing->UpdateBox(0);
  drawing.release()->InsertToChildTail(&group);
}

void BuildVectorFile(const GradCond& cond, CEntGroup& group, CWnd& owner) {
  const std::u16string path(GetCondText(cond.m_strVectorFile));
  const std::u16string ext = VectorFileExtension(path);
  if (ext.empty()) return;

  if (AsciiUpper(ext) == u"ZRD") {
    CQFile file;
    if (!file.Open(path)) return;
    EntityPtr<CEntGroup> doc(NewEntGroup());
    doc->SetPen(cond.m_nPen);
    doc->SetName(path);
    if (ImportZrdFileToEnt(file, doc.get()) != 0) {
      doc->DestroyAllChild();
      return;  // the group is deleted and the file closed on the way out
    }
    PlaceImported(std::move(doc), cond, group);
    return;
  }

  EntityPtr<CEntVectorFile> drawing(NewEntVectorFile());
  drawing->SetPen(cond.m_nPen);
  drawing->SetName(path);
  drawing->m_fillHatch = cond.m_hatch;
  if (drawing->ImportFile(path) == 0) {
    drawing->DestroyAllChild();
    drawing.reset();
    owner.MessageBox(WithPath(u"Can not open the vector file %s!", path), nullptr, MB_OK);
    return;
  }
  PlaceImported(std::move(drawing), cond, group);
}

}  // namespace

void CMarkDlg::BuildCondEntities(GradCond cond) {
  m_entGroup->DestroyAllChild();
  switch (cond.m_nType) {
    case kCondLine:
      BuildLine(cond, *m_entGroup);
      break;
    case kCondText:
      BuildText(cond, *m_entGroup);
      break;
    case kCondVectorFile:
      BuildVectorFile(cond, *m_entGroup, *this);
      break;
    default:
      break;  // other kinds build nothing
  }
}
