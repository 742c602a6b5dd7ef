// Modal dialogs and control binding of the headless backend.
#include "toolkit/dialog.h"

#include <string>

#include "toolkit/backend.h"
#include "toolkit/dispatch.h"
#include "toolkit/headless/modal.h"
#include "toolkit/headless/window.h"
#include "toolkit/resources.h"
#include "toolkit/session.h"

using namespace tk::headless;

namespace {
// Runs a dialog from its template to its result, and ties objects to the controls of a dialog
// already built. DoModal creates the window, centres it over its owner and hands it to RunModal,
// while a ModalClose waits to report the result and destroy the window. AttachControl and
// RadioGroup search only the dialog's direct children by id.
TkWindow* TopLevelOf(CWnd* w) {
  TkWindow* t = w ? w->m_hWnd : nullptr;
  while (t && t->parent) t = t->parent;
  return t;
}
}  // namespace

intptr_t CDialog::DoModal() {
  const DialogTemplate* t = FindDialogTemplate(m_nTemplateId);
  if (!t) {
    tk::backend::ReportError("dialog " + std::to_string(m_nTemplateId) + ": no template in the resource context");
    return -1;
  }
  tk::SessionDriver* driver = tk::CurrentSessionDriver();
  if (!driver) {
    tk::backend::ReportError("dialog " + std::to_string(m_nTemplateId) + " opened with no one to answer it");
    return -1;
  }
  // An object whose window still exists cannot be run a second time.
  if (m_hWnd) return -1;
  m_bEnded = false;
  // Stands as the result if the window goes away without EndDialog.
  m_nResult = IDCANCEL;
  TkWindow* owner = TopLevelOf(m_pParent ? m_pParent : tk::TopModal());
  TkWindow* w = CreateDialogWindow(*this, *t, owner, nullptr);
  // The new window starts at 0, 0: an owner at left 100 and 400 wide puts a dialog 200 wide at
  // 200.
  if (owner) w->rect.OffsetRect(owner->rect.left + (owner->rect.Width() - w->rect.Width()) / 2,
                                owner->rect.top + (owner->rect.Height() - w->rect.Height()) / 2);
  driver->OnModalOpened(*this);
  {
    // Made before the loop so that it also cleans up when a handler throws, and so that it notes
    // the focus before the dialog takes it. It holds m_nResult by reference and thus reports the
    // final value.
    ModalClose close(*this, m_nResult, true, FocusWindow());
    RunModal(
        *this,
        [&] {
          // InitDialog may have ended the dialog or destroyed its window, and then w must not be
          // touched.
          if (TkDispatch::InitDialog(*this) && !m_bEnded && m_hWnd) FocusFirstControl(w);
        },
        [&] { return m_bEnded || !m_hWnd; }, [&] { EndDialog(IDCANCEL); });
  }
  return m_nResult;
}

namespace tk::backend {
bool AttachControl(CWnd& dlg, int id, CWnd& object) {
  if (!dlg.m_hWnd || object.m_hWnd) return false;
  for (auto& c : dlg.m_hWnd->children) {
    // A control being destroyed is passed over, so a later one with the same id can be bound.
    if (c->id != id || c->destroying) continue;
    if (c->pObj) return false;
    c->pObj = &object;
    object.m_hWnd = c.get();
    return true;
  }
  return false;
}

std::vector<CWnd*> RadioGroup(CWnd& dlg, int id) {
  std::vector<CWnd*> group;
  if (!dlg.m_hWnd) return group;
  auto& kids = dlg.m_hWnd->children;
  size_t i = 0;
  while (i < kids.size() && kids[i]->id != id) ++i;
  for (; i < kids.size(); ++i) {
    TkWindow* c = kids[i].get();
    if (c->ctl != CtlKind::RadioButton || c->kind != WinKind::Control) break;
    // The first button may carry the Group style itself; on a later one it starts the next group.
    if (!group.empty() && (c->ctlStyles & ctl::Group)) break;
    group.push_back(ObjectOf(c));
  }
  return group;
}
}  // namespace tk::backend
