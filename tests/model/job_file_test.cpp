/*
 * Checks that a job survives being written to an INI-style file and read back, and that a file
 * which cannot be used leaves the job in memory alone. Round-trip tests go through WriteJobFile
 * and ReadJobFile; others open the written file with CQIniFile to see its sections and keys, or
 * feed the reader hand-made text from JobText. The reader tests often start with a filled job,
 * because success must replace its contents and refusal must keep them. The last tests cover
 * saving over an existing file, including a save that fails half way.
 */
#include "model/job_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "host/sim_host.h"
#include "seam/host_file.h"
#include "tests/model/cond_compare.h"
#include "tests/model/model_test_files.h"

namespace {

class JobFile : public FileTest {};

GradCond TextCond(std::u16string_view text) {
  GradCond c;
  c.m_nType = kCondText;
  SetCondText(c.m_strText, text);
  return c;
}

CGradCondArray JobOf(std::initializer_list<GradCond> conds) {
  CGradCondArray a;
  for (const GradCond& c : conds) a.Add(c);
  return a;
}

// Writes a hand-made job file: the CONDINFO count followed by body.
std::string JobText(const std::string& condNum, const std::string& body) {
  // The count is passed as text so that a case can write "many" or a number too large for an int.
  return "[CONDINFO]\r\nCONDNUM=" + condNum + "\r\n" + body;
}

TEST_F(JobFile, RoundTripKeepsUnusualValuesExactly) {
  // Starts from the defaults because the reserved hatch fields are not stored: they match after
  // reading only if left at their default values.
  GradCond odd;
  odd.m_nType = 42;
  odd.m_nPen = -1;
  // Needs all 17 significant digits to come back as the same double; "%f" with its six decimals
  // would give -180.
  odd.m_dLongitude = -179.99999999999997;
  odd.m_dLatitude = 1e-300;
  // The comparison is by bits, so the sign of the negative zero has to be stored, and the smallest
  // subnormal must not turn into 0.
  odd.m_ptBase = Pt2d(-0.0, std::numeric_limits<double>::denorm_min());
  odd.m_ptEnd = Pt2d(std::numeric_limits<double>::max(), -1e300);
  odd.m_dLineWidth = 0.1 + 0.2;
  // Holds what INI text could mistake for syntax: outer blanks, quotes, "=", brackets and ";". The
  // empty line and the character outside the basic plane must come back as well.
  SetCondText(odd.m_strText, u"  lead\n\n\"quoted\" = [x] ;c\n\U0001F600 \u00e9\u4e2d  ");
  SetCondText(odd.m_strVectorFile, u" C:\\Marks\\logo \u00e9.zrd");
  odd.m_nAlignType = INT_MIN;
  SetCondText(odd.m_strFontName, u"  \u5b8b\u4f53");
  odd.m_dTextHeight = 123456789.123456789;
  odd.m_dTextWidth = -2.5e-5;
  odd.m_dTextSpace = 1.0 / 3.0;
  odd.m_dTextAngle = -720.0;
  odd.m_dTextRotAngle = 359.99999999999994;
  odd.m_bContour = 1;
  odd.m_hatch.m_bHatchEnable = 1;
  odd.m_hatch.m_nHatchPen = 255;
  odd.m_hatch.m_nHatchAttrib = INT_MAX;
  odd.m_hatch.m_dHatchLineDist = 1e-300;
  odd.m_hatch.m_dHatchEdgeDist = -0.05;
  odd.m_hatch.m_dHatchAngle = 45.000000000000007;

  // Exactly 255 units, the most a buffer keeps: a line of 254 and an empty last line. Joining them
  // again must give back the final line feed without cutting anything.
  GradCond full = TextCond(std::u16string(254, u'w') + u"\n");
  CGradCondArray job = JobOf({odd, GradCond(), full, TextCond(u"=")});

  ASSERT_TRUE(WriteJobFile(Path("odd.tavrel"), job));
  CGradCondArray back;
  ASSERT_TRUE(ReadJobFile(Path("odd.tavrel"), back));
  ASSERT_EQ(back.GetSize(), job.GetSize());
  for (int i = 0; i < job.GetSize(); ++i) {
    SCOPED_TRACE(i);
    ExpectSameCond(back.ElementAt(i), job.ElementAt(i));
  }
}

TEST_F(JobFile, KeysAreWrittenInTheirOrder) {
  ASSERT_TRUE(WriteJobFile(Path("keys.tavrel"), JobOf({TextCond(u"A\nB")})));
  CQIniFile ini(Path("keys.tavrel"));
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetSectionNames(), (std::vector<std::u16string>{u"CONDINFO", u"COND0"}));
  // The reserved hatch fields are not stored.
  EXPECT_EQ(ini.GetKeyNames(u"COND0"),
            (std::vector<std::u16string>{
                u"TYPE", u"PEN", u"LONGITUDE", u"LATITUDE", u"BASEX", u"BASEY", u"ENDX", u"ENDY",
                u"LINEWIDTH", u"TEXTLINENUM", u"TEXT1", u"TEXT2", u"VECTORFILE", u"ALIGNTYPE",
                u"FONTNAME", u"TEXTHEIGHT", u"TEXTWIDTH", u"TEXTSPACE", u"TEXTANGLE",
                u"TEXTROANG", u"ENCONTOUR", u"HATPEN", u"HATENABLE", u"HATATTRIB",
                u"HATLINEDIST", u"HATEDGEDIST", u"HATANGLE"}));
}

