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
