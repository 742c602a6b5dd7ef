// A kept dialog window put away at the end of its run, to be shown again by the next.
#include "toolkit/combo_box.h"
#include "toolkit/headless/modal.h"
#include "toolkit/headless/window.h"
#include "toolkit/window_timers.h"

namespace tk::headless {
namespace {
// Whether the children of w are the controls of t, in its order, and nothing else.
bool MatchesTemplate(const TkWindow& w, const DialogTemplate& t) {
  if (w.children.size() != t.controls.size()) return false;
  for (size_t i = 0; i < t.controls.size(); ++i) {
    const TkWindow& c = *w.children[i];
    if (c.kind != WinKind::Control || c.id != t.controls[i].id || c.ctl != t.controls[i].kind) return false;
  }
  return true;
}

// Control c as AddControl made it from ct; what was measured as it was made stays.
void PutBack(TkWindow& c, const ControlTemplate& ct) {
  tk::timers::StopAll(&c);
  c.ctlStyles = ct.styles;
  c.text = ct.text ? ct.text : u"";
  c.enabled = !(ct.styles & ctl::Disabled);
  c.visible = !(ct.styles & ctl::Hidden);
  c.redraw = true;
  c.rect = TemplateRect(*c.parent, ct);
  if (ct.kind == CtlKind::DropList) c.rect.bottom = c.rect.top + c.faceHeight;
  c.check = 0;
  c.icon = nullptr;
  c.selStart = c.selEnd = 0;
  c.entries.clear();
  c.curSel = -1;
  c.topIndex = 0;
  c.dropped = false;
  MarkInvalid(&c);
}
}  // namespace

bool PutAway(TkWindow* w, const DialogTemplate& t) {
  if (!MatchesTemplate(*w, t)) return false;
  for (auto& c : w->children)
    if (c->ctl == CtlKind::DropList && c->dropped) static_cast<CComboBox*>(ObjectOf(c.get()))->ShowDropDown(false);
  if (!IsLive(w) || !MatchesTemplate(*w, t)) return false;
  w->visible = false;
  tk::timers::StopAll(w);
  w->text = t.caption ? t.caption : u"";
  w->rect = CRect(0, 0, w->rect.Width(), w->rect.Height());
  for (size_t i = 0; i < t.controls.size(); ++i) PutBack(*w->children[i], t.controls[i]);
  return true;
}
}  // namespace tk::headless
