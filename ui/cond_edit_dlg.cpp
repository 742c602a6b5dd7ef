#include "ui/cond_edit_dlg.h"

#include <string>

#include "model/job_keys.h"
#include "seam/host.h"
#include "toolkit/ddx.h"
#include "toolkit/file_dialog.h"
#include "toolkit/icon.h"
#include "toolkit/os_version.h"
#include "toolkit/text_fit.h"
#include "ui/decimal_text.h"
#include "ui/no_redraw.h"

int CCondEditDlg::s_bRatioSync = 1;

namespace {
struct Label {
  int id;
  const char16_t* key;
  const char16_t* def;
};

constexpr Label kLabels[] = {
    {IDC_CE_TYPE_GROUP, u"TYPE", u"Type"},
    {IDC_CE_TYPE_LINE, u"GRADLINE", u"Line"},
    {IDC_CE_TYPE_TEXT, u"TEXT", u"Text"},
    {IDC_CE_TYPE_VECTOR, u"VECTORFILE", u"Vector File"},
    {IDC_CE_TEXT_GROUP, u"TEXT", u"Text"},
    {IDC_CE_FONT_LABEL, u"VXTFONT_NAME", u"Font name"},
    {IDC_CE_HEIGHT_LABEL, u"TEXTHEIGHT", u"Text height"},
    {IDC_CE_WIDTH_LABEL, u"TEXTWIDTH", u"Text width"},
    {IDC_CE_SPACE_LABEL, u"TEXTSPACE", u"Text space"},
    {IDC_CE_ROTATE_LABEL, u"ROTATEANG", u"Rotate Angle"},
    {IDC_CE_DEGREE_LABEL, u"DEGREE", u"deg"},
    {IDC_CE_HATCH_GROUP, u"HATCH", u"Hatch"},
    {IDC_CE_HATCH_ENABLE, u"ENABLE", u"Enable"},
    {IDC_CE_CONTOUR, u"ENCONTOUR", u"Mark Contour"},
    {IDC_CE_CALC_ALL, u"HATCH_CALCALL", u"All calc"},
    {IDC_CE_EDGE_ONCE, u"HATCH_EDGE", u"Follow edge once"},
    {IDC_CE_HATCH_PEN_LABEL, u"PENNO", u"Pen No."},
    {IDC_CE_LINE_DIST_LABEL, u"LISTDIST", u"Line Distance"},
    {IDC_CE_EDGE_DIST_LABEL, u"EDGEOFFSET", u"Edge Offset"},
    {IDC_CE_HATCH_ANGLE_LABEL, u"ANGLE", u"Angle"},
    {IDC_CE_PEN_LABEL, u"PENNO", u"Pen No."},
    {IDC_CE_LONGITUDE_LABEL, u"LONGITUDE", u"Longitude"},
    {IDC_CE_LATITUDE_LABEL, u"LATITUDE", u"Latitude"},
    {IDC_CE_START_LABEL, u"STARTPT", u"Start point"},
    {IDC_CE_END_LABEL, u"ENDPT", u"End point"},
    {IDC_CE_LINE_WIDTH_LABEL, u"GRADLINEWIDTH", u"Line width"},
    {IDC_CE_TEXT_LABEL, u"TEXT", u"Text"},
    {IDC_CE_VECTOR_LABEL, u"VECTORFILE", u"Vector File"},
    {IDOK, u"IDOK", u"&OK"},
    {IDCANCEL, u"IDCANCEL", u"&Cancel"},
};

// Hatch kind 0..3 and its bits in m_nHatchAttrib.
constexpr int kHatchKindBits[4] = {0x00, 0x08, 0x10, 0x0C};
// The kinds in the order a stored attribute is matched against them: the first whose bits
// are all set is the kind shown (0x10 wins over 0x08, and 0x0C needs both of its bits).
constexpr int kHatchKindMatchOrder[4] = {2, 3, 1, 0};
constexpr int kAttribCalcAll = 0x01;
constexpr int kAttribEdgeOnce = 0x02;

// How a field of the condition is shown in its control and read back.
enum class FieldFormat {
  kNumber,  // "%.2f" in an edit, read as ATOF reads it
  kLines,   // the text, its LFs as CR LF; read with trailing blanks and CRs removed
  kText,    // a text as it is
  kCheck,   // a check box: checked for non-zero, read as 1 or 0
};

// One field of the condition (its job key, which names the field) and its control.
struct EditField {
  int id;
  FieldFormat format;
  const JobKey* key;
};

// Whether a key of that kind can be shown in that format.
constexpr bool Fits(FieldFormat format, JobKeyKind kind) {
  switch (format) {
    case FieldFormat::kNumber: return kind == JobKeyKind::Real;
    case FieldFormat::kLines: return kind == JobKeyKind::Lines;
    case FieldFormat::kText: return kind == JobKeyKind::Text;
    case FieldFormat::kCheck: return kind == JobKeyKind::Int;
  }
  return false;
}

// The field of key in its control id; a key that is none, or of a kind the format cannot
// show, does not compile.
constexpr EditField Field(int id, FieldFormat format, std::u16string_view key) {
  const JobKey& k = JobKeyNamed(key);
  if (!Fits(format, k.kind)) throw "a job key of another kind";
  return {id, format, &k};
}

// The condition's fields with a control of their own, in the order they are shown: the
// editor's data-exchange map, which shows each on set-up and reads each back on OK. The pens,
// the font, the element kind, the alignment and the hatch kind have controls of other kinds.
constexpr EditField kFields[] = {
    Field(IDC_CE_LONGITUDE, FieldFormat::kNumber, u"LONGITUDE"),
    Field(IDC_CE_LATITUDE, FieldFormat::kNumber, u"LATITUDE"),
    Field(IDC_CE_LINE_WIDTH, FieldFormat::kNumber, u"LINEWIDTH"),
    Field(IDC_CE_START_X, FieldFormat::kNumber, u"BASEX"),
    Field(IDC_CE_START_Y, FieldFormat::kNumber, u"BASEY"),
    Field(IDC_CE_END_X, FieldFormat::kNumber, u"ENDX"),
    Field(IDC_CE_END_Y, FieldFormat::kNumber, u"ENDY"),
    Field(IDC_CE_TEXT, FieldFormat::kLines, u"TEXT"),
    Field(IDC_CE_VECTOR_FILE, FieldFormat::kText, u"VECTORFILE"),
    Field(IDC_CE_HEIGHT, FieldFormat::kNumber, u"TEXTHEIGHT"),
    Field(IDC_CE_WIDTH, FieldFormat::kNumber, u"TEXTWIDTH"),
    Field(IDC_CE_SPACE, FieldFormat::kNumber, u"TEXTSPACE"),
    Field(IDC_CE_LINE_DIST, FieldFormat::kNumber, u"HATLINEDIST"),
    Field(IDC_CE_EDGE_DIST, FieldFormat::kNumber, u"HATEDGEDIST"),
    Field(IDC_CE_HATCH_ANGLE, FieldFormat::kNumber, u"HATANGLE"),
    Field(IDC_CE_HATCH_ENABLE, FieldFormat::kCheck, u"HATENABLE"),
    Field(IDC_CE_CONTOUR, FieldFormat::kCheck, u"ENCONTOUR"),
    Field(IDC_CE_ROTATE, FieldFormat::kNumber, u"TEXTROANG"),
};

// The control text of a multi-line text: each LF after a CR.
std::u16string EditLines(std::u16string_view text) {
  std::u16string lines;
  for (char16_t c : text) {
    if (c == u'\n') lines += u'\r';
    lines += c;
  }
  return lines;
}

constexpr const char16_t* kVectorFilter =
    u"All vector Files(*.zrd,*.ai;*.plt;*.dxf;*.dst)|*.zrd;*.ai;*.plt;*.dxf;*.dst;*.jpc||";
constexpr const char16_t* kDefaultSample = u"A1B2C3";

// The Windows 95/98/Me family, which shows no preview beside the font list.
constexpr int kPlatformWin9x = 1;

bool IsTrailingBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

std::u16string WithoutTrailingBlanks(std::u16string text) {
  while (!text.empty() && IsTrailingBlank(text.back())) text.pop_back();
  return text;
}
}  // namespace

