// The drawing surface over a raster, owner-drawn entries, pop-up windows and screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "fixture.h"
#include "toolkit/clock.h"
#include "toolkit/combo_box.h"
#include "toolkit/ddx.h"
#include "toolkit/headless/raster.h"
#include "toolkit/list_box.h"
#include "toolkit/owner_draw.h"
#include "toolkit/sys_color.h"
#include "toolkit/user_input.h"
#include "toolkit/wnd_class.h"

namespace {
using namespace fixture;
using tk::headless::CRasterDC;

constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

int Count(const Raster& r, COLORREF c) { return int(std::count(r.pixels.begin(), r.pixels.end(), c)); }

// The picture of the test dialog once act has run in its first step.
Raster ShotOfDialog(const std::function<void(CWnd&)>& act) {
  Session s;
  CDialog dlg(kDlgId);
  Raster shot;
  s.driver.step = [&](CWnd& top) {
    act(top);
    shot = tk::headless::Snapshot(top);
    return false;
  };
  dlg.DoModal();
  return shot;
}

// Whether text t was drawn in the picture.
bool Shows(const Raster& shot, const std::u16string& t) {
  return std::any_of(shot.texts.begin(), shot.texts.end(), [&](const TextRecord& r) { return r.text == t; });
}

TEST(Drawing, ClipKeepsEveryDrawingInside) {
  Raster r;
  r.Reset(10, 10, kWhite);
  CRasterDC dc(r);
  dc.IntersectClipRect(CRect(2, 2, 6, 6));
  dc.IntersectClipRect(CRect(4, 0, 10, 10));  // clips combine
  EXPECT_EQ(dc.GetClipBox(), CRect(4, 2, 6, 6));
  dc.FillSolidRect(CRect(0, 0, 10, 10), kRed);
  EXPECT_EQ(Count(r, kRed), 8);
  EXPECT_EQ(dc.SetPixel(0, 0, kBlue), CLR_INVALID);
  EXPECT_EQ(dc.GetPixel(0, 0), CLR_INVALID);
  dc.SelectClipRect(nullptr);
  EXPECT_EQ(dc.SetPixel(0, 0, kBlue), kBlue);
  EXPECT_EQ(dc.GetPixel(0, 0), kBlue);
  EXPECT_EQ(dc.GetPixel(10, 0), CLR_INVALID);  // outside the surface
}

TEST(Drawing, LinesLeaveOutTheirEndPoint) {
  Raster r;
  r.Reset(8, 8, kWhite);
  CRasterDC dc(r);
  CPen red(PS_SOLID, 1, kRed);
  dc.SelectObject(&red);
  dc.MoveTo(1, 1);
  dc.LineTo(5, 1);
  dc.LineTo(5, 5);  // from the current position
  EXPECT_EQ(r.At(1, 1), kRed);
  EXPECT_EQ(r.At(4, 1), kRed);
  EXPECT_EQ(r.At(5, 1), kRed);  // drawn as the start of the second line
  EXPECT_EQ(r.At(5, 4), kRed);
  EXPECT_EQ(r.At(5, 5), kWhite);
  EXPECT_EQ(Count(r, kRed), 8);
  EXPECT_EQ(dc.MoveTo(0, 7), CPoint(5, 5));
  dc.LineTo(7, 0);  // a diagonal: one pixel a column, (5, 2) already red
  EXPECT_EQ(Count(r, kRed), 14);
  EXPECT_EQ(r.At(0, 7), kRed);
  EXPECT_EQ(r.At(7, 0), kWhite);
  // Beyond the surface nothing is drawn and nothing breaks, however far the ends are.
  dc.MoveTo(-100, 3);
  dc.LineTo(100, 3);
  EXPECT_EQ(r.At(0, 3), kRed);
  Raster far;
  far.Reset(8, 8, kWhite);
  CRasterDC fdc(far);
  CPen wide(PS_SOLID, 1 << 30, kBlue);
  fdc.SelectObject(&wide);
  fdc.MoveTo(-2000000000, 4);
  fdc.LineTo(2000000000, 4);
  EXPECT_EQ(Count(far, kBlue), 64);  // the widest pen covers all of it
  fdc.SelectObject(&red);
  fdc.MoveTo(-2000000000, -2000000000);
  fdc.LineTo(2000000000, 2000000000);
  EXPECT_EQ(far.At(3, 3), kRed);
  EXPECT_EQ(far.At(3, 4), kBlue);
}

TEST(Drawing, FramesRectanglesAndXor) {
  Raster r;
  r.Reset(6, 6, kWhite);
  CRasterDC dc(r);
  CBrush blue(kBlue);
  dc.FrameRect(CRect(0, 0, 6, 6), &blue);
  EXPECT_EQ(Count(r, kBlue), 20);
  EXPECT_EQ(r.At(1, 1), kWhite);
  CPen red(PS_SOLID, 1, kRed);
  CBrush fill(RGB(0, 255, 0));
  dc.SelectObject(&red);
  dc.SelectObject(&fill);
  dc.Rectangle(CRect(1, 1, 5, 5));
  EXPECT_EQ(r.At(1, 1), kRed);
  EXPECT_EQ(r.At(4, 4), kRed);
  EXPECT_EQ(r.At(2, 2), RGB(0, 255, 0));
  dc.SetROP2(R2_XORPEN);
  dc.MoveTo(0, 5);
  dc.LineTo(6, 5);
  dc.MoveTo(0, 5);
  dc.LineTo(6, 5);
  EXPECT_EQ(r.At(3, 5), kBlue);  // twice: back to what it was
}

TEST(Drawing, TextIsRecordedWithItsFontAndDrawnInsideItsRectangle) {
  Raster r;
  r.Reset(60, 40, kWhite);
  CRasterDC dc(r);
  CFont font;
  ASSERT_TRUE(font.CreateFont(-20, 8, 0, 0, FW_BOLD, true, false, false, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, u"Arial"));
  dc.SelectObject(&font);
  dc.SetTextColor(kRed);
  dc.SetBkMode(TRANSPARENT);
  CRect box(0, 0, 60, 30);
  CRect one = box, two = box;
  const int lineHeight = dc.DrawText(u"ab", &one, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_GT(lineHeight, 16);
  EXPECT_EQ(dc.DrawText(u"ab\ncd", &two, DT_CALCRECT), 2 * lineHeight);
  EXPECT_GT(two.Width(), 10);
  EXPECT_EQ(two.Height(), 2 * lineHeight);
  EXPECT_TRUE(r.texts.empty());  // measuring draws nothing
  dc.DrawText(u"ab\ncd", &box, DT_LEFT);
  ASSERT_EQ(r.texts.size(), 1u);
  const TextRecord& t = r.texts[0];
  EXPECT_EQ(t.text, u"ab\ncd");
  EXPECT_EQ(t.rect, box);
  EXPECT_EQ(t.color, kRed);
  EXPECT_EQ(t.font.nHeight, -20);
  EXPECT_EQ(t.font.nWeight, FW_BOLD);
  EXPECT_TRUE(t.font.bItalic);
  EXPECT_EQ(t.font.nQuality, PROOF_QUALITY);
  EXPECT_EQ(t.font.nPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
  EXPECT_EQ(t.font.strFaceName, u"Arial");
  EXPECT_GT(Count(r, kRed), 0);
  // The second line runs out of the rectangle and is clipped to it.
  for (int y = 30; y < 40; ++y)
    for (int x = 0; x < 60; ++x) EXPECT_EQ(r.At(x, y), kWhite);
  EXPECT_EQ(Count(r, kWhite) + Count(r, kRed), 60 * 40);  // transparent: no background
}

// The dialogs' "MS Sans Serif" 8 has the metrics Win32 gives it under Wine with Wine's own
// fonts: a cell 13 high, "Save as Graduation" 94 pixels wide; a marked letter is underlined.
TEST(Drawing, DialogFontHasTheMetricsOfWin32UnderWine) {
  Raster r;
  r.Reset(120, 20, kWhite);
  CRasterDC dc(r);
  CFont font;
  FontDesc d;
  d.nHeight = -11;
  d.strFaceName = u"MS Sans Serif";
  ASSERT_TRUE(font.CreateFontIndirect(d));
  dc.SelectObject(&font);
  CRect m(0, 0, 0, 0);
  dc.DrawText(u"Save as Graduation", &m, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(m, CRect(0, 0, 94, 13));
  CRect prefixed(0, 0, 0, 0);
  dc.DrawText(u"[&T]Save as Graduation", &prefixed, DT_CALCRECT | DT_SINGLELINE);
  CRect plain(0, 0, 0, 0);
  dc.DrawText(u"[T]Save as Graduation", &plain, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(prefixed, plain);
  CRect box(0, 0, 120, 20);
  dc.DrawText(u"&T", &box, DT_SINGLELINE);
  int underline = 0;
  for (int x = 0; x < 10; ++x) underline += r.At(x, 12) == RGB(0, 0, 0);
  EXPECT_GE(underline, 4);
}

TEST(Drawing, HugeShapesAndWindowsStayBounded) {
  Raster r;
  r.Reset(1 << 20, 1 << 20, kWhite);  // no raster is larger than a screen could be
  EXPECT_EQ(r.width, Raster::kMaxSide);
  r.Reset(16, 16, kWhite);
  CRasterDC dc(r);
  CFont giant;
  giant.CreateFont(-1000000000, 500000000, 0, 0, FW_NORMAL, false, false, false, ANSI_CHARSET, 0, 0, 0, 0, u"");
  dc.SelectObject(&giant);
  CRect all(-2000000000, -2000000000, 2000000000, 2000000000);
  dc.DrawText(u"huge", &all, 0);
  dc.Rectangle(all);
  EXPECT_EQ(r.texts.size(), 1u);
}

TEST(Drawing, OpaqueTextFillsItsBackground) {
  Raster r;
  r.Reset(20, 20, kWhite);
  CRasterDC dc(r);
  dc.SetBkColor(kBlue);
  CRect box(0, 0, 20, 20);
  CRect cell = box;
  dc.DrawText(u"  ", &cell, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(cell.Height(), 13);  // the default face: the dialogs' font
  EXPECT_GT(cell.Width(), 0);
  dc.DrawText(u"  ", &box, DT_SINGLELINE);
  EXPECT_EQ(Count(r, kBlue), cell.Width() * cell.Height());
}

// An owner-drawn drop list that draws each entry as a block of its item data's colour,
// as the pen list does.
class Swatch : public CComboBox {
public:
  std::vector<DrawItemStruct> drawn;
  void DrawItem(DrawItemStruct* p) override {
    drawn.push_back(*p);
    if (p->itemID >= 0) p->pDC->FillSolidRect(p->rcItem, COLORREF(p->itemData));
  }
};

class Swatches : public CDialog {
public:
  Swatches() : CDialog(kDlgId) {}
  Swatch m_swatch;

  void MeasureItem(MeasureItemStruct* p) override {
    if (p->CtlID == kOwnerDrop && p->itemID >= 0) p->itemHeight = 18;
  }

protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kOwnerDrop, m_swatch); }
  bool OnInitDialog() override {
    CDialog::OnInitDialog();
    for (COLORREF c : {kRed, kBlue}) m_swatch.SetItemData(m_swatch.AddString(u""), c);
    m_swatch.SetCurSel(1);
    return true;
  }
};

TEST(Drawing, AListFilledWithRedrawOffIsDrawnOnceItIsOnAgain) {
  Session s;
  CDialog dlg(kDlgId);
  bool done = false;
  s.driver.step = [&](CWnd& top) {
    if (done) return false;
    done = true;
    auto* list = dynamic_cast<CListBox*>(top.GetDlgItem(kList));
    if (!list) {
      ADD_FAILURE() << "no list box";
      return false;
    }
    const Raster empty = tk::headless::Snapshot(top);
    list->SetRedraw(false);
    EXPECT_GE(list->InitStorage(500, 500 * 10), 500);
    for (int i = 0; i < 500; ++i) list->AddString(u"line");
    list->SetCurSel(3);
    EXPECT_EQ(list->GetCount(), 500);  // the lines are there, only not drawn
    EXPECT_EQ(empty.pixels, tk::headless::Snapshot(top).pixels);
    list->SetRedraw(true);
    EXPECT_NE(empty.pixels, tk::headless::Snapshot(top).pixels);
    EXPECT_EQ(list->GetCurSel(), 3);
    EXPECT_EQ(list->InitStorage(-1, 0), LB_ERRSPACE);
    EXPECT_EQ(list->GetCount(), 500);
    tk::user::Click(top, IDCANCEL);
    return true;
  };
  dlg.DoModal();
  EXPECT_TRUE(done);
}

// A control the system draws is painted when its pixels are wanted, from the state it has
// then: a wait in between changes nothing in the picture, and a client DC draws over what the
// control shows, not under a paint still to come.
TEST(Drawing, ASystemDrawnControlIsPaintedWhenItsPixelsAreWanted) {
  const Raster shot = ShotOfDialog([](CWnd& top) {
    top.SetDlgItemText(kEdit, u"first");
    tk::Wait(100);
    top.SetDlgItemText(kEdit, u"second");
    tk::Wait(100);
    {
      CClientDC dc(top.GetDlgItem(kEdit));
      dc.SetPixel(1, 1, kRed);
    }
    tk::Wait(100);
  });
  EXPECT_TRUE(Shows(shot, u"second"));
  EXPECT_FALSE(Shows(shot, u"first"));
  EXPECT_EQ(Count(shot, kRed), 1);
}

TEST(OwnerDraw, EntriesAreMeasuredAtCreationAndDrawnByTheirOwner) {
  Session s;
  Swatches dlg;
  Raster shot;
  s.driver.step = [&](CWnd& top) {
    if (shot.width == 0) {
      EXPECT_EQ(dlg.m_swatch.GetItemHeight(0), 18);
      shot = tk::headless::Snapshot(top);
      EXPECT_EQ(tk::user::Click(top, kOwnerDrop), "");  // opens the list
      tk::headless::Snapshot(top);
      tk::user::Click(top, IDCANCEL);
      return true;
    }
    return false;
  };
  dlg.DoModal();
  // Measuring happens before the control is bound, so the dialog measures; drawing is
  // reflected to the bound control.
  const std::vector<DrawItemStruct>& drawn = dlg.m_swatch.drawn;
  ASSERT_GE(drawn.size(), 4u);
  const DrawItemStruct& face = drawn[0];
  EXPECT_EQ(face.CtlType, ODT_COMBOBOX);
  EXPECT_EQ(face.CtlID, unsigned(kOwnerDrop));
  EXPECT_EQ(face.itemID, 1);
  EXPECT_TRUE(face.itemState & ODS_COMBOBOXEDIT);
  EXPECT_EQ(face.itemData, kBlue);
  EXPECT_EQ(Count(shot, kBlue), face.rcItem.Width() * face.rcItem.Height());
  // The open list: every entry, the selected one flagged, 18 pixels each.
  const DrawItemStruct& first = drawn[2];
  const DrawItemStruct& second = drawn[3];
  EXPECT_EQ(first.itemID, 0);
  EXPECT_EQ(first.rcItem.Height(), 18);
  EXPECT_FALSE(first.itemState & ODS_SELECTED);
  EXPECT_EQ(second.itemID, 1);
  EXPECT_TRUE(second.itemState & ODS_SELECTED);
  EXPECT_EQ(second.rcItem.top, first.rcItem.bottom);
}

class Tip : public CWnd {
public:
  int paints = 0;

protected:
  void OnPaint() override {
    CPaintDC dc(this);
    ++paints;
    dc.FillSolidRect(CRect(0, 0, 2, 2), kRed);
  }
};

TEST(PopUp, ToolWindowIsPaintedWhenShownAndInvalid) {
  tk::RegisterWndClass(u"TavrelTestTip", CS_SAVEBITS, COLOR_INFOBK);
  EXPECT_FALSE(tk::RegisterWndClass(u"TavrelTestTip", 0, -1));
  Tip tip;
  EXPECT_FALSE(tip.CreateEx(0, u"NoSuchClass", u"", WS_POPUP, CRect(), nullptr));
  ASSERT_TRUE(tip.CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, u"TavrelTestTip", u"", WS_POPUP | WS_BORDER,
                           CRect(100, 100, 140, 120), nullptr));
  EXPECT_EQ(tip.GetExStyle(), WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
  tk::PumpMessages();
  EXPECT_EQ(tip.paints, 0);  // not shown yet
  tip.ShowWindow(SW_SHOWNOACTIVATE);
  tk::PumpMessages();
  EXPECT_EQ(tip.paints, 1);
  tk::PumpMessages();
  EXPECT_EQ(tip.paints, 1);  // valid: no second paint
  tip.MoveWindow(10, 20, 30, 10);
  tip.Invalidate();
  tip.UpdateWindow();
  EXPECT_EQ(tip.paints, 2);
  Raster shot = tk::headless::Snapshot(tip);
  EXPECT_EQ(shot.width, 30);
  EXPECT_EQ(shot.At(0, 0), kRed);
  EXPECT_EQ(shot.At(5, 5), tk::GetSysColor(COLOR_INFOBK));  // the class background
  CRect where;
  tip.GetWindowRect(&where);
  EXPECT_EQ(where, CRect(10, 20, 40, 30));
  EXPECT_TRUE(tip.DestroyWindow());
  EXPECT_EQ(tip.m_hWnd, nullptr);
}

std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(Screenshot, DialogIsWrittenAsPpmAndPng) {
  const Raster shot = ShotOfDialog([](CWnd& top) { top.SetDlgItemText(kEdit, u"42"); });
  ASSERT_EQ(shot.width, 345);  // 230 dialog units at 6 pixels per 4
  ASSERT_EQ(shot.height, 244);
  EXPECT_TRUE(Shows(shot, u"42"));
  EXPECT_TRUE(Shows(shot, u"OK"));
  EXPECT_FALSE(Shows(shot, u"Hidden"));  // a hidden control is not in the picture
  std::string dir = testing::TempDir();
  ASSERT_TRUE(tk::WritePpm(shot, dir + "shot.ppm"));
  ASSERT_TRUE(tk::WritePng(shot, dir + "shot.png"));
  std::string ppm = ReadAll(dir + "shot.ppm");
  EXPECT_EQ(ppm.substr(0, 15), "P6\n345 244\n255\n");
  EXPECT_EQ(ppm.size(), 15u + 345 * 244 * 3);
  std::string png = ReadAll(dir + "shot.png");
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
  EXPECT_FALSE(tk::WritePng(shot, dir + "no/such/dir/shot.png"));
  EXPECT_FALSE(std::ifstream(dir + "no/such/dir/shot.png.part").good());
}
}  // namespace
