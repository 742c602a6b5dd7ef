#include "ui/cond_edit_dlg.h"

#include <string>

#include "plugin/host.h"
#include "toolkit/ddx.h"
#include "toolkit/file_dialog.h"
#include "toolkit/icon.h"
#include "toolkit/os_version.h"
#include "ui/decimal_text.h"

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
constexpr int kAttribCalcAll = 0x01;
constexpr int kAttribEdgeOnce = 0x02;

constexpr const char16_t* kVectorFilter =
    u"All vector Files(*.zrd,*.ai;*.plt;*.dxf;*.dst)|*.zrd;*.ai;*.plt;*.dxf;*.dst;*.jpc||";
constexpr const char16_t* kDefaultSample = u"A1B2C3";

// The Windows 95/98/Me family, which shows no preview beside the font list.
constexpr int kPlatformWin9x = 1;

bool IsTrailingBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
}  // namespace

intptr_t CCondEditDlg::DoModal() {
  if (!CTextPreviewWnd::IsClassAvailable()) return -1;
  return CDialog::DoModal();
}

void CCondEditDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CE_FONT, m_comboFont);
  DDX_Control(pDX, IDC_CE_PEN, m_comboPen);
  DDX_Control(pDX, IDC_CE_HATCH_PEN, m_comboHatchPen);
  DDX_Control(pDX, IDC_CE_HATCH_KIND, m_btnHatchKind);
}

void CCondEditDlg::SetNumber(int id, double value) { SetDlgItemText(id, gf_GetFloatStr(value, 2)); }

double CCondEditDlg::GetNumber(int id) const { return ATOF(GetDlgItemText(id)); }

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

  SetNumber(IDC_CE_LONGITUDE, m_cond.m_dLongitude);
  SetNumber(IDC_CE_LATITUDE, m_cond.m_dLatitude);
  SetNumber(IDC_CE_LINE_WIDTH, m_cond.m_dLineWidth);
  SetNumber(IDC_CE_START_X, m_cond.m_ptBase.x);
  SetNumber(IDC_CE_START_Y, m_cond.m_ptBase.y);
  SetNumber(IDC_CE_END_X, m_cond.m_ptEnd.x);
  SetNumber(IDC_CE_END_Y, m_cond.m_ptEnd.y);

  m_strTextEdit.clear();
  for (char16_t c : GetCondText(m_cond.m_strText)) {
    if (c == u'\n') m_strTextEdit += u'\r';
    m_strTextEdit += c;
  }
  SetDlgItemText(IDC_CE_TEXT, m_strTextEdit);
  SetDlgItemText(IDC_CE_VECTOR_FILE, GetCondText(m_cond.m_strVectorFile));

  s_bRatioSync = 0;
  SetNumber(IDC_CE_HEIGHT, m_cond.m_dTextHeight);
  SetNumber(IDC_CE_WIDTH, m_cond.m_dTextWidth);
  s_bRatioSync = 1;

  const HatchParam& hatch = m_cond.m_hatch;
  SetNumber(IDC_CE_SPACE, m_cond.m_dTextSpace);
  SetNumber(IDC_CE_LINE_DIST, hatch.m_dHatchLineDist);
  SetNumber(IDC_CE_EDGE_DIST, hatch.m_dHatchEdgeDist);
  SetNumber(IDC_CE_HATCH_ANGLE, hatch.m_dHatchAngle);
  CheckDlgButton(IDC_CE_HATCH_ENABLE, hatch.m_bHatchEnable ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_CE_CONTOUR, m_cond.m_bContour ? BST_CHECKED : BST_UNCHECKED);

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

  SetDlgItemText(IDC_CE_ROTATE, gf_GetFloatStr(m_cond.m_dTextRotAngle, 2));

  m_wndPreview.Create();
  if (tk::GetOsPlatformId() != kPlatformWin9x) m_comboFont.SetPreviewWnd(&m_wndPreview);

  ShowLockIcon();
  m_dWidthRatio = m_cond.m_dTextHeight != 0.0 ? m_cond.m_dTextWidth / m_cond.m_dTextHeight : 1.0;
  return true;
}

void CCondEditDlg::SetLabels() {
  SetWindowText(gf_Str(u"GRADGENCOND", u"Graduation generate Condition"));
  for (const Label& label : kLabels) SetDlgItemText(label.id, gf_Str(label.key, label.def));
}

void CCondEditDlg::FillFontList() {
  CFontMgr* pFontMgr = gf_GetFontMgr();
  const std::u16string_view wanted = GetCondText(m_cond.m_strFontName);
  int nMatch = -1;
  for (int i = 0; i < pFontMgr->GetFontNumber(); ++i) {
    const FontRecord* pRecord = pFontMgr->GetFontRecord(i);
    if (!pRecord || (pRecord->m_nAttrib & FONT_ATTRIB_BARCODE)) continue;
    const int nEntry = m_comboFont.AddString(pRecord->m_strName);
    if (nEntry >= 0 && pRecord->m_strName == wanted) nMatch = nEntry;
  }
  m_comboFont.SetCurSel(nMatch >= 0 ? nMatch : 0);
}