intptr_t CCondEditDlg::DoModal() {
  if (!CTextPreviewWnd::IsClassAvailable()) return -1;
  return CDialog::DoModal();
}

namespace {
// A number as the editor shows it, with two decimals, and as it reads one back.
constexpr TextForm<double> kNumberForm{[](double v) { return gf_GetFloatStr(v, 2); },
                                       [](const std::u16string& text) { return ATOF(text); }};
// A switch: checked for non-zero, read back as 1 or 0.
constexpr CheckForm kSwitchForm{[](int v) { return v ? BST_CHECKED : BST_UNCHECKED; },
                                [](int state) { return state == BST_CHECKED ? 1 : 0; }};

// The text of a multi-line edit as the condition keeps it: no trailing blanks, no CRs.
std::u16string StoredLines(const std::u16string& shown) {
  std::u16string text;
  for (char16_t c : WithoutTrailingBlanks(shown))
    if (c != u'\r') text += c;
  return text;
}

// A field the user left as it was shown keeps the stored value exactly: showing it rounds
// a number to two decimals, and a text loses its trailing blanks when read.
void ExchangeField(CDataExchange* pDX, const EditField& field, GradCond& cond) {
  std::u16string text;
  switch (field.format) {
    case FieldFormat::kNumber: DDX_Text(pDX, field.id, field.key->Real(cond), kNumberForm); break;
    case FieldFormat::kLines:
      if (DDX_TextShown(pDX, field.id, EditLines(GetCondText(field.key->Text(cond))), text))
        SetCondText(field.key->Text(cond), StoredLines(text));  // its first 255 units
      break;
    case FieldFormat::kText:
      if (DDX_TextShown(pDX, field.id, std::u16string(GetCondText(field.key->Text(cond))), text))
        SetCondText(field.key->Text(cond), text);
      break;
    case FieldFormat::kCheck: DDX_CheckShown(pDX, field.id, field.key->Int(cond), kSwitchForm); break;
  }
}
}  // namespace

void CCondEditDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CE_FONT, m_comboFont);
  DDX_Control(pDX, IDC_CE_PEN, m_comboPen);
  DDX_Control(pDX, IDC_CE_HATCH_PEN, m_comboHatchPen);
  DDX_Control(pDX, IDC_CE_HATCH_KIND, m_btnHatchKind);
  // The text-size pair is set as stored, without the ratio lock answering either edit.
  s_bRatioSync = 0;
  for (const EditField& field : kFields) ExchangeField(pDX, field, m_cond);
  s_bRatioSync = 1;
}

void CCondEditDlg::SetButtonIcon(int id, unsigned iconId) {
  if (auto* pButton = static_cast<CButton*>(GetDlgItem(id))) pButton->SetIcon(tk::LoadIcon(iconId));
}

bool CCondEditDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetLabels();
  SetButtonIcon(IDC_CE_ALIGN_LEFT, IDI_ALIGN_LEFT);
  SetButtonIcon(IDC_CE_ALIGN_CENTER, IDI_ALIGN_CENTER);
  SetButtonIcon(IDC_CE_ALIGN_RIGHT, IDI_ALIGN_RIGHT);
  FillFontList();
  FillPenLists();
  m_strTextEdit = EditLines(GetCondText(m_cond.m_strText));

  CheckDlgButton(IDC_CE_TYPE_LINE, m_cond.m_nType == kCondLine ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_CE_TYPE_TEXT, m_cond.m_nType == kCondText ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_CE_TYPE_VECTOR, m_cond.m_nType == kCondVectorFile ? BST_CHECKED : BST_UNCHECKED);
  EnableForType(m_cond.m_nType);

  SetHatchKindFromAttrib();
  ShowHatchKindIcon();
  EnableHatchControls();

  // The flags follow the buttons from here on, so OK stores the alignment shown.
  m_bAlignLeft = m_cond.m_nAlignType == 0;
  m_bAlignCenter = m_cond.m_nAlignType == 1;
  m_bAlignRight = !m_bAlignLeft && !m_bAlignCenter;
  ShowAlignment();

  m_wndPreview.Create();
  if (tk::GetOsPlatformId() != kPlatformWin9x) m_comboFont.SetPreviewWnd(&m_wndPreview);

  ShowLockIcon();
  m_dWidthRatio = m_cond.m_dTextHeight != 0.0 ? m_cond.m_dTextWidth / m_cond.m_dTextHeight : 1.0;

  // The focus on the kind that is checked. The dialog manager would give it to the first
  // control, the Line button; on Windows an automatic radio button that takes the focus
  // from the keyboard checks itself, which would turn a text or vector condition into a line.
  const int kind = m_cond.m_nType == kCondText         ? IDC_CE_TYPE_TEXT
                   : m_cond.m_nType == kCondVectorFile ? IDC_CE_TYPE_VECTOR
                                                       : IDC_CE_TYPE_LINE;
  if (CWnd* button = GetDlgItem(kind)) button->SetFocus();
  return false;
}

