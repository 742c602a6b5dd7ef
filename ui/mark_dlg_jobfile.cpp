// Job files: loading and saving the job, and the Load, Save and Save-as buttons.

#include "model/job_file.h"
#include "seam/host.h"
#include "toolkit/defs.h"
#include "toolkit/file_dialog.h"
#include "ui/mark_dlg.h"
#include "ui/path_message.h"

namespace {
constexpr char16_t kJobFilter[] = u"tavrel files(*.tavrel)|*.tavrel||";
constexpr char16_t kJobExt[] = u"tavrel";

// Shows the open (bOpen) or save dialog for a job file starting at initial; -> the chosen
// full path, or empty on Cancel.
std::u16string ChooseJobFile(bool bOpen, const std::u16string& initial, CWnd* pParent) {
  CFileDialog dlg(bOpen, kJobExt, initial.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kJobFilter,
                  pParent);
  if (dlg.DoModal() != IDOK) return {};
  return dlg.GetPathName();
}

}  // namespace

bool CMarkDlg::LoadJobFile(const std::u16string& path) {
  // A file that cannot be read (or is refused) leaves the job, the list and the dialog as
  // they were, silently.
  if (!ReadJobFile(path, m_condArray)) return false;
  RefreshCondList();
  if (m_condArray.GetSize() > 0) m_listCond.SetCurSel(0);
  return true;
}

bool CMarkDlg::SaveJobFile(const std::u16string& path) {
  // A failed write leaves the previous file whole, and the user is told.
  if (WriteJobFile(path, m_condArray)) return true;
  MessageBox(WithPath(gf_Str(u"SAVEGRADFAIL", u"Can not save the graduation to %s! The file was not changed."), path),
             nullptr, MB_OK | MB_ICONSTOP);
  return false;
}

void CMarkDlg::OnLoadFromFile() {
  std::u16string path = ChooseJobFile(true, m_strJobFile, this);
  if (path.empty()) return;
  // A refused file is not taken as the job file either: Save would write the job over it.
  if (!LoadJobFile(path)) return;
  m_strJobFile = path;
  SetWindowText(m_strJobFile);
}

void CMarkDlg::OnSaveToFile() {
  // Saving goes through Save-as while there is no job file or it no longer reads as one.
  if (m_strJobFile.empty() || !IsJobFile(m_strJobFile)) {
    OnSaveAsToFile();
    return;
  }
  SaveJobFile(m_strJobFile);
}

void CMarkDlg::OnSaveAsToFile() {
  std::u16string path = ChooseJobFile(false, m_strJobFile, this);
  if (path.empty()) return;
  // A file that could not be written does not become the job file (nor home.par's last job).
  if (!SaveJobFile(path)) return;
  m_strJobFile = path;
  SetWindowText(m_strJobFile);
}
