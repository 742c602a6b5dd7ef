#pragma once
// The condition editor: a modal dialog that edits a private copy of one graduation
// condition. The caller sets m_cond before DoModal and reads it back after IDOK.

#include <string>

#include "model/grad_cond.h"
#include "toolkit/button.h"
#include "toolkit/dialog.h"
#include "ui/cond_edit_ids.h"
#include "ui/font_combo_box.h"
#include "ui/pen_combo_box.h"
#include "ui/text_preview_wnd.h"

struct DialogTemplate;
struct IconResource;

class CCondEditDlg : public CDialog {
public:
  CCondEditDlg() : CDialog(IDD_COND_EDIT, nullptr) {}

  // -1 without running when the preview's window class is not available.
  intptr_t DoModal() override;

  GradCond m_cond;
  CFontComboBox m_comboFont;
  CPenComboBox m_comboPen;
  CPenComboBox m_comboHatchPen;
  CButton m_btnHatchKind;
  int m_bAlignLeft = 0;
  int m_bAlignCenter = 0;
  int m_bAlignRight = 0;
  CTextPreviewWnd m_wndPreview;
  std::u16string m_strTextEdit;
  int m_nHatchKind = 0;
  int m_bLockRatio = 1;
  double m_dWidthRatio = 1.0;

  // 1 while no handler or set-up step is writing a text-size field.
  static int s_bRatioSync;

  // Enables the controls of element kind (0 line, 1 text, 2 vector file); other kinds
  // change nothing.
  void EnableForType(int kind);
  // The hatch controls follow the hatch switch 17106.
  void EnableHatchControls();
  // The picture of m_nHatchKind on 1159.
  void ShowHatchKindIcon();

  static const DialogTemplate kTemplate;
  static const IconResource kIconAlignLeft, kIconAlignCenter, kIconAlignRight;
  static const IconResource kIconLockClosed, kIconLockOpen;
  static const IconResource kIconHatchOneWay, kIconHatchTwoWay, kIconHatchRect, kIconHatchJoined;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, int code) override;
  void OnDestroy() override;

private:
  void SetLabels();
  void FillFontList();
  void FillPenLists();
  void SetHatchKindFromAttrib();
  void ShowAlignment();
  void ShowLockIcon();
  void SetButtonIcon(int id, unsigned iconId);
  int CheckedType() const;

  void OnTypeChanged();
  void OnBrowseVectorFile();
  void OnFontListOpen();
  void OnHatchKind();
  void OnEnableHatch();
  void OnAlign(int left, int center, int right);
  void OnLockRatio();
  void OnHeightChanged();
  void OnWidthChanged();
};