void CCondEditDlg::SetLabels() {
  SetWindowText(gf_Str(u"GRADGENCOND", u"Graduation generate Condition"));
  for (const Label& label : kLabels) SetDlgItemText(label.id, gf_Str(label.key, label.def));
}

void CCondEditDlg::FillFontList() {
  CFontMgr* pFontMgr = gf_GetFontMgr();
  const std::u16string_view wanted = GetCondText(m_cond.m_strFontName);
  int nMatch = -1;
  {
    NoRedraw quiet(m_comboFont);
    for (int i = 0; i < pFontMgr->GetFontNumber(); ++i) {
      const FontRecord* pRecord = pFontMgr->GetFontRecord(i);
      if (!pRecord || (pRecord->m_nAttrib & FONT_ATTRIB_BARCODE)) continue;
      const int nEntry = m_comboFont.AddString(pRecord->m_strName);
      if (nEntry >= 0 && pRecord->m_strName == wanted) nMatch = nEntry;
    }
  }
  m_comboFont.SetCurSel(nMatch >= 0 ? nMatch : 0);
  // The open list is as wide as its longest name, so no name is cut.
  m_comboFont.SetDroppedWidth(unsigned(tk::DroppedWidthToFit(m_comboFont)));
}

void CCondEditDlg::FillPenLists() {
  {
    NoRedraw quietPen(m_comboPen), quietHatchPen(m_comboHatchPen);
    for (int n = 0; n < CPenBox::PEN_COUNT; ++n) {
      const std::u16string number = DecimalText(n);
      m_comboPen.AddString(number);
      m_comboHatchPen.AddString(number);
    }
  }
  m_comboPen.SetCurSel(m_cond.m_nPen);
  m_comboHatchPen.SetCurSel(m_cond.m_hatch.m_nHatchPen);
}

void CCondEditDlg::SetHatchKindFromAttrib() {
  const int attrib = m_cond.m_hatch.m_nHatchAttrib;
  for (int kind : kHatchKindMatchOrder) {
    if ((attrib & kHatchKindBits[kind]) == kHatchKindBits[kind]) {
      m_nHatchKind = kind;
      break;
    }
  }
  CheckDlgButton(IDC_CE_CALC_ALL, (attrib & kAttribCalcAll) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_CE_EDGE_ONCE, (attrib & kAttribEdgeOnce) ? BST_CHECKED : BST_UNCHECKED);
}

