/*
 * Pins down the in-memory side of a job: the values a new condition starts with, how its
 * fixed-size text buffers cut and clear, and how the condition array keeps order. Text goes in
 * through SetCondText and comes out through GetCondText, with raw buffer checks for what the
 * latter cannot show. The array tests tag each condition with a type number, so that a whole array
 * can be compared as a short list of integers.
 */
#include "model/grad_cond.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/grad_cond_array.h"

namespace {

TEST(GradCond, DefaultIsAShortLineWithArialTextAndHatchOff) {
  GradCond c;
  EXPECT_EQ(c.m_nType, kCondLine);
  EXPECT_EQ(c.m_nPen, 0);
  EXPECT_EQ(c.m_dLongitude, 0.0);
  EXPECT_EQ(c.m_dLatitude, 0.0);
  EXPECT_EQ(c.m_ptBase, Pt2d(0.0, 0.0));
  EXPECT_EQ(c.m_ptEnd, Pt2d(0.0, 5.0));
  EXPECT_EQ(c.m_dLineWidth, 0.0);
  EXPECT_EQ(GetCondText(c.m_strText), u"");
  EXPECT_EQ(GetCondText(c.m_strVectorFile), u"");
  EXPECT_EQ(c.m_nAlignType, 1);
  EXPECT_EQ(GetCondText(c.m_strFontName), u"Arial");
  EXPECT_EQ(c.m_dTextHeight, 4.0);
  EXPECT_EQ(c.m_dTextWidth, 2.0);
  EXPECT_EQ(c.m_dTextSpace, 0.0);
  EXPECT_EQ(c.m_dTextAngle, 0.0);
  EXPECT_EQ(c.m_dTextRotAngle, 0.0);
  EXPECT_EQ(c.m_bContour, 0);

  const HatchParam& h = c.m_hatch;
  EXPECT_EQ(h.m_bHatchEnable, 0);
  EXPECT_EQ(h.m_nHatchPen, 0);
  EXPECT_EQ(h.m_nHatchAttrib, 0x81);
  EXPECT_EQ(h.m_dHatchEdgeDist, 0.0);
  EXPECT_EQ(h.m_dHatchLineDist, 1.0);
  // Job files do not store the reserved hatch fields, so a condition read from one carries these
  // defaults; changing them changes loaded jobs as well as new ones.
  EXPECT_EQ(h.m_dReservedA, 0.0);
  EXPECT_EQ(h.m_dReservedB, 0.0);
  EXPECT_EQ(h.m_dHatchAngle, 0.0);
  EXPECT_EQ(h.m_dReservedC, 10.0);
  EXPECT_EQ(h.m_dReservedD, 0.0);
  EXPECT_EQ(h.m_dReservedE, 0.5);
  EXPECT_EQ(h.m_dReservedF, 0.0015259021896696422);
  EXPECT_EQ(h.m_nReservedG, 0);
  EXPECT_EQ(h.m_nReservedH, 1);
  EXPECT_EQ(h.m_nReservedI, 0);
  EXPECT_EQ(h.m_dReservedJ, 0.0);
  EXPECT_EQ(h.m_dReservedK, 0.0);
}

// Each text buffer takes 255 units whole and ends them with a NUL, leaving the other
// buffers and the fields around them as they were.
TEST(GradCond, TextBuffersHold255UnitsAndANul) {
  const std::u16string full(255, u'x');
  for (CondText GradCond::*buffer : {&GradCond::m_strText, &GradCond::m_strVectorFile, &GradCond::m_strFontName}) {
    GradCond c;
    unsigned char before[sizeof c];
    std::memcpy(before, &c, sizeof c);
    const std::u16string was(GetCondText(c.*buffer));
    SetCondText(c.*buffer, full);
    EXPECT_EQ(GetCondText(c.*buffer), full);
    EXPECT_EQ((c.*buffer)[kCondTextSize - 1], u'\0');
    // Putting the old text back must restore every byte of the record. That needs SetCondText to
    // zero the rest of the buffer: after "Arial" replaces 255 x's, any x left behind the NUL would
    // make the comparison fail.
    SetCondText(c.*buffer, was);
    EXPECT_EQ(0, std::memcmp(&c, before, sizeof c)) << "a write reached past its buffer";
  }
}

struct CutCase {
  const char* name;
  std::u16string in;
  std::u16string out;
};

class CondTextCut : public testing::TestWithParam<CutCase> {};

TEST_P(CondTextCut, KeepsAtMost255Units) {
  const CutCase& k = GetParam();
  GradCond c;
  // Garbage left by a longer text must not survive a shorter one.
  SetCondText(c.m_strText, std::u16string(300, u'#'));
  SetCondText(c.m_strText, k.in);
  EXPECT_EQ(GetCondText(c.m_strText), k.out);
  // Looks past the first NUL, where GetCondText does not reach: for "A\nB" the units from index 3
  // to the end must be zero.
  for (int i = static_cast<int>(k.out.size()); i < kCondTextSize; ++i) ASSERT_EQ(c.m_strText[i], 0);
}

const std::u16string k255(255, u'x');
const std::u16string kPair = u"\U0001F600";  // one character, two units

// In PairAcrossCut the pair would take units 255 and 256, and only the first fits, so 254 units
// remain. In PairBeforeCut it takes units 254 and 255, fits exactly, and only the tail is lost.
// StopsAtNul passes the length 5 explicitly, since a plain literal would already end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, CondTextCut,
    testing::Values(CutCase{"Empty", u"", u""}, CutCase{"Short", u"A\nB", u"A\nB"},
                    CutCase{"Exactly255", k255, k255}, CutCase{"Cut256", k255 + u"y", k255},
                    CutCase{"Cut300", std::u16string(300, u'z'), std::u16string(255, u'z')},
                    // A pair across the cut goes whole rather than leaving half a character.
                    CutCase{"PairAcrossCut", std::u16string(254, u'x') + kPair,
                            std::u16string(254, u'x')},
                    CutCase{"StopsAtNul", std::u16string(u"AB\0CD", 5), u"AB"},
                    CutCase{"PairBeforeCut", std::u16string(253, u'x') + kPair + u"tail",
                            std::u16string(253, u'x') + kPair}),
    [](const testing::TestParamInfo<CutCase>& i) { return i.param.name; });

