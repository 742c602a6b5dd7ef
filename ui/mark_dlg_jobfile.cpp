// Job files: loading and saving the job, and the Load, Save and Save-as buttons.

#include <new>

#include "model/job_file.h"
#include "plugin/host_file.h"
#include "toolkit/file_dialog.h"
#include "ui/mark_dlg.h"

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

// Whether the INI service reads the file at path; a file too large for the memory left
// counts as unreadable.
bool IsReadable(const std::u16string& path) {
  try {
    CQIniFile ini(path);
    return ini.ReadFile() != 0;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
}  // namespace

void CMarkDlg::LoadJobFile(const std::u16string& path) {
  // A file that cannot be read (or is refused) leaves the job, the list and the dialog as
  // they were, silently.
  if (!ReadJobFile(path, m_condArray)) return;
  RefreshCondList();
  if (m_condArray.GetSize() > 0) m_listCond.SetCurSel(0);
}

void CMarkDlg::SaveJobFile(const std::u16string& path) {
  // A failed write reports nothing and leaves the previous file whole.
  WriteJobFile(path, m_condArray);
}

void CMarkDlg::OnLoadFromFile() {
  std::u16string path = ChooseJobFile(true, m_strJobFile, this);
  if (path.empty()) return;
  m_strJobFile = path;
  LoadJobFile(m_strJobFile);
  SetWindowText(m_strJobFile);  // even when the file could not be read
}

void CMarkDlg::OnSaveToFile() {
  // Saving goes through Save-as while there is no job file or it can no longer be read.
  if (m_strJobFile.empty() || !IsReadable(m_strJobFile)) {
    OnSaveAsToFile();
    return;
  }
  SaveJobFile(m_strJobFile);
}

void CMarkDlg::OnSaveAsToFile() {
  std::u16string path = ChooseJobFile(false, m_strJobFile, this);
  if (path.empty()) return;
  m_strJobFile = path;
  SaveJobFile(m_strJobFile);
  SetWindowText(m_strJobFile);
}