void CCondEditDlg::EnableForType(int kind) {
  if (kind != kCondLine && kind != kCondText && kind != kCondVectorFile) return;
  const bool bLine = kind == kCondLine;
  const bool bVector = kind == kCondVectorFile;
  for (int id : {IDC_CE_LINE_WIDTH, IDC_CE_END_X, IDC_CE_END_Y})
    if (CWnd* pCtl = GetDlgItem(id)) pCtl->EnableWindow(bLine);
  if (CWnd* pCtl = GetDlgItem(IDC_CE_TEXT)) pCtl->EnableWindow(kind == kCondText);
  for (int id : {IDC_CE_VECTOR_FILE, IDC_CE_BROWSE})
    if (CWnd* pCtl = GetDlgItem(id)) pCtl->EnableWindow(bVector);
}

void CCondEditDlg::EnableHatchControls() {
  const bool bEnable = IsDlgButtonChecked(IDC_CE_HATCH_ENABLE) == BST_CHECKED;
  for (int id : {IDC_CE_CONTOUR, IDC_CE_CALC_ALL, IDC_CE_EDGE_ONCE, IDC_CE_HATCH_PEN, IDC_CE_LINE_DIST,
                 IDC_CE_HATCH_KIND, IDC_CE_EDGE_DIST, IDC_CE_HATCH_ANGLE})
    if (CWnd* pCtl = GetDlgItem(id)) pCtl->EnableWindow(bEnable);
}

void CCondEditDlg::ShowHatchKindIcon() {
  static constexpr unsigned kIcons[4] = {IDI_HATCH_ONE_WAY, IDI_HATCH_TWO_WAY, IDI_HATCH_RECT, IDI_HATCH_JOINED};
  const unsigned iconId = (m_nHatchKind >= 0 && m_nHatchKind <= 2) ? kIcons[m_nHatchKind] : kIcons[3];
  m_btnHatchKind.SetIcon(tk::LoadIcon(iconId));
}

void CCondEditDlg::ShowAlignment() {
  CheckDlgButton(IDC_CE_ALIGN_LEFT, m_bAlignLeft ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_CE_ALIGN_CENTER, m_bAlignCenter ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_CE_ALIGN_RIGHT, m_bAlignRight ? BST_CHECKED : BST_UNCHECKED);
}

void CCondEditDlg::ShowLockIcon() { SetButtonIcon(IDC_CE_LOCK_RATIO, m_bLockRatio ? IDI_LOCK_CLOSED : IDI_LOCK_OPEN); }

int CCondEditDlg::CheckedType() const {
  if (IsDlgButtonChecked(IDC_CE_TYPE_LINE) == BST_CHECKED) return kCondLine;
  if (IsDlgButtonChecked(IDC_CE_TYPE_TEXT) == BST_CHECKED) return kCondText;
  if (IsDlgButtonChecked(IDC_CE_TYPE_VECTOR) == BST_CHECKED) return kCondVectorFile;
  return 3;
}

bool CCondEditDlg::OnCommand(int id, int code) {
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_CE_TYPE_LINE:
      case IDC_CE_TYPE_TEXT:
      case IDC_CE_TYPE_VECTOR: OnTypeChanged(); return true;
      case IDC_CE_BROWSE: OnBrowseVectorFile(); return true;
      case IDC_CE_HATCH_KIND: OnHatchKind(); return true;
      case IDC_CE_HATCH_ENABLE: OnEnableHatch(); return true;
      case IDC_CE_ALIGN_LEFT: OnAlign(1, 0, 0); return true;
      case IDC_CE_ALIGN_CENTER: OnAlign(0, 1, 0); return true;
      case IDC_CE_ALIGN_RIGHT: OnAlign(0, 0, 1); return true;
      case IDC_CE_LOCK_RATIO: OnLockRatio(); return true;
      default: break;
    }
  } else if (code == EN_CHANGE) {
    if (id == IDC_CE_HEIGHT) {
      OnHeightChanged();
      return true;
    }
    if (id == IDC_CE_WIDTH) {
      OnWidthChanged();
      return true;
    }
  } else if (code == CBN_DROPDOWN && id == IDC_CE_FONT) {
    OnFontListOpen();
    return true;
  }
  return CDialog::OnCommand(id, code);
}

