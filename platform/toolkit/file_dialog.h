#pragma once
// The system's file-open and file-save dialogs. The filter is "description|pattern|...|"
// ending in "||"; a chosen name without an extension gets the default extension; saving
// over an existing file with OFN_OVERWRITEPROMPT asks first.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/defs.h"

class CWnd;

class CFileDialog {
public:
  CFileDialog(bool bOpenFileDialog, const char16_t* lpszDefExt = nullptr, const char16_t* lpszFileName = nullptr,
              uint32_t dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char16_t* lpszFilter = nullptr,
              CWnd* pParentWnd = nullptr);
  virtual ~CFileDialog() = default;

  virtual intptr_t DoModal();  // IDOK or IDCANCEL
  std::u16string GetPathName() const { return m_strPathName; }  // the full path chosen
  std::u16string GetFileName() const;                           // without the folder

  // The filter as (description, pattern) pairs; empty when it is malformed.
  std::vector<std::pair<std::u16string, std::u16string>> FilterPairs() const;

  bool m_bOpenFileDialog;
  std::u16string m_strDefExt;
  std::u16string m_strFileName;  // the initial name
  std::u16string m_strFilter;
  uint32_t m_dwFlags;
  CWnd* m_pParentWnd;

protected:
  enum class Choice { Taken, AskAgain, Cancelled };
  // Applies the toolkit's rules to a name chosen in the dialog: a name without an extension
  // gets the default one; opening a missing file (OFN_FILEMUSTEXIST) or replacing an
  // existing one (OFN_OVERWRITEPROMPT) asks first. Taken sets the path name.
  Choice TakeChoice(std::u16string path);

  std::u16string m_strPathName;
};