TEST(GradCond, CopyIsAWholeRecord) {
  GradCond a;
  a.m_nType = 7;
  a.m_hatch.m_dReservedC = -3.0;
  SetCondText(a.m_strText, k255);
  SetCondText(a.m_strFontName, u"Courier");
  GradCond b = a;
  // Changed after the copy, so b shows whether it has a buffer of its own.
  a.m_strText[0] = u'!';
  EXPECT_EQ(b.m_nType, 7);
  EXPECT_EQ(b.m_hatch.m_dReservedC, -3.0);
  EXPECT_EQ(GetCondText(b.m_strText), k255);
  EXPECT_EQ(GetCondText(b.m_strFontName), u"Courier");
}

// A compact picture of an array: the m_nType of each element.
std::vector<int> Types(const CGradCondArray& a) {
  std::vector<int> t;
  for (int i = 0; i < a.GetSize(); ++i) t.push_back(a.ElementAt(i).m_nType);
  return t;
}

GradCond OfType(int type) {
  GradCond c;
  c.m_nType = type;
  return c;
}

TEST(CGradCondArray, AddInsertRemoveKeepOrderAndWholeRecords) {
  CGradCondArray a;
  EXPECT_EQ(a.GetSize(), 0);
  EXPECT_EQ(a.Add(OfType(0)), 0);
  EXPECT_EQ(a.Add(OfType(1)), 1);
  EXPECT_EQ(a.Add(OfType(99)), 2);  // an unknown kind is kept like any other
  a.InsertAt(0, OfType(2));
  EXPECT_EQ(Types(a), (std::vector<int>{2, 0, 1, 99}));
  // Index 4 equals the size, so this appends and gives 2, 0, 1, 99, 5; removing index 1 then takes
  // out the 0.
  a.InsertAt(4, OfType(5));
  a.RemoveAt(1);
  EXPECT_EQ(Types(a), (std::vector<int>{2, 1, 99, 5}));

  SetCondText(a.ElementAt(0).m_strText, k255);
  // The argument refers to an element inside the array, which the insertion itself shifts along.
  // InsertAt must still insert the old value, so both the new element and the shifted original
  // have to hold the full text.
  a.InsertAt(0, a.ElementAt(0));  // inserting a copy of one of its own elements
  EXPECT_EQ(GetCondText(a.ElementAt(0).m_strText), k255);
  EXPECT_EQ(GetCondText(a.ElementAt(1).m_strText), k255);

  a.ElementAt(2).m_nPen = 4;
  EXPECT_EQ(a.ElementAt(2).m_nPen, 4);
}

TEST(CGradCondArray, RemovingTheLastConditionLeavesAnEmptyArray) {
  CGradCondArray a;
  a.Add(GradCond());
  a.RemoveAt(0);
  EXPECT_EQ(a.GetSize(), 0);
  // An array emptied by RemoveAt must still take new elements.
  a.Add(GradCond());
  a.Add(GradCond());
  a.RemoveAll();
  EXPECT_EQ(a.GetSize(), 0);
}

}  // namespace
