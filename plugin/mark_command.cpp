#include "plugin/mark_command.h"

#include <memory>
#include <new>

#include "plugin/boundary.h"
#include "seam/device.h"
#include "toolkit/resources.h"
#include "ui/mark_dlg.h"
#include "ui/resources.h"

namespace {
// Gives the host back the marking window it had, however the dialog ends.
class MarkWndScope {
public:
  MarkWndScope() : m_pPrev(gf_GetMarkWnd()) {}
  ~MarkWndScope() { gf_SetMarkWnd(m_pPrev); }
  MarkWndScope(const MarkWndScope&) = delete;
  MarkWndScope& operator=(const MarkWndScope&) = delete;

private:
  CWnd* m_pPrev;
};

// The dialog is destroyed before the marking window is given back, and that before the
// previous resources are current again (members end in reverse order).
void RunMarkDlg(CWnd* parent) {
  CResourceScope resources(TavrelResources());
  MarkWndScope markWnd;
  auto dlg = std::make_unique<CMarkDlg>(parent);
  dlg->m_pDev = gf_GetQtcDev();
  gf_SetMarkWnd(dlg.get());
  dlg->DoModal();
}
}  // namespace

CMarkCommand::CMarkCommand(const char16_t* name, CCmdMgr* mgr) : CCommand(name, mgr) {
  // The host's base keeps no name when it found no memory for one; the command is then not
  // made, as when its own allocation fails.
  if (!GetName()) throw std::bad_alloc();
  m_nCmdType = 4;
  m_nCmdFlags = 5;
}

void* CMarkCommand::Destroy(uint32_t flags) { return DestroyAs(this, flags); }

int32_t CMarkCommand::GetSubCmdState(int32_t index) {
  return Guarded([&] { return gf_GetQtcDev() && index <= 0 ? m_nSubCmdState : 0; }, 0);
}

// The host expects no exception from a command: one from the dialog (which is destroyed
// by then, the marking window given back) is told, and the command ends as after a
// closed dialog.
void CMarkCommand::StartSubCmd(int32_t index, int32_t) {
  if (index == 0) {
    Guarded([&] {
      RunMarkDlg(gf_GetCmdMgr()->GetWnd());
      return 0;
    }, 0);
  }
  Guarded([&] {
    StopBySelf();
    return 0;
  }, 0);
}