TEST_F(JobFile, EmptyJobWritesACountOfZeroAndReadsBackEmpty) {
  ASSERT_TRUE(WriteJobFile(Path("empty.tavrel"), CGradCondArray()));
  CQIniFile ini(Path("empty.tavrel"));
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetSectionNames(), std::vector<std::u16string>{u"CONDINFO"});
  EXPECT_EQ(ini.GetValue(u"CONDINFO", u"CONDNUM"), u"0");

  // Filled beforehand, so that a size of 0 shows the read replacing the old conditions rather than
  // adding none to them.
  CGradCondArray job = JobOf({GradCond(), GradCond()});
  ASSERT_TRUE(ReadJobFile(Path("empty.tavrel"), job));
  EXPECT_EQ(job.GetSize(), 0);
}

// lineNum can be one more than the number of entries in lines, because an empty last line is
// counted but gets no key.
struct StorageCase {
  const char* name;
  std::u16string text;
  int lineNum;
  std::vector<std::u16string> lines;  // TEXT1.. as written; a key past them is absent
};

class JobTextStorage : public JobFile, public testing::WithParamInterface<StorageCase> {};

TEST_P(JobTextStorage, WritesLinesAndReadsTheSameTextBack) {
  const StorageCase& k = GetParam();
  ASSERT_TRUE(WriteJobFile(Path("t.tavrel"), JobOf({TextCond(k.text)})));
  CQIniFile ini(Path("t.tavrel"));
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetValueI(u"COND0", u"TEXTLINENUM"), k.lineNum);
  std::vector<std::u16string> written;
  // Takes only keys with a digit right after TEXT, so TEXT1 counts while TEXTHEIGHT and
  // TEXTLINENUM do not. The size test comes first because key[4] is read next.
  for (const std::u16string& key : ini.GetKeyNames(u"COND0"))
    if (key.starts_with(u"TEXT") && key.size() > 4 && key[4] >= u'0' && key[4] <= u'9')
      written.push_back(ini.GetValue(u"COND0", key));
  EXPECT_EQ(written, k.lines);

  CGradCondArray back;
  ASSERT_TRUE(ReadJobFile(Path("t.tavrel"), back));
  ASSERT_EQ(back.GetSize(), 1);
  EXPECT_EQ(GetCondText(back.ElementAt(0).m_strText), k.text);
}

// "A\n" is two lines, "A" and an empty one: the count is 2 but only TEXT1 is written, and the
// reader takes the missing TEXT2 as empty, which restores the line feed. "\n\n" is three empty
// lines, of which the first two are written. An empty text counts as 0 lines, not 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobTextStorage,
    testing::Values(StorageCase{"Empty", u"", 0, {}}, StorageCase{"OneLine", u"A", 1, {u"A"}},
                    StorageCase{"TwoLines", u"A\nB", 2, {u"A", u"B"}},
                    StorageCase{"TrailingLf", u"A\n", 2, {u"A"}},
                    StorageCase{"OnlyLfs", u"\n\n", 3, {u"", u""}},
                    StorageCase{"LeadingLf", u"\nA", 2, {u"", u"A"}},
                    StorageCase{"Blanks", u" A \n\n B ", 3, {u" A ", u"", u" B "}}),
    [](const testing::TestParamInfo<StorageCase>& i) { return i.param.name; });

struct ReadCase {
  const char* name;
  std::string section;  // body of [COND0]
  std::u16string text;
};

class JobTextReading : public JobFile, public testing::WithParamInterface<ReadCase> {};

