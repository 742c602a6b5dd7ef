/*
 * Shows one axis's settings in the dialog's controls and writes the user's edits back into the
 * configuration. The rows from AxisFields() drive it: each gives a control, a member array and a
 * form, and the form selects the pair of conversions that Exchange hands to the DDX call. Labels
 * and units come from the same rows. The home mode button is handled apart, as a click steps its
 * value through three states.
 */
#include "ui/page_ext_axis.h"

#include <climits>
#include <cmath>
#include <string>

#include "seam/device.h"
#include "seam/host.h"
#include "toolkit/ddx.h"
#include "toolkit/defs.h"
#include "toolkit/int_text.h"
#include "ui/axis_fields.h"
#include "ui/decimal_text.h"

namespace {
// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN becomes 0 and large values are held at
// the int limits first, because casting a double outside int's range is undefined.
std::u16string Whole(double value) {
  const double cut = std::isnan(value) ? 0.0 : std::trunc(value);
  const int n = cut >= INT_MAX ? INT_MAX : cut <= INT_MIN ? INT_MIN : static_cast<int>(cut);
  return DecimalText(n);
}

constexpr int Checked(bool b) { return b ? BST_CHECKED : BST_UNCHECKED; }
constexpr int HomeModeState(int mode) { return mode < 0 ? BST_UNCHECKED : mode > 0 ? BST_CHECKED : BST_INDETERMINATE; }

constexpr CheckForm kSwitch{[](int v) { return v; }, [](int state) { return state == BST_CHECKED ? 1 : 0; }};
// Inverted: a stored 0 shows as checked, and reading back yields only 0 or 1.
constexpr CheckForm kNotSwitch{[](int v) { return Checked(v == 0); },
                               [](int state) { return state == BST_CHECKED ? 0 : 1; }};
constexpr CheckForm kHomeMode{HomeModeState,
                              [](int state) { return state == BST_CHECKED ? 1 : state == BST_UNCHECKED ? -1 : 0; }};
constexpr CheckForm kSignMinus{[](int v) { return Checked(v < 0); },
                               [](int state) { return state == BST_CHECKED ? -1 : 1; }};
// No reading function: the sign is read from the minus form alone. A stored 0 checks neither box
// and reads back as 1.
constexpr CheckForm kSignPlus{[](int v) { return Checked(v > 0); }, nullptr};

// A number keeps its stored value while its edit shows it as shown: showing rounds it to
// three decimals or to its integer.
constexpr TextForm<double> kDecimals3{[](double v) { return gf_GetFloatStr(v, 3); },
                                      [](const std::u16string& text) { return ATOF(text); }};
constexpr TextForm<double> kWhole{Whole, [](const std::u16string& text) { return double(tk::LeadingInt(text)); }};
constexpr TextForm<int> kInteger{DecimalText, [](const std::u16string& text) { return tk::LeadingInt(text); }};

// Null means the form is a text one, which Exchange then handles in its own switch.
const CheckForm* BoxForm(AxisForm form) {
  switch (form) {
    case AxisForm::kSwitch: return &kSwitch;
    case AxisForm::kNotSwitch: return &kNotSwitch;
    case AxisForm::kHomeMode: return &kHomeMode;
    case AxisForm::kSignMinus: return &kSignMinus;
    case AxisForm::kSignPlus: return &kSignPlus;
    default: return nullptr;
  }
}

void Exchange(CDataExchange* pDX, const AxisField& f, QtcCfg& cfg, int a) {
  if (const CheckForm* box = BoxForm(f.form)) {
    DDX_Check(pDX, f.id, (cfg.*f.nMember)[a], *box);
    return;
  }
  switch (f.form) {
    case AxisForm::kDecimals3: DDX_Text(pDX, f.id, (cfg.*f.dMember)[a], kDecimals3); break;
    case AxisForm::kWhole: DDX_Text(pDX, f.id, (cfg.*f.dMember)[a], kWhole); break;
    case AxisForm::kInteger: DDX_Text(pDX, f.id, (cfg.*f.nMember)[a], kInteger); break;
    default: break;
  }
}

std::u16string Text(const AxisText& t) {
  std::u16string text = gf_Str(t.key, t.def);
  // Texts "mm" and "s" give "mm/s".
  if (t.perKey) text += u"/" + gf_Str(t.perKey, t.perDef);
  return text;
}
}  // namespace

void CPageExtAxis::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  for (const AxisField& f : AxisFields()) Exchange(pDX, f, *m_pCfg, m_nAxis);
}

void CPageExtAxis::SetLabels() {
  for (const AxisField& f : AxisFields())
    for (const AxisText* t : {&f.label, &f.unit})
      if (t->id) SetDlgItemText(t->id, Text(*t));
}

bool CPageExtAxis::OnInitDialog() {
  const bool result = CPropertyPage::OnInitDialog();
  SetLabels();
  return result;
}

bool CPageExtAxis::OnCommand(int id, int code) {
  if (id == IDC_AXIS_ZERO && code == BN_CLICKED) {
    int& mode = m_pCfg->nHomeMode[m_nAxis];
    // Steps 0, 1, -1 and back to 0; any other value also goes to 0.
    mode = mode == 0 ? 1 : mode == 1 ? -1 : 0;
    CheckDlgButton(IDC_AXIS_ZERO, HomeModeState(mode));
    return true;
  }
  return CPropertyPage::OnCommand(id, code);
}

void CPageExtAxis::OnOK() {
  // The edits must reach the configuration first, so that the limits are applied to the new
  // values.
  UpdateData(true);
  HoldAxisLimits(*m_pCfg, m_nAxis);
  CPropertyPage::OnOK();
}
