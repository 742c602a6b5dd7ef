// The condition editor driven by scripts: what set-up shows, what each handler does, and
// what OK writes back into the condition.

#include <string>

#include "tests/ui/cond_edit_fixture.h"
#include "toolkit/combo_box.h"
#include "toolkit/headless/raster.h"

namespace {

// The other fields keep their defaults. The Text kind matters because the text box 17103 is
// enabled for it, so scripts can type there.
GradCond WithText(const std::u16string& text) {
  GradCond c;
  c.m_nType = kCondText;
  SetCondText(c.m_strText, text);
  return c;
}

// The values are picked so that showing them loses digits: -5.126 appears as -5.13 and 33.333 as
// 33.33. If OK simply parsed the fields again, the exact comparisons after it would fail.
TEST_F(CondEditTest, SetUpShowsTheConditionAndOkWithoutChangeKeepsIt) {
  GradCond c;
  c.m_dLongitude = 1.5;
  c.m_dLatitude = -2.25;
  c.m_ptBase = {3, 4};
  c.m_ptEnd = {-5.126, 6};
  c.m_dLineWidth = 0.5;
  c.m_dTextHeight = 4;
  c.m_dTextWidth = 2;
  c.m_dTextSpace = 1.005;
  c.m_dTextRotAngle = 33.333;
  c.m_dTextAngle = 12.5;           // not shown: kept as it is
  c.m_hatch.m_dReservedA = 7.0;    // likewise
  c.m_hatch.m_dHatchLineDist = 0.25;
  c.m_nPen = 7;
  c.m_hatch.m_nHatchPen = 255;
  SetCondText(c.m_strVectorFile, u"C:\\v\\a.plt");
  // The expectations run against the freshly opened dialog, before anything is typed. The last
  // step clicks control 1, which is OK and ends the dialog.
  const EditResult r = Edit(c, R"(
expect 17032 "1.50"
expect 17033 "-2.25"
expect 17035 "3.00"
expect 17038 "6.00"
expect 17037 "-5.13"
expect 17070 "0.50"
expect 17039 "4.00"
expect 17040 "2.00"
expect 1076 "33.33"
expect 1102 "0.25"
expect 17104 "C:\\v\\a.plt"
expect 17068 "7"
expect 1145 "255"
expect 17071 "Font name"
expect 1160 "Mark Contour"
expect 1 "&OK"
click 1
)");
  // The title is set while the dialog runs, as the template's own caption is only "Dialog".
  EXPECT_NE(std::string::npos, r.script.transcript.find("Graduation generate Condition"));
  // Stops here on any other result, since the condition is written back only by OK and the
  // comparisons below would say nothing.
  ASSERT_EQ(IDOK, r.result);
  EXPECT_TRUE(r.bPreviewDestroyed);
  const GradCond& o = r.cond;
  EXPECT_EQ(1.5, o.m_dLongitude);
  // Fields left as shown keep the stored value, not its two shown decimals.
  EXPECT_EQ(-5.126, o.m_ptEnd.x);
  EXPECT_EQ(1.005, o.m_dTextSpace);
  EXPECT_EQ(33.333, o.m_dTextRotAngle);
  EXPECT_EQ(12.5, o.m_dTextAngle);
  EXPECT_EQ(7.0, o.m_hatch.m_dReservedA);
  EXPECT_EQ(7, o.m_nPen);
  EXPECT_EQ(255, o.m_hatch.m_nHatchPen);
  EXPECT_EQ(u"C:\\v\\a.plt", GetCondText(o.m_strVectorFile));
  // Neither the kind nor the alignment was set above, so these are the defaults of a new condition
  // after passing through the radio and alignment buttons.
  EXPECT_EQ(kCondLine, o.m_nType);
  EXPECT_EQ(1, o.m_nAlignType);
}

// A field the user changed is read as typed; the others keep their stored values exactly,
// also a text with trailing blanks and a flag stored as another non-zero value.
TEST_F(CondEditTest, OnlyChangedFieldsAreReadBack) {
  // The two trailing blanks would be cut if the text were read from its box, so finding them
  // afterwards proves that the untouched box was not read.
  GradCond c = WithText(u"kept  ");
  c.m_dTextRotAngle = 12.345;
  c.m_dLongitude = 1.234;
  c.m_dTextHeight = 4.0;
  c.m_dTextWidth = 2.0;
  c.m_bContour = 2;
  const EditResult r = Edit(c, R"(
text 17032 "1.2345"
text 17039 "3"
text 1076 "12.35"
click 1
)");
  ASSERT_EQ(IDOK, r.result);
  // All four typed decimals arrive: the two decimals are a matter of showing a value, not of
  // storing it.
  EXPECT_EQ(1.2345, r.cond.m_dLongitude);
  EXPECT_EQ(3.0, r.cond.m_dTextHeight);
  // Width over height was 2 / 4 = 0.5 at set-up, so the typed height 3 gives 3 * 0.5 = 1.5.
  EXPECT_EQ(1.5, r.cond.m_dTextWidth);  // the locked ratio rewrote the width
  EXPECT_EQ(12.345, r.cond.m_dTextRotAngle);  // typed again as it is shown: no change
  // A check box can only say 0 or 1, so the 2 survives because the box was not clicked.
  EXPECT_EQ(2, r.cond.m_bContour);
  EXPECT_EQ(u"kept  ", GetCondText(r.cond.m_strText));
}

TEST_F(CondEditTest, CancelEndsWithoutWritingBack) {
  GradCond c;
  // Control 2 is Cancel. The typed 9 must be dropped, which leaves the default 0 in the condition.
  const EditResult r = Edit(c, "text 17032 \"9\"\nclick 2\n");
  EXPECT_EQ(IDCANCEL, r.result);
  EXPECT_EQ(0.0, r.cond.m_dLongitude);
}

TEST_F(CondEditTest, TextRoundTrip) {
  struct Case {
    const char* what;
    std::u16string stored;
    std::string script;
    std::u16string expected;
  };
  // The doubled backslashes put the escapes \r and \n into the script text itself. The box works
  // with CR LF, the condition with LF alone, and the cut at 255 characters applies to what is
  // stored.
  const Case cases[] = {
      {"a line break shows as CR LF and comes back as LF", u"A\nB", "expect 17103 \"A\\r\\nB\"\n", u"A\nB"},
      {"trailing blanks, tabs and blank lines are cut", u"", "text 17103 \"x y \\t\\r\\n\\r\\n  \"\n", u"x y"},
      {"inner blank lines stay", u"", "text 17103 \"a\\r\\n\\r\\nb\"\n", u"a\n\nb"},
      {"300 characters keep their first 255", u"", "text 17103 \"" + std::string(300, 'q') + "\"\n",
       std::u16string(255, u'q')},
  };
  for (const Case& c : cases) {
    const EditResult r = Edit(WithText(c.stored), c.script + "click 1\n");
    EXPECT_EQ(c.expected, GetCondText(r.cond.m_strText)) << c.what;
  }
}

// The attribute packs the kind and two switches. Kinds 0 to 3 are stored as 0x00, 0x08, 0x10 and
// 0x0C, while 1162 is bit 0x01 and 1163 is bit 0x02. Each click on 1159 moves to the next kind,
// with 3 going back to 0.
TEST_F(CondEditTest, HatchKindFromTheAttributeAndBackIntoIt) {
  struct Case {
    int attrib;
    std::string clicks;  // on the hatch switch-on condition
    int kind;            // shown after the clicks
    unsigned icon;
    int stored;
  };
  // In the last case, 0x81 shows kind 0 with 1162 checked. The clicks clear 0x01, set 0x02 and
  // step the kind from 0 to 2, so OK stores 0x10 + 0x02 = 0x12. In the case before it, 0x0B is
  // kind 1 with both switches on; three clicks lead over 2 and 3 to 0, and 0x03 remains.
  const Case cases[] = {
      {0x81, "", 0, 183, 0x01},                                       // the default: 0x80 is dropped
      {0x18, "", 2, 182, 0x10},                                       // 0x10 wins over 0x08
      {0x0C, "", 3, 346, 0x0C},
      {0x08, "", 1, 184, 0x08},
      {0x04, "", 0, 183, 0x00},                                       // 0x04 alone is no kind
      {0x0B, "click 1159\nclick 1159\nclick 1159\n", 0, 183, 0x03},   // kind 1, three clicks
      {0x81, "click 1162\nclick 1163\nclick 1159\nclick 1159\n", 2, 182, 0x12},
  };
  for (const Case& c : cases) {
    GradCond cond;
    // With the hatch off, 1159, 1162 and 1163 are disabled, so the clicks need it on.
    cond.m_hatch.m_bHatchEnable = 1;
    cond.m_hatch.m_nHatchAttrib = c.attrib;
    // The probe runs inside Edit, at the script's "probe" step. Holding c by reference is fine
    // because Edit returns before the loop moves on.
    s_probe = [&c](CCondEditDlg& dlg) {
      EXPECT_EQ(c.kind, dlg.m_nHatchKind) << std::hex << c.attrib;
      EXPECT_EQ(c.icon, IconOn(dlg, 1159)) << std::hex << c.attrib;
    };
    const EditResult r = Edit(cond, c.clicks + "probe\nclick 1\n");
    EXPECT_EQ(c.stored, r.cond.m_hatch.m_nHatchAttrib) << std::hex << c.attrib;
  }
  // Now with the hatch off and the default attribute: the switches still show their bits, and OK
  // still stores them without 0x80 although the controls are disabled.
  GradCond cond;
  const EditResult r = Edit(cond, "expect-state 1162 checked\nexpect-state 1163 unchecked\nclick 1\n");
  EXPECT_EQ(0x01, r.cond.m_hatch.m_nHatchAttrib);
}

TEST_F(CondEditTest, HatchSwitchEnablesItsControls) {
  const char* const kHatchIds[] = {"1160", "1162", "1163", "1145", "1102", "1159", "1093", "17107"};
  // Both scripts come from the one list, so each control is checked before and after the click on
  // 17106. A control that joins the hatch group needs adding to the list only.
  std::string off, on;
  for (const char* id : kHatchIds) {
    off += std::string("expect-state ") + id + " disabled\n";
    on += std::string("expect-state ") + id + " enabled\n";
  }
  GradCond cond;  // hatch off
  // The contour flag is set while the hatch is off: 1160 must show it although disabled, and
  // switching the hatch on must not change it.
  cond.m_bContour = 1;
  const EditResult r = Edit(cond, off + "expect-state 1160 checked\nclick 17106\n" + on + "click 1\n");
  EXPECT_EQ(1, r.cond.m_hatch.m_bHatchEnable);
  EXPECT_EQ(1, r.cond.m_bContour);
}

TEST_F(CondEditTest, ElementKindEnablesItsControls) {
  struct Case {
    int type;
    std::string checked;  // the radio button checked, "" for none
    std::string states;   // 17070 17037 17038 17103 17104 17105, e = enabled
  };
  // Each letter belongs to the id at the same place in ids below. "dddedd" for the type 1 means
  // that only 17103, the text box, is enabled. Types outside 0 to 2 check no radio button and
  // leave all six enabled.
  const Case cases[] = {
      {0, "17049", "eeeddd"}, {1, "17096", "dddedd"}, {2, "17097", "ddddee"}, {3, "", "eeeeee"}, {-4, "", "eeeeee"},
  };
  const char* const ids[] = {"17070", "17037", "17038", "17103", "17104", "17105"};
  for (const Case& c : cases) {
    std::string script;
    // checked is a std::string, so comparing it with radio compares the characters, not the
    // pointers. For "" all three buttons must be unchecked.
    for (const char* radio : {"17049", "17096", "17097"})
      script += std::string("expect-state ") + radio + (c.checked == radio ? " checked\n" : " unchecked\n");
    for (int i = 0; i < 6; ++i)
      script += std::string("expect-state ") + ids[i] + (c.states[size_t(i)] == 'e' ? " enabled\n" : " disabled\n");
    // Start point, pen and the text group stay enabled.
    script += "expect-state 17035 enabled\nexpect-state 17068 enabled\nexpect-state 17069 enabled\n";
    GradCond cond;
    cond.m_nType = c.type;
    const EditResult r = Edit(cond, script + "click 1\n");
    // A type outside 0 to 2 is not kept as it was: without a checked button OK stores 3, so -4
    // comes back as 3.
    EXPECT_EQ(c.type >= 0 && c.type <= 2 ? c.type : 3, r.cond.m_nType) << c.type;
  }
  // A click on a kind enables its controls; OK stores the kind clicked.
  GradCond cond;
  // Starts from the type that enables everything, so the click has to disable the controls of the
  // other kinds and not merely enable its own.
  cond.m_nType = 3;
  const EditResult r = Edit(cond, "click 17097\nexpect-state 17105 enabled\nexpect-state 17103 disabled\n"
                                  "expect-state 17070 disabled\nclick 1\n");
  EXPECT_EQ(kCondVectorFile, r.cond.m_nType);
}

// The ratio is width over height, fixed at set-up. For 4 and 2 it is 0.5: a typed height 10 gives
// the width 10 * 0.5 = 5, and a typed width 3 gives the height 3 / 0.5 = 6. A height of 0 cannot
// be divided by, so the ratio becomes 1; a width of 0 gives the ratio 0, from which no height can
// be worked out.
TEST_F(CondEditTest, RatioSync) {
  struct Case {
    const char* what;
    double height, width;
    std::string script;
    double storedHeight, storedWidth;
  };
  // The padlock does not take a new ratio when it is closed again: the width 7 typed while it was
  // open is ignored, and the height 8 gives 8 * 0.5 = 4. A computed partner appears with three
  // decimals, a value from set-up with two.
  const Case cases[] = {
      {"height to width", 4, 2, "text 17039 \"10\"\nexpect 17040 \"5.000\"\n", 10, 5},
      {"width to height", 4, 2, "text 17040 \"3\"\nexpect 17039 \"6.000\"\n", 6, 3},
      {"height 0 gives the ratio 1", 0, 2, "text 17039 \"7\"\nexpect 17040 \"7.000\"\n", 7, 7},
      {"padlock open", 4, 2, "click 1437\ntext 17039 \"10\"\nexpect 17040 \"2.00\"\ntext 17040 \"9\"\n"
                             "expect 17039 \"10\"\n", 10, 9},
      {"closed again: the ratio of set-up", 4, 2, "click 1437\ntext 17040 \"7\"\nclick 1437\n"
                                                  "text 17039 \"8\"\nexpect 17040 \"4.000\"\n", 8, 4},
      {"ratio 0: a typed width leaves the height", 4, 0, "text 17040 \"3\"\nexpect 17039 \"4.00\"\n", 4, 3},
  };
  for (const Case& c : cases) {
    GradCond cond;
    cond.m_dTextHeight = c.height;
    cond.m_dTextWidth = c.width;
    const EditResult r = Edit(cond, c.script + "click 1\n");
    EXPECT_EQ(c.storedHeight, r.cond.m_dTextHeight) << c.what;
    EXPECT_EQ(c.storedWidth, r.cond.m_dTextWidth) << c.what;
    // The flag is static and outlives each dialog, so a value other than 1 left behind by one case
    // could reach the next.
    EXPECT_EQ(1, CCondEditDlg::s_bRatioSync) << c.what;
  }
}

TEST_F(CondEditTest, PadlockShowsItsState) {
  GradCond cond;
  std::vector<std::pair<int, unsigned>> seen;
  s_probe = [&seen](CCondEditDlg& dlg) { seen.emplace_back(dlg.m_bLockRatio, IconOn(dlg, 1437)); };
  Edit(cond, "probe\nclick 1437\nprobe\nclick 1437\nprobe\nclick 1\n");
  // The lock starts closed with each dialog. The probes pair the flag with its picture, 1 with 185
  // and 0 with 186, and the third one shows that the second click returns to the first state.
  EXPECT_EQ((std::vector<std::pair<int, unsigned>>{{1, 185}, {0, 186}, {1, 185}}), seen);
}

// The three buttons are automatic check boxes, which on their own would toggle and ignore each
// other. The dialog has to release the others on a click and keep a button pressed that is clicked
// again. A stored value of 7 shows as right and is written back as 2.
TEST_F(CondEditTest, Alignment) {
  struct Case {
    int stored;
    std::string pressed;  // the button pressed at set-up
    std::string script;
    int expected;
  };
  const Case cases[] = {
      {0, "1172", "", 0},
      {1, "1187", "", 1},
      {2, "1189", "", 2},
      {7, "1189", "", 2},
      {1, "1187", "click 1172\n", 0},
      {0, "1172", "click 1189\n", 2},
      {1, "1187", "click 1187\n", 1},  // clicking the pressed one keeps it pressed
  };
  for (const Case& c : cases) {
    std::string script;
    for (const char* id : {"1172", "1187", "1189"})
      script += std::string("expect-state ") + id + (c.pressed == id ? " checked\n" : " unchecked\n");
    script += c.script;
    // Looks at the centre button after the click: coming from 1, a click on 1172 must have
    // released it, and clicking 1187 itself must leave it pressed.
    if (!c.script.empty()) script += "expect-state 1187 " + std::string(c.expected == 1 ? "checked\n" : "unchecked\n");
    GradCond cond;
    cond.m_nAlignType = c.stored;
    const EditResult r = Edit(cond, script + "click 1\n");
    EXPECT_EQ(c.expected, r.cond.m_nAlignType) << c.stored << " " << c.script;
  }
}

// The lists hold the pens 0 to 255, and the entry's index is the pen. Unlike the number fields, a
// pen out of range is not kept when left alone: 300 selects nothing and comes back as -1.
TEST_F(CondEditTest, PenLists) {
  struct Case {
    int pen, hatchPen;
    std::string script;
    int storedPen, storedHatchPen;
  };
  const Case cases[] = {
      {0, 0, "", 0, 0},
      {300, -2, "", -1, -1},  // out of range: no selection, and OK stores -1
      {300, 5, "select 17068 12\n", 12, 5},
  };
  for (const Case& c : cases) {
    GradCond cond;
    cond.m_nPen = c.pen;
    cond.m_hatch.m_nHatchPen = c.hatchPen;
    cond.m_hatch.m_bHatchEnable = 1;
    s_probe = [](CCondEditDlg& dlg) {
      EXPECT_EQ(256, dlg.m_comboPen.GetCount());
      EXPECT_EQ(256, dlg.m_comboHatchPen.GetCount());
    };
    const EditResult r = Edit(cond, "probe\n" + c.script + "click 1\n");
    EXPECT_EQ(c.storedPen, r.cond.m_nPen) << c.pen;
    EXPECT_EQ(c.storedHatchPen, r.cond.m_hatch.m_nHatchPen) << c.hatchPen;
  }
}

TEST_F(CondEditTest, FontListLeavesOutBarcodesAndSelectsTheLastExactMatch) {
  struct Case {
    std::u16string stored;
    int selected;
    std::u16string storedBack;
  };
  // The expectations fit a list of "Arial", "Romans", "arial", "Arial" in this order. The match
  // respects case and later entries win, so "Arial" selects 3 and "arial" selects 2. Without a
  // match the first entry is selected, and OK writes its name over the stored one.
  const Case cases[] = {
      {u"Arial", 3, u"Arial"},   // the last of two exact matches
      {u"arial", 2, u"arial"},
      {u"ARIAL", 0, u"Arial"},   // no exact match: the first entry
      {u"Code128", 0, u"Arial"}, // a barcode font is not listed
  };
  for (const Case& c : cases) {
    GradCond cond;
    SetCondText(cond.m_strFontName, c.stored);
    s_probe = [&c](CCondEditDlg& dlg) {
      // Inside the probe, ASSERT leaves only the lambda; the script goes on and the dialog still
      // closes.
      ASSERT_EQ(4, dlg.m_comboFont.GetCount());
      EXPECT_EQ(u"Romans", dlg.m_comboFont.GetLBText(1));
      EXPECT_EQ(c.selected, dlg.m_comboFont.GetCurSel());
    };
    const EditResult r = Edit(cond, "probe\nclick 1\n");
    EXPECT_EQ(c.storedBack, GetCondText(r.cond.m_strFontName));
  }
  // With only barcode fonts nothing is listed and the stored name stays.
  gf_GetFontMgr()->Clear();
  // An empty list has no selection, so OK has no name to write and "Romans" stays.
  AddFont(u"Code128", FONT_ATTRIB_BARCODE);
  GradCond cond;
  SetCondText(cond.m_strFontName, u"Romans");
  EXPECT_EQ(u"Romans", GetCondText(Edit(cond, "click 1\n").cond.m_strFontName));
}

// The sample is the first line of the condition's stored text. Only a wholly empty text is
// replaced by "A1B2C3"; for a text that starts with a line break the first line is empty, and so
// is the sample.
TEST_F(CondEditTest, OpeningTheFontListSetsThePreviewSample) {
  struct Case {
    std::u16string text;
    std::u16string sample;
  };
  const Case cases[] = {
      {u"", u"A1B2C3"},
      {u"AB\nCD", u"AB"},
      {u"\nX", u""},
      {u"XYZ", u"XYZ"},
  };
  for (const Case& c : cases) {
    // A value that no case expects, so a probe that never ran would show up in the comparison.
    std::u16string sample = u"unset";
    s_probe = [&sample](CCondEditDlg& dlg) { sample = dlg.m_wndPreview.m_strSample; };
    // Typing into the text box does not change the sample before OK.
    Edit(WithText(c.text), "text 17103 \"typed\"\nselect 17069 1\nprobe\nclick 1\n");
    EXPECT_EQ(c.sample, sample);
  }
}

// The whole road: the user opens the font list and moves over it; the preview beside the
// list paints the editor's sample in the font under the pointer.
TEST_F(CondEditTest, OpenFontListPreviewsTheFontUnderThePointer) {
  s_probe = [](CCondEditDlg& dlg) {
    CFontComboBox& combo = dlg.m_comboFont;
    combo.ShowDropDown(true);
    ASSERT_TRUE(dlg.m_wndPreview.IsWindowVisible());
    CRect face, preview;
    combo.GetWindowRect(&face);
    dlg.m_wndPreview.GetWindowRect(&preview);
    EXPECT_EQ(face.bottom, preview.top);
    // The preview is 200 wide and stands left of the list if there is room, else right of it. A
    // face starting at 250 puts the preview at 50; one starting at 150 puts it at the face's right
    // edge.
    EXPECT_EQ(face.left > 200 ? face.left - 200 : face.right, preview.left);
    EXPECT_EQ(CSize(200, 40), CSize(preview.Width(), preview.Height()));

    const int h = combo.GetItemHeight(0);
    // Entries are h high and start at 0, so h + h / 2 is the middle of the second one, clear of
    // both its borders.
    combo.OnListMouseMove(CPoint(2, h + h / 2));  // over entry 1, "Romans"
    EXPECT_EQ(gf_GetFontMgr()->GetFontID(u"Romans"), dlg.m_wndPreview.m_nFontId);
    Raster shot = tk::headless::Snapshot(dlg.m_wndPreview);
    int ink = 0;
    // Leaves out 4 pixels on each side, so that the frame of the preview does not count as ink.
    for (int y = 4; y < shot.height - 4; ++y)
      for (int x = 4; x < shot.width - 4; ++x) ink += shot.At(x, y) == 0x000000;
    EXPECT_GT(ink, 20);  // strokes of "AB" inside the frame
    // "Romans" is painted as strokes and so leaves no text output in the snapshot. "Arial" below
    // goes the other way and is found as a text with its face name.
    EXPECT_TRUE(shot.texts.empty());

    combo.OnListMouseMove(CPoint(2, h / 2));  // over entry 0, "Arial"
    shot = tk::headless::Snapshot(dlg.m_wndPreview);
    // Must stop on failure, as texts[0] is read next.
    ASSERT_EQ(1u, shot.texts.size());
    EXPECT_EQ(u"AB", shot.texts[0].text);
    EXPECT_EQ(u"Arial", shot.texts[0].font.strFaceName);

    combo.ShowDropDown(false);
    EXPECT_FALSE(dlg.m_wndPreview.IsWindowVisible());
  };
  Edit(WithText(u"AB\nCD"), "probe\nclick 2\n");
}

TEST_F(CondEditTest, PreviewIsCreatedHiddenAndGivenToTheFontListButOnWin9x) {
  for (int platform : {2, 1}) {
    // Set before Edit because the dialog decides during set-up. 2 is the platform id of the NT
    // line and 1 that of Windows 95, 98 and Me, where the window is created all the same but the
    // list does not get it.
    tk::SetReportedOsPlatformId(platform);
    s_probe = [platform](CCondEditDlg& dlg) {
      ASSERT_NE(nullptr, dlg.m_wndPreview.m_hWnd);
      EXPECT_FALSE(dlg.m_wndPreview.IsWindowVisible());
      EXPECT_EQ(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, dlg.m_wndPreview.GetExStyle() & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW));
      EXPECT_EQ(platform == 1 ? nullptr : &dlg.m_wndPreview, dlg.m_comboFont.GetPreviewWnd());
    };
    Edit(GradCond(), "probe\nclick 1\n");
  }
}

TEST_F(CondEditTest, BrowseForAVectorFile) {
  GradCond cond;
  // The browse button 17105 is disabled for a line or a text, so the kind has to be set for the
  // clicks to work.
  cond.m_nType = kCondVectorFile;
  SetCondText(cond.m_strVectorFile, u"old.dxf");
  // The first round cancels the file dialog and must leave the old path in the box; the second
  // picks a file, which OK then stores.
  EditResult r = Edit(cond, "click 17105\nfile cancel\nexpect 17104 \"old.dxf\"\nclick 17105\nfile \"/d/new.ai\"\n"
                            "click 1\n");
  EXPECT_EQ(u"/d/new.ai", GetCondText(r.cond.m_strVectorFile));
  const std::string& t = r.script.transcript;
  // The filter is a description and its patterns, separated by bars and ended by two. The
  // description shown to the user need not match the patterns: *.jpc appears only among the
  // latter, and the check holds the string exactly as it is.
  EXPECT_NE(std::string::npos,
            t.find("All vector Files(*.zrd,*.ai;*.plt;*.dxf;*.dst)|*.zrd;*.ai;*.plt;*.dxf;*.dst;*.jpc||"))
      << t;
}

}  // namespace