TEST_P(JobTextReading, GivesTheText) {
  const ReadCase& k = GetParam();
  // Goes around WriteJobFile, because these cases use forms it does not produce, such as a single
  // TEXT key or a count larger than the lines present.
  WriteBytes(Path("r.tavrel"), JobText("1", "[COND0]\r\n" + k.section));
  CGradCondArray job;
  ASSERT_TRUE(ReadJobFile(Path("r.tavrel"), job));
  ASSERT_EQ(job.GetSize(), 1);
  EXPECT_EQ(GetCondText(job.ElementAt(0).m_strText), k.text);
}

const std::string k300(300, 'q');

// A positive TEXTLINENUM selects TEXT1, TEXT2 and so on, and TEXT is ignored; a zero, negative or
// missing one falls back to TEXT. With a count of 3 and only TEXT2=B, the lines are "", "B" and
// "", joined as "\nB\n". In LongJoinedLinesAreCut, two lines of 100 and two line feeds use 202
// units, leaving 53 of the 255 for the third line.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobTextReading,
    testing::Values(
        ReadCase{"SingleKeyWithZero", "TEXTLINENUM=0\r\nTEXT=ABC\r\n", u"ABC"},
        ReadCase{"SingleKeyWithoutCount", "TEXT=ABC\r\n", u"ABC"},
        ReadCase{"SingleKeyWithNegative", "TEXTLINENUM=-3\r\nTEXT=ABC\r\n", u"ABC"},
        ReadCase{"LinesWinOverSingleKey", "TEXTLINENUM=1\r\nTEXT1=X\r\nTEXT=ABC\r\n", u"X"},
        ReadCase{"MissingLinesAreEmpty", "TEXTLINENUM=3\r\nTEXT2=B\r\n", u"\nB\n"},
        ReadCase{"LongSingleLineIsCut", "TEXTLINENUM=1\r\nTEXT1=" + k300 + "\r\n",
                 std::u16string(255, u'q')},
        ReadCase{"LongSingleKeyIsCut", "TEXT=" + k300 + "\r\n", std::u16string(255, u'q')},
        ReadCase{"LongJoinedLinesAreCut",
                 "TEXTLINENUM=3\r\nTEXT1=" + std::string(100, 'a') + "\r\nTEXT2=" +
                     std::string(100, 'b') + "\r\nTEXT3=" + std::string(100, 'c') + "\r\n",
                 std::u16string(100, u'a') + u"\n" + std::u16string(100, u'b') + u"\n" +
                     std::u16string(53, u'c')},
        // Two billion lines: joining stops once the text is past what a condition keeps.
        ReadCase{"HugeLineCount", "TEXTLINENUM=2000000000\r\nTEXT1=A\r\n",
                 u"A" + std::u16string(254, u'\n')}),
    [](const testing::TestParamInfo<ReadCase>& i) { return i.param.name; });

TEST_F(JobFile, LongVectorPathAndFontNameAreCutTo255) {
  WriteBytes(Path("long.tavrel"),
             JobText("1", "[COND0]\r\nVECTORFILE=" + k300 + "\r\nFONTNAME=" + k300 + "\r\n"));
  CGradCondArray job;
  // Overlong values are cut, not treated as an error, so the file still loads.
  ASSERT_TRUE(ReadJobFile(Path("long.tavrel"), job));
  EXPECT_EQ(GetCondText(job.ElementAt(0).m_strVectorFile), std::u16string(255, u'q'));
  EXPECT_EQ(GetCondText(job.ElementAt(0).m_strFontName), std::u16string(255, u'q'));
}

TEST_F(JobFile, MissingKeysReadAsMissingValuesNotDefaults) {
  // Two sections for a count of three: COND0 holds one key, COND2 is absent altogether.
  WriteBytes(Path("m.tavrel"), JobText("3", "[COND0]\r\nTYPE=1\r\n[COND1]\r\nPEN=3\r\n"));
  CGradCondArray job;
  ASSERT_TRUE(ReadJobFile(Path("m.tavrel"), job));
  ASSERT_EQ(job.GetSize(), 3);
  // Differs from a new GradCond: a missing ENDY reads as 0 rather than 5, and a missing FONTNAME
  // as empty rather than Arial.
  GradCond missing = MissingCond();
  GradCond first = missing, second = missing;
  first.m_nType = 1;
  second.m_nPen = 3;
  ExpectSameCond(job.ElementAt(0), first);
  ExpectSameCond(job.ElementAt(1), second);
  // CONDNUM decides the size, so a section that is absent altogether still yields a condition.
  ExpectSameCond(job.ElementAt(2), missing);
}