void CCondEditDlg::OnTypeChanged() {
  // A click always leaves one kind checked; the vector file stands for any other state.
  const int kind = CheckedType();
  EnableForType(kind == kCondLine || kind == kCondText ? kind : kCondVectorFile);
}

void CCondEditDlg::OnBrowseVectorFile() {
  const std::u16string current = GetDlgItemText(IDC_CE_VECTOR_FILE);
  CFileDialog dlg(true, nullptr, current.c_str(), OFN_HIDEREADONLY, kVectorFilter, this);
  if (dlg.DoModal() == IDOK) SetDlgItemText(IDC_CE_VECTOR_FILE, dlg.GetPathName());
}

void CCondEditDlg::OnFontListOpen() {
  if (m_strTextEdit.empty()) {
    m_wndPreview.m_strSample = kDefaultSample;
  } else {
    const size_t nBreak = m_strTextEdit.find_first_of(u"\r\n");
    m_wndPreview.m_strSample = m_strTextEdit.substr(0, nBreak);
  }
}

void CCondEditDlg::OnHatchKind() {
  if (++m_nHatchKind > 3) m_nHatchKind = 0;
  ShowHatchKindIcon();
}

void CCondEditDlg::OnEnableHatch() { EnableHatchControls(); }

void CCondEditDlg::OnAlign(int left, int center, int right) {
  m_bAlignLeft = left;
  m_bAlignCenter = center;
  m_bAlignRight = right;
  ShowAlignment();
}

void CCondEditDlg::OnLockRatio() {
  m_bLockRatio = !m_bLockRatio;
  ShowLockIcon();
}

void CCondEditDlg::OnHeightChanged() {
  if (!m_bLockRatio || !s_bRatioSync) return;
  s_bRatioSync = 0;
  const double h = ATOF(GetDlgItemText(IDC_CE_HEIGHT));
  SetDlgItemText(IDC_CE_WIDTH, gf_GetFloatStr(h * m_dWidthRatio, 3));
  s_bRatioSync = 1;
}

void CCondEditDlg::OnWidthChanged() {
  // A ratio of 0 (a stored width 0) gives no finite height: the height stays as it is.
  if (!m_bLockRatio || !s_bRatioSync || m_dWidthRatio == 0.0) return;
  s_bRatioSync = 0;
  const double w = ATOF(GetDlgItemText(IDC_CE_WIDTH));
  SetDlgItemText(IDC_CE_HEIGHT, gf_GetFloatStr(w / m_dWidthRatio, 3));
  s_bRatioSync = 1;
}

void CCondEditDlg::OnOK() {
  // With no font listed the stored name stays.
  if (const int nFont = m_comboFont.GetCurSel(); nFont >= 0)
    SetCondText(m_cond.m_strFontName, m_comboFont.GetLBText(nFont));
  m_cond.m_nPen = m_comboPen.GetCurSel();
  m_cond.m_hatch.m_nHatchPen = m_comboHatchPen.GetCurSel();

  UpdateData(true);
  m_strTextEdit = WithoutTrailingBlanks(GetDlgItemText(IDC_CE_TEXT));
  m_cond.m_nType = CheckedType();

  int attrib = kHatchKindBits[(m_nHatchKind >= 0 && m_nHatchKind <= 3) ? m_nHatchKind : 3];
  if (IsDlgButtonChecked(IDC_CE_CALC_ALL) == BST_CHECKED) attrib |= kAttribCalcAll;
  if (IsDlgButtonChecked(IDC_CE_EDGE_ONCE) == BST_CHECKED) attrib |= kAttribEdgeOnce;
  m_cond.m_hatch.m_nHatchAttrib = attrib;

  m_cond.m_nAlignType = m_bAlignLeft ? 0 : m_bAlignCenter ? 1 : 2;
  EndDialog(IDOK);
}

void CCondEditDlg::OnDestroy() {
  CDialog::OnDestroy();
  m_wndPreview.DestroyWindow();
}
