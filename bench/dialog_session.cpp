/*
 * Shows a CMarkDlg modally around a callback. WithDialog prepares the work folder and the paths
 * first, then installs a RunOnce driver and calls DoModal; the driver's first Step hands the
 * dialog to the callback, and a later Step returns false because nothing is left to run. The
 * callback therefore works on a dialog that is already open.
 */
#include "bench/dialog_session.h"

#include <filesystem>
#include <optional>
#include <string>

#include "host/sim_host.h"
#include "seam/device.h"
#include "seam/host.h"
#include "toolkit/clock.h"
#include "toolkit/resources.h"
#include "toolkit/session.h"
#include "ui/mark_dlg.h"
#include "ui/resources.h"

namespace bench {
namespace {
// Runs one function on the open dialog, then lets it close.
class RunOnce : public tk::SessionDriver {
public:
  explicit RunOnce(std::function<void(CMarkDlg&)> fn) : m_fn(std::move(fn)) {}
  CMarkDlg* pDlg = nullptr;
  void OnModalOpened(CWnd&) override {}
  void OnModalClosed(CWnd&, intptr_t) override {}
  bool Step(CWnd&) override {
    if (!m_fn) return false;
    // The function is taken out and cleared before the call, so a Step that arrives while fn is
    // still running finds nothing to run instead of starting it again. The explicit nullptr is
    // needed because a moved-from std::function is left in an unspecified state.
    auto fn = std::move(m_fn);
    m_fn = nullptr;
    fn(*pDlg);
    return true;
  }
  std::optional<int> AnswerMessageBox(const tk::MessageBoxInfo& box) override {
    // The mask drops icon and default-button flags, so an OK-only box with an icon still gets
    // IDOK.
    return (box.type & MB_TYPEMASK) == MB_OK ? IDOK : IDYES;
  }
  std::optional<std::u16string> AnswerFileDialog(const tk::FileDialogInfo&) override { return std::nullopt; }
  std::optional<std::u16string> AnswerInputBox(const tk::InputBoxInfo&) override { return std::nullopt; }

private:
  std::function<void(CMarkDlg&)> m_fn;
};
}  // namespace

void WithDialog(const std::function<void(CMarkDlg&)>& fn, bool withFonts) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tavrel_bench_dlg";
  // Clears what an interrupted run may have left under this fixed name.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "plug");
  if (withFonts)
    std::filesystem::copy(std::filesystem::path(TAVREL_SOURCE_DIR_U16) / "platform/host/fonts", dir / "fonts",
                          std::filesystem::copy_options::recursive);
  host::SetWorkPath(dir.u16string() + u"/");
  gf_SetPlugPath((dir / "plug").u16string() + u"/");
  gf_GetFontMgr()->Reload();
  tk::UseVirtualClock(true);
  RunOnce driver(fn);
  tk::SessionDriver* prev = tk::SetSessionDriver(&driver);
  {
    // The block destroys the dialog, then the device it points to, then the resources, all while
    // the driver is still installed and the folder still exists.
    CResourceScope resources(TavrelResources());
    CQtcDev dev(0);
    CMarkDlg dlg(nullptr);
    dlg.m_pDev = &dev;
    // Must precede DoModal, since Step dereferences pDlg.
    driver.pDlg = &dlg;
    dlg.DoModal();
  }
  tk::SetSessionDriver(prev);
  std::filesystem::remove_all(dir);
}
}  // namespace bench
