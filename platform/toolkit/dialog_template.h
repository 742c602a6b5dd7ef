#pragma once
// A dialog template as data: the dialog's size, caption and font, and each control's id,
// kind, styles, resource text and rectangle, all in dialog units. The win32 backend builds
// the system's template from it; the headless backend builds its controls from it.

#include <cstdint>
#include <span>

#include "toolkit/types.h"

constexpr int IDC_STATIC = -1;  // the id of controls nothing refers to

enum class CtlKind : uint8_t {
  PushButton,     // a push button (Enter clicks the one with ctl::Default)
  CheckBox,       // two- or three-state (ctl::ThreeState), push-like (ctl::PushLike)
  RadioButton,
  GroupBox,
  Static,         // a text label
  EtchedLine,     // a separator: horizontal when wider than high, else vertical
  Edit,           // single-line unless ctl::MultiLine
  ListBox,        // single selection, never sorted
  DropList,       // a drop-down list without an edit field
};

// Control styles, combined with |.
namespace ctl {
constexpr uint32_t Hidden = 1u << 0;
constexpr uint32_t Disabled = 1u << 1;
constexpr uint32_t ReadOnly = 1u << 2;         // edit
constexpr uint32_t Sunken = 1u << 3;           // static with a sunken edge
constexpr uint32_t Notify = 1u << 4;           // list box sends LBN_DBLCLK and LBN_SELCHANGE; static sends clicks; button sends BN_DOUBLECLICKED
constexpr uint32_t OwnerDrawFixed = 1u << 5;   // list or drop list: the bound object draws entries
constexpr uint32_t ThreeState = 1u << 6;       // check box with a third (indeterminate) state
constexpr uint32_t PushLike = 1u << 7;         // check or radio button that looks like a push button
constexpr uint32_t Auto = 1u << 8;             // check or radio button that changes its own state on a click
constexpr uint32_t Default = 1u << 9;          // the default push button
constexpr uint32_t Icon = 1u << 10;            // button that shows an icon in place of its text
constexpr uint32_t MultiLine = 1u << 11;       // edit; push button: its text breaks at words
constexpr uint32_t WantReturn = 1u << 12;      // multi-line edit: Enter makes a new line
constexpr uint32_t AutoHScroll = 1u << 13;     // edit scrolls sideways
constexpr uint32_t NoStrings = 1u << 14;       // owner-drawn entries without stored texts
constexpr uint32_t Group = 1u << 15;           // first control of a group (radio buttons)
constexpr uint32_t NoTabStop = 1u << 16;       // the focus skips it
}  // namespace ctl

struct ControlTemplate {
  int id;
  CtlKind kind;
  uint32_t styles;
  const char16_t* text;  // the resource text; may be null
  CRect rect;            // x, y, width, height in dialog units (right = width, bottom = height)
  constexpr int x() const { return rect.left; }
  constexpr int y() const { return rect.top; }
  constexpr int cx() const { return rect.right; }
  constexpr int cy() const { return rect.bottom; }
};

// Dialog styles.
namespace dlg {
constexpr uint32_t Caption = 1u << 0;      // a caption bar
constexpr uint32_t ModalFrame = 1u << 1;
constexpr uint32_t SysMenu = 1u << 2;      // a close box
constexpr uint32_t Child = 1u << 3;        // a property page
}  // namespace dlg

struct DialogTemplate {
  unsigned id;
  int cx;  // size in dialog units
  int cy;
  uint32_t styles;
  const char16_t* caption;
  const char16_t* fontFace;
  int fontPointSize;
  std::span<const ControlTemplate> controls;
};