void CCondEditDlg::FillPenLists() {
  for (int n = 0; n < CPenBox::PEN_COUNT; ++n) {
    const std::u16string number = DecimalText(n);
    m_comboPen.AddString(number);
    m_comboHatchPen.AddString(number);
  }
  m_comboPen.SetCurSel(m_cond.m_nPen);
  m_comboHatchPen.SetCurSel(m_cond.m_hatch.m_nHatchPen);
}

void CCondEditDlg::SetHatchKindFromAttrib() {
  const int attrib = m_cond.m_hatch.m_nHatchAttrib;
  if (attrib & 0x10)
    m_nHatchKind = 2;
  else if (attrib & 0x08)
    m_nHatchKind = (attrib & 0x04) ? 3 : 1;
  else
    m_nHatchKind = 0;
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
  const double h = GetNumber(IDC_CE_HEIGHT);
  SetDlgItemText(IDC_CE_WIDTH, gf_GetFloatStr(h * m_dWidthRatio, 3));
  s_bRatioSync = 1;
}

void CCondEditDlg::OnWidthChanged() {
  // A ratio of 0 (a stored width 0) gives no finite height: the height stays as it is.
  if (!m_bLockRatio || !s_bRatioSync || m_dWidthRatio == 0.0) return;
  s_bRatioSync = 0;
  const double w = GetNumber(IDC_CE_WIDTH);
  SetDlgItemText(IDC_CE_HEIGHT, gf_GetFloatStr(w / m_dWidthRatio, 3));
  s_bRatioSync = 1;
}

void CCondEditDlg::OnOK() {
  // With no font listed the stored name stays.
  if (const int nFont = m_comboFont.GetCurSel(); nFont >= 0)
    SetCondText(m_cond.m_strFontName, m_comboFont.GetLBText(nFont));
  m_cond.m_nPen = m_comboPen.GetCurSel();
  m_cond.m_hatch.m_nHatchPen = m_comboHatchPen.GetCurSel();

  m_cond.m_dLongitude = GetNumber(IDC_CE_LONGITUDE);
  m_cond.m_dLatitude = GetNumber(IDC_CE_LATITUDE);
  m_cond.m_dLineWidth = GetNumber(IDC_CE_LINE_WIDTH);
  m_cond.m_ptBase.x = GetNumber(IDC_CE_START_X);
  m_cond.m_ptBase.y = GetNumber(IDC_CE_START_Y);
  m_cond.m_ptEnd.x = GetNumber(IDC_CE_END_X);
  m_cond.m_ptEnd.y = GetNumber(IDC_CE_END_Y);

  m_strTextEdit = GetDlgItemText(IDC_CE_TEXT);
  while (!m_strTextEdit.empty() && IsTrailingBlank(m_strTextEdit.back())) m_strTextEdit.pop_back();
  std::u16string text;
  for (char16_t c : m_strTextEdit)
    if (c != u'\r') text += c;
  SetCondText(m_cond.m_strText, text);  // its first 255 units

  SetCondText(m_cond.m_strVectorFile, GetDlgItemText(IDC_CE_VECTOR_FILE));

  HatchParam& hatch = m_cond.m_hatch;
  m_cond.m_dTextHeight = GetNumber(IDC_CE_HEIGHT);
  m_cond.m_dTextWidth = GetNumber(IDC_CE_WIDTH);
  m_cond.m_dTextSpace = GetNumber(IDC_CE_SPACE);
  m_cond.m_dTextRotAngle = GetNumber(IDC_CE_ROTATE);
  hatch.m_dHatchLineDist = GetNumber(IDC_CE_LINE_DIST);
  hatch.m_dHatchEdgeDist = GetNumber(IDC_CE_EDGE_DIST);
  hatch.m_dHatchAngle = GetNumber(IDC_CE_HATCH_ANGLE);

  m_cond.m_bContour = IsDlgButtonChecked(IDC_CE_CONTOUR) == BST_CHECKED;
  hatch.m_bHatchEnable = IsDlgButtonChecked(IDC_CE_HATCH_ENABLE) == BST_CHECKED;
  m_cond.m_nType = CheckedType();

  int attrib = kHatchKindBits[(m_nHatchKind >= 0 && m_nHatchKind <= 3) ? m_nHatchKind : 3];
  if (IsDlgButtonChecked(IDC_CE_CALC_ALL) == BST_CHECKED) attrib |= kAttribCalcAll;
  if (IsDlgButtonChecked(IDC_CE_EDGE_ONCE) == BST_CHECKED) attrib |= kAttribEdgeOnce;
  hatch.m_nHatchAttrib = attrib;

  m_cond.m_nAlignType = m_bAlignLeft ? 0 : m_bAlignCenter ? 1 : 2;
  EndDialog(IDOK);
}

void CCondEditDlg::OnDestroy() {
  CDialog::OnDestroy();
  m_wndPreview.DestroyWindow();
}
