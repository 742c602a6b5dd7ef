#pragma once
// A property sheet of pages with tabs and the standard OK and Cancel buttons. OK first lets
// the active page take its controls (OnKillActive), then runs OnOK of every page that was
// opened, in page order; Cancel runs OnCancel of the opened pages.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/dialog.h"

class CPropertySheet;
struct DialogTemplate;

class CPropertyPage : public CDialog {
public:
  explicit CPropertyPage(unsigned templateId) : CDialog(templateId, nullptr) {}

  bool IsOpened() const { return m_hWnd != nullptr; }

protected:
  virtual bool OnSetActive();   // default: true (the page may be shown)
  virtual bool OnKillActive();  // default: UpdateData(true); false keeps the page
  void OnOK() override;         // the page's OK: default nothing
  void OnCancel() override;     // default nothing

private:
  friend class CPropertySheet;
  friend struct TkDispatch;
};

class CPropertySheet : public CWnd {
public:
  CPropertySheet(std::u16string_view caption, CWnd* pParentWnd = nullptr, unsigned iSelectPage = 0);
  ~CPropertySheet() override;

  void AddPage(CPropertyPage* pPage);
  int GetPageCount() const { return int(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const { return m_nActive; }
  // Leaves the active page (OnKillActive) and opens page nPage; false when either refused.
  bool SetActivePage(int nPage);

  void SetTitle(std::u16string_view title);
  std::u16string GetTitle() const { return m_strCaption; }
  // The tab of a page; by default the caption of its template.
  void SetTabText(int nPage, std::u16string_view text);
  std::u16string GetTabText(int nPage) const;

  // -> IDOK or IDCANCEL; -1 when a page cannot be created.
  virtual intptr_t DoModal();
  void EndDialog(intptr_t result);
  bool IsModalEnded() const { return m_bEnded; }

protected:
  // Default: opens the first page. Overrides call it first, then set the caption and tabs.
  virtual bool OnInitDialog();
  bool OnCommand(int id, int code) override;  // IDOK and IDCANCEL

  std::vector<CPropertyPage*> m_pages;
  std::vector<std::u16string> m_tabs;
  std::u16string m_strCaption;
  CWnd* m_pParentWnd;
  unsigned m_nSelectPage;
  int m_nActive = -1;
  intptr_t m_nResult = IDCANCEL;
  bool m_bEnded = false;

private:
  // The backend's part of opening a page: the page's hidden window made from t at its place
  // in the sheet (false when it cannot be made), and the sheet brought to the page just
  // made active (its tab, the focus).
  bool CreatePageWindow(CPropertyPage& page, const DialogTemplate& t);
  void ShowActivePage();

  friend struct TkDispatch;
};
