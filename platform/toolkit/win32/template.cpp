// The system's dialog template (DLGTEMPLATE and its items) built from a template of ours.
#include "toolkit/win32/win32.h"

#include <cstring>
#include <vector>

namespace tk::win32 {
namespace {
// Turns a DialogTemplate into the packed bytes the system reads when it creates a dialog.
// BuildTemplate appends the header and then one item per control through a Writer, while
// ControlStyle picks each control's class atom and styles. The format has no field names or
// offsets, so a field moved or left out shifts everything after it. The finished bytes are copied
// into an array the caller owns.
class Writer {
public:
  void Word(uint16_t v) { Put(&v, 2); }
  void Dword(uint32_t v) { Put(&v, 4); }
  // A negative value keeps its two's complement bits: -1 is written as 0xFFFF.
  void Short(int v) { Word(uint16_t(int16_t(v))); }
  // A null text is written as an empty one, a lone terminator, so the fields after it stay in
  // place.
  void Text(const char16_t* s) {
    for (; s && *s; ++s) Word(uint16_t(*s));
    Word(0);
  }
  // Pads to the next multiple of four, counted from the start of the template: 30 bytes become 32,
  // and 32 stay 32.
  void Align() {
    while (m_bytes.size() % 4) m_bytes.push_back(0);
  }
  std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
  void Put(const void* p, size_t n) {
    auto* b = static_cast<const uint8_t*>(p);
    m_bytes.insert(m_bytes.end(), b, b + n);
  }
  std::vector<uint8_t> m_bytes;
};

// The predefined class atom and the system styles of a control.
void ControlStyle(const ControlTemplate& c, uint16_t& atom, uint32_t& style, uint32_t& exStyle) {
  const uint32_t s = c.styles;
  style = WS_CHILD | ((s & ctl::Hidden) ? 0 : WS_VISIBLE) | ((s & ctl::Disabled) ? WS_DISABLED : 0) |
          ((s & ctl::Group) ? WS_GROUP : 0);
  exStyle = 0;
  // Group boxes, statics and etched lines do not add this, so they get no tab stop even without
  // NoTabStop.
  const uint32_t tab = (s & ctl::NoTabStop) ? 0 : WS_TABSTOP;
  const uint32_t look = ((s & ctl::PushLike) ? BS_PUSHLIKE : 0) | ((s & ctl::Icon) ? BS_ICON : 0);
  switch (c.kind) {
    case CtlKind::PushButton:
      atom = 0x80;
      style |= tab | ((s & ctl::Default) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | look |
               ((s & ctl::MultiLine) ? BS_MULTILINE : 0);
      break;
    case CtlKind::CheckBox:
      atom = 0x80;
      style |= tab | look;
      if (s & ctl::ThreeState)
        style |= (s & ctl::Auto) ? BS_AUTO3STATE : BS_3STATE;
      else
        style |= (s & ctl::Auto) ? BS_AUTOCHECKBOX : BS_CHECKBOX;
      break;
    case CtlKind::RadioButton:
      atom = 0x80;
      style |= tab | look | ((s & ctl::Auto) ? BS_AUTORADIOBUTTON : BS_RADIOBUTTON);
      break;
    case CtlKind::GroupBox:
      atom = 0x80;
      style |= BS_GROUPBOX;
      break;
    case CtlKind::Static:
      atom = 0x82;
      style |= SS_LEFT | ((s & ctl::Sunken) ? SS_SUNKEN : 0) | ((s & ctl::Notify) ? SS_NOTIFY : 0);
      break;
    case CtlKind::EtchedLine:
      atom = 0x82;
      // The longer side gives the direction: 100 by 1 is horizontal, and equal sides count as
      // vertical.
      style |= c.cx() > c.cy() ? SS_ETCHEDHORZ : SS_ETCHEDVERT;
      break;
    case CtlKind::Edit:
      atom = 0x81;
      exStyle = WS_EX_CLIENTEDGE;
      style |= tab | ES_LEFT | ((s & ctl::AutoHScroll) ? ES_AUTOHSCROLL : 0) | ((s & ctl::ReadOnly) ? ES_READONLY : 0);
      if (s & ctl::MultiLine)
        style |= ES_MULTILINE | ((s & ctl::WantReturn) ? ES_WANTRETURN : 0);
      break;
    case CtlKind::ListBox:
      atom = 0x83;
      exStyle = WS_EX_CLIENTEDGE;
      style |= tab | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | ((s & ctl::Notify) ? LBS_NOTIFY : 0);
      if (s & ctl::OwnerDrawFixed) style |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
      break;
    case CtlKind::DropList:
      // Owner-drawn entries keep their texts too, so that a list reads the same on every
      // backend.
      atom = 0x85;
      style |= tab | WS_VSCROLL | CBS_DROPDOWNLIST;
      if (s & ctl::OwnerDrawFixed) style |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
      break;
  }
}
}  // namespace

std::unique_ptr<uint8_t[]> BuildTemplate(const DialogTemplate& t, bool child, size_t* size) {
  Writer w;
  // DS_SETFONT tells the system that a point size and a face name follow the caption; both must
  // then be written, hence the fallbacks below.
  uint32_t style = DS_SETFONT | (child ? (WS_CHILD | DS_CONTROL) : WS_POPUP);
  if (t.styles & dlg::Caption) style |= WS_CAPTION;
  if (t.styles & dlg::ModalFrame) style |= DS_MODALFRAME;
  if (t.styles & dlg::SysMenu) style |= WS_SYSMENU;
  w.Dword(style);
  // Lets the dialog keys, such as Tab, step from the surrounding dialog into the controls of a
  // page.
  w.Dword(child ? WS_EX_CONTROLPARENT : 0);
  w.Word(uint16_t(t.controls.size()));
  w.Short(0);
  w.Short(0);
  w.Short(t.cx);
  w.Short(t.cy);
  w.Word(0);  // no menu
  w.Word(0);  // the dialog class
  w.Text(t.caption);
  w.Word(uint16_t(t.fontPointSize > 0 ? t.fontPointSize : 8));
  w.Text(t.fontFace && *t.fontFace ? t.fontFace : u"MS Sans Serif");
  for (const ControlTemplate& c : t.controls) {
    // The system expects each item on a four-byte boundary, and the texts before it can end on any
    // even offset.
    w.Align();
    uint16_t atom = 0x82;
    uint32_t cs = 0, ex = 0;
    ControlStyle(c, atom, cs, ex);
    w.Dword(cs);
    w.Dword(ex);
    w.Short(c.x());
    w.Short(c.y());
    w.Short(c.cx());
    w.Short(c.cy());
    w.Word(uint16_t(c.id));
    // Marks the next word as a class atom; without it the system would read a class name there.
    w.Word(0xFFFF);
    w.Word(atom);
    w.Text(c.text);
    w.Word(0);  // no creation data
  }
  std::vector<uint8_t>& b = w.Bytes();
  auto out = std::make_unique<uint8_t[]>(b.size());
  std::memcpy(out.get(), b.data(), b.size());
  if (size) *size = b.size();
  return out;
}
}  // namespace tk::win32