struct CountCase {
  const char* name;
  std::string condNum;
  int size;  // -1: the file is refused
};

class JobCondCount : public JobFile, public testing::WithParamInterface<CountCase> {};

TEST_P(JobCondCount, GivesThatManyConditionsOrRefusesTheFile) {
  const CountCase& k = GetParam();
  // Two condition sections; with CONDINFO the file holds three.
  WriteBytes(Path("n.tavrel"), JobText(k.condNum, "[COND0]\r\nPEN=1\r\n[COND1]\r\nPEN=2\r\n"));
  // Two conditions with text of their own: a refused file must leave both, and a count of zero
  // must remove both.
  CGradCondArray job = JobOf({TextCond(u"kept"), TextCond(u"also kept")});
  EXPECT_EQ(ReadJobFile(Path("n.tavrel"), job), k.size >= 0);
  if (k.size < 0) {
    ASSERT_EQ(job.GetSize(), 2);
    EXPECT_EQ(GetCondText(job.ElementAt(1).m_strText), u"also kept");
    return;
  }
  // The count wins over the sections present: a count of 1 drops COND1, and a count of 5 adds
  // conditions without sections.
  ASSERT_EQ(job.GetSize(), k.size);
  if (k.size > 1) {
    EXPECT_EQ(job.ElementAt(1).m_nPen, 2);
  }
}

// The count may exceed the sections in the file by kMaxUnbackedConds. CONDINFO is among the three
// here, so 3 + kMaxUnbackedConds is the last count accepted and one more is refused. Text that is
// no number and negative counts give an empty job, not a refusal. The twenty-digit count fits no
// 64-bit integer and must be refused rather than wrap round to a small number.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobCondCount,
    testing::Values(CountCase{"Zero", "0", 0}, CountCase{"Negative", "-5", 0},
                    CountCase{"NotANumber", "many", 0}, CountCase{"Fewer", "1", 1},
                    CountCase{"AsSections", "2", 2}, CountCase{"MoreThanSections", "5", 5},
                    CountCase{"AFewThousand", "1027", 1027},
                    CountCase{"UpToTheUnbackedBound", std::to_string(3 + kMaxUnbackedConds),
                              3 + kMaxUnbackedConds},
                    CountCase{"PastTheUnbackedBound", std::to_string(4 + kMaxUnbackedConds), -1},
                    CountCase{"TwoBillion", "2000000000", -1},
                    CountCase{"Saturated", "99999999999999999999", -1}),
    [](const testing::TestParamInfo<CountCase>& i) { return i.param.name; });

TEST_F(JobFile, MoreSectionsThanTheJobLimitAreRefused) {
  std::string body;
  // Runs up to and including kMaxJobConds, which makes one section more than the limit. As the
  // count is matched by sections, the bound on unbacked conditions is not what refuses this file;
  // the job limit is.
  for (int i = 0; i <= kMaxJobConds; ++i) body += "[C" + std::to_string(i) + "]\n";
  WriteBytes(Path("big.tavrel"), JobText(std::to_string(kMaxJobConds + 1), body));
  CGradCondArray job = JobOf({GradCond()});
  EXPECT_FALSE(ReadJobFile(Path("big.tavrel"), job));
  EXPECT_EQ(job.GetSize(), 1);
}

struct RefusalCase {
  const char* name;
  const char* bytes;  // nullptr: no file
  JobReadError why;
};

class JobRefusal : public JobFile, public testing::WithParamInterface<RefusalCase> {};

TEST_P(JobRefusal, SaysWhyAndLeavesTheJob) {
  const RefusalCase& k = GetParam();
  if (k.bytes) WriteBytes(Path("f.tavrel"), k.bytes);
  CGradCondArray job = JobOf({TextCond(u"kept")});
  // Starts at kNone, which no case expects, so a reason that was never set fails the test.
  JobReadError why = JobReadError::kNone;
  EXPECT_FALSE(ReadJobFile(Path("f.tavrel"), job, &why));
  EXPECT_EQ(why, k.why);
  // IsJobFile asks only whether the file is a job, not whether it can be loaded: it is true for
  // the two refusals caused by the size of the count, and false when the file is unreadable or has
  // no count.
  EXPECT_EQ(IsJobFile(Path("f.tavrel")), k.why == JobReadError::kTooManyConds || k.why == JobReadError::kOverLimit);
  ASSERT_EQ(job.GetSize(), 1);
  EXPECT_EQ(GetCondText(job.ElementAt(0).m_strText), u"kept");
}

