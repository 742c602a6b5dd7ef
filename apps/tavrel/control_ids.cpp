/*
 * Turns the dialogs' own templates into Markdown tables of control ids. ControlIdTables calls
 * Table for each dialog, which writes a row per control with the help of KindName and Cell, so the
 * text follows any change to a template.
 */
#include "apps/tavrel/control_ids.h"

#include "toolkit/dialog_template.h"
#include "toolkit/utf8.h"
#include "ui/cond_edit_dlg.h"
#include "ui/mark_dlg.h"
#include "ui/page_ext_axis.h"

namespace cli {
namespace {
const char* KindName(CtlKind kind) {
  switch (kind) {
    case CtlKind::PushButton: return "button";
    case CtlKind::CheckBox: return "check box";
    case CtlKind::RadioButton: return "radio button";
    case CtlKind::GroupBox: return "group box";
    case CtlKind::Static: return "text";
    case CtlKind::EtchedLine: return "line";
    case CtlKind::Edit: return "edit";
    case CtlKind::ListBox: return "list";
    case CtlKind::DropList: return "drop list";
  }
  // Reached only by a value outside the cases above; without a default label, compilers can warn
  // about a kind that was forgotten.
  return "";
}

// A resource text for a table cell: the '&' of a mnemonic dropped, '|' escaped.
std::string Cell(const char16_t* text) {
  std::string out;
  // Going byte by byte is sound in UTF-8, where '&' and '|' never occur inside a longer character.
  for (char c : tk::ToUtf8(text ? text : u"")) {
    if (c == '&') continue;
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

std::string Table(const char* title, const DialogTemplate& t) {
  std::string out = std::string("### ") + title + " (template " + std::to_string(t.id) + ")\n\n| id | kind | text |\n|---|---|---|\n";
  for (const ControlTemplate& c : t.controls) {
    // Controls with this shared id cannot be addressed singly.
    if (c.id == IDC_STATIC) continue;
    std::string kind = KindName(c.kind);
    if (c.styles & ctl::Hidden) kind += ", hidden";
    if (c.styles & ctl::Icon) kind += ", icon";
    out += "| " + std::to_string(c.id) + " | " + kind + " | " + Cell(c.text) + " |\n";
  }
  return out;
}
}  // namespace

std::string ControlIdTables() {
  return Table("Marking dialog", CMarkDlg::kTemplate) + "\n" + Table("Condition editor", CCondEditDlg::kTemplate) +
         "\n" + Table("Parameter sheet, external axis page", CPageExtAxis::kTemplate) +
         "\nThe parameter sheet's own buttons are OK (1) and Cancel (2).\n";
}
}  // namespace cli
