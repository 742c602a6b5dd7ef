#pragma once
// Data exchange between a dialog's fields and its controls, used in DoDataExchange; every
// function works in the direction of pDX->m_bSaveAndValidate. A control text that its field
// cannot take shows the standard message ("Please enter an integer.", "Please enter a
// number."), and the exchange fails: the later calls do nothing and UpdateData is false.

#include <string>

class CWnd;

class CDataExchange {
public:
  CDataExchange(CWnd* pDlgWnd, bool bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  // Tells the user nothing more; puts the focus on the control that failed and stops.
  void Fail();

  bool m_bSaveAndValidate;  // true: controls into fields
  CWnd* m_pDlgWnd;
  bool m_bFailed = false;
  int m_idLastControl = 0;
};

// Binds control id to the object control (its messages, owner drawing, GetDlgItem).
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// Check state: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// The index of the checked one in the group of radio buttons that starts at id; -1: none.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);     // "%d"
void DDX_Text(CDataExchange* pDX, int id, double& value);  // "%.15g"
void DDX_Text(CDataExchange* pDX, int id, std::u16string& value);

// A field that its control shows in a form of the dialog's own (a number rounded to some
// decimals, a text with other line breaks): show gives the control's text for a value, read
// the value of a text. Nothing is refused. On save the field takes read(text) only when the
// control no longer shows show(value), so a field the user left as it was shown keeps its
// exact value.
template <class T>
struct TextForm {
  std::u16string (*show)(T value);
  T (*read)(const std::u16string& text);
};
// Shows shown in control id; on save -> true, with text set to the control's text, when the
// control no longer shows shown. The step under every TextForm exchange, for a field that is
// no plain value (a fixed text buffer).
bool DDX_TextShown(CDataExchange* pDX, int id, const std::u16string& shown, std::u16string& text);
template <class T>
void DDX_Text(CDataExchange* pDX, int id, T& value, const TextForm<T>& form) {
  std::u16string text;
  if (DDX_TextShown(pDX, id, form.show(value), text)) value = form.read(text);
}

// An int field shown by a check box: show gives the box's state for a value, read the value
// of a state (BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE). read null: shown only.
struct CheckForm {
  int (*show)(int value);
  int (*read)(int state);
};
// On save the field takes read(state) whatever the box shows.
void DDX_Check(CDataExchange* pDX, int id, int& value, const CheckForm& form);
// On save the field takes read(state) only when the box no longer shows show(value).
void DDX_CheckShown(CDataExchange* pDX, int id, int& value, const CheckForm& form);