// The order of the checks shows in the last two cases. A count of 100000 with two sections is
// within the job limit but far from backed, giving kTooManyConds. A count of 2000000000 breaks
// both rules and reports kOverLimit, so the limit has to be tested first.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobRefusal,
    testing::Values(RefusalCase{"NoFile", nullptr, JobReadError::kUnreadable},
                    // A drawing typed into the Load dialog: INI-readable text, but no job.
                    RefusalCase{"Drawing", "  0\nSECTION\n  2\nENTITIES\n  0\nEOF\n", JobReadError::kNotAJob},
                    RefusalCase{"InfoWithoutCount", "[CONDINFO]\nNAME=x\n[COND0]\nTYPE=1\n",
                                JobReadError::kNotAJob},
                    RefusalCase{"OtherSections", "[COND0]\nTYPE=1\n", JobReadError::kNotAJob},
                    RefusalCase{"Unbacked", "[CONDINFO]\nCONDNUM=100000\n[COND0]\nTYPE=1\n",
                                JobReadError::kTooManyConds},
                    RefusalCase{"OverTheLimit", "[CONDINFO]\nCONDNUM=2000000000\n", JobReadError::kOverLimit}),
    [](const testing::TestParamInfo<RefusalCase>& i) { return i.param.name; });

TEST_F(JobFile, CountKeyInAnyLetterCaseMakesAJobFile) {
  // There is no [COND0] section here: the count key alone makes it a job file.
  WriteBytes(Path("f.tavrel"), "[condinfo]\ncondNum=1\n");
  EXPECT_TRUE(IsJobFile(Path("f.tavrel")));
}

TEST_F(JobFile, UnreadableFileLeavesTheJob) {
  CGradCondArray job = JobOf({TextCond(u"kept")});
  EXPECT_FALSE(ReadJobFile(Path("absent.tavrel"), job));
  // Opening a folder must count as a failed read, not as an empty file. Leaving out the third
  // argument is allowed when the reason is not wanted.
  EXPECT_FALSE(ReadJobFile(m_dir.u16string(), job));  // a folder, not a file
  ASSERT_EQ(job.GetSize(), 1);
  EXPECT_EQ(GetCondText(job.ElementAt(0).m_strText), u"kept");
}

TEST_F(JobFile, SaveReplacesTheFileWhole) {
  // The old file has a key and a section the writer does not know, and one condition more than the
  // new job. None of them may remain, so the writer must not merge into what is there.
  WriteBytes(Path("old.tavrel"),
             JobText("2", "[COND0]\r\nTYPE=1\r\nCOLOR=red\r\n[COND1]\r\nTYPE=2\r\n"
                          "[EXTRA]\r\nOWNER=other program\r\n"));
  ASSERT_TRUE(WriteJobFile(Path("old.tavrel"), JobOf({GradCond()})));
  CQIniFile ini(Path("old.tavrel"));
  ASSERT_TRUE(ini.ReadFile());
  EXPECT_EQ(ini.GetSectionNames(), (std::vector<std::u16string>{u"CONDINFO", u"COND0"}));
  // A missing key reads as an empty string, so this shows that COLOR is gone.
  EXPECT_EQ(ini.GetValue(u"COND0", u"COLOR"), u"");
  EXPECT_EQ(ini.GetKeyNames(u"COND0").size(), 25u);  // an empty text writes no TEXT line
}

TEST_F(JobFile, FailedSaveLeavesThePreviousFileWhole) {
  std::u16string path = Path("job.tavrel");
  ASSERT_TRUE(WriteJobFile(path, JobOf({TextCond(u"first")})));
  std::string before = ReadBytes(path);

  host::FailWritesAfter(100);  // the disk fills up part way through the new file
  // The result is held until the write limit is lifted, because the limit would otherwise stay in
  // force for the checks and writes that follow.
  bool written = WriteJobFile(path, JobOf({TextCond(u"second"), TextCond(u"third")}));
  host::FailWritesAfter(-1);
  EXPECT_FALSE(written);
  // Equal bytes mean that the failed save did not touch the target: new content may take its place
  // only once it is complete.
  EXPECT_EQ(ReadBytes(path), before);
  CGradCondArray job;
  ASSERT_TRUE(ReadJobFile(path, job));
  EXPECT_EQ(GetCondText(job.ElementAt(0).m_strText), u"first");

  // Missing parent folders make the save fail; they are not created.
  EXPECT_FALSE(WriteJobFile(Path("no/such/folder/job.tavrel"), JobOf({GradCond()})));
}

}  // namespace
