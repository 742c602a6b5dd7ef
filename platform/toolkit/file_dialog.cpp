// The backend-independent parts of the file dialogs: the filter and the chosen name.
#include "toolkit/file_dialog.h"

#include <filesystem>
#include <system_error>

#include "toolkit/message_box.h"

namespace {
// With the error code a failed query does not throw but counts as not existing. A folder of that
// name counts as existing.
bool FileExists(const std::u16string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(path), ec);
}

// A name typed without a folder, or with a relative one, is taken in the current folder:
// the chosen name is always a full path, as the system dialogs give it.
std::u16string FullPath(const std::u16string& path) {
  // Tested by hand because std::filesystem on a POSIX system does not see a drive letter as the
  // start of an absolute path.
  const bool rooted = !path.empty() && (path[0] == u'/' || path[0] == u'\\');
  const bool drive = path.size() >= 2 && path[1] == u':';
  if (rooted || drive) return path;
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), ec);
  // Dots are resolved in the text alone: "../a.txt" in /home/x becomes /home/a.txt. If the current
  // folder cannot be had, the name stays as typed.
  return ec ? path : full.lexically_normal().u16string();
}
}  // namespace

CFileDialog::CFileDialog(bool bOpenFileDialog, const char16_t* lpszDefExt, const char16_t* lpszFileName,
                         uint32_t dwFlags, const char16_t* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt ? lpszDefExt : u""),
      m_strFileName(lpszFileName ? lpszFileName : u""),
      m_strFilter(lpszFilter ? lpszFilter : u""),
      m_dwFlags(dwFlags),
      m_pParentWnd(pParentWnd) {}

std::u16string CFileDialog::GetFileName() const {
  size_t slash = m_strPathName.find_last_of(u"\\/");
  return slash == std::u16string::npos ? m_strPathName : m_strPathName.substr(slash + 1);
}

std::vector<std::pair<std::u16string, std::u16string>> CFileDialog::FilterPairs() const {
  std::vector<std::pair<std::u16string, std::u16string>> pairs;
  const std::u16string& f = m_strFilter;
  // "A|*.a||" has its last bar at index 6, so the loop yields "A" and "*.a" and stops with start
  // at 6. The bar before the last one ensures that find succeeds on each pass.
  if (f.size() < 2 || f.compare(f.size() - 2, 2, u"||") != 0) return {};
  std::vector<std::u16string> parts;
  size_t start = 0, end = f.size() - 1;  // the last '|' closes the list
  while (start < end) {
    size_t bar = f.find(u'|', start);
    parts.push_back(f.substr(start, bar - start));
    start = bar + 1;
  }
  // An odd count or an empty part drops the whole filter, not just the pair concerned.
  if (parts.size() % 2 != 0) return {};
  for (size_t i = 0; i < parts.size(); i += 2) {
    if (parts[i].empty() || parts[i + 1].empty()) return {};
    pairs.emplace_back(parts[i], parts[i + 1]);
  }
  return pairs;
}

// A path that ends in a slash has no name and cancels. The extension is looked for in the name
// alone, so a dot in a folder does not count: with "txt", "v1.2/readme" still becomes
// "readme.txt".
CFileDialog::Choice CFileDialog::TakeChoice(std::u16string path) {
  size_t slash = path.find_last_of(u"\\/");
  std::u16string name = slash == std::u16string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return Choice::Cancelled;
  path = FullPath(path);
  if (!m_strDefExt.empty() && name.find(u'.') == std::u16string::npos) {
    path += u"." + m_strDefExt;
    name += u"." + m_strDefExt;
  }
  // Checked after the extension is added, so the questions below concern the file that will really
  // be used.
  bool exists = FileExists(path);
  if (m_bOpenFileDialog && (m_dwFlags & OFN_FILEMUSTEXIST) && !exists) {
    int r = tk::MessageBox(m_pParentWnd, path + u"\nFile not found.\nCheck the file name and try again.", u"Open",
                           MB_OK | MB_ICONWARNING);
    return r == IDOK ? Choice::AskAgain : Choice::Cancelled;
  }
  if (!m_bOpenFileDialog && (m_dwFlags & OFN_OVERWRITEPROMPT) && exists) {
    int r = tk::MessageBox(m_pParentWnd, name + u" already exists.\nDo you want to replace it?", u"Confirm Save As",
                           MB_YESNO | MB_ICONWARNING);
    // No goes back to choosing a name; an answer other than Yes or No gives up the dialog.
    if (r == IDNO) return Choice::AskAgain;
    if (r != IDYES) return Choice::Cancelled;
  }
  // Set only here, so a refused or cancelled choice leaves the earlier path name in place.
  m_strPathName = path;
  return Choice::Taken;
}
