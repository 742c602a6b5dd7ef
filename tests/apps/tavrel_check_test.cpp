// tavrel check, mark --strict and the JSON report, end to end.

#include "apps/tavrel/json_reader.h"
#include "tests/apps/tavrel_cli_fixture.h"

namespace {
// The line of text that starts with prefix; empty when there is none.
size_t Count(const std::string& text, const std::string& what) {
  // Each search resumes one character after the last hit, so overlapping matches count too; text
  // without a match gives 0.
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Scans the members in order, so the first of two equal names wins. The pointer reaches into
// object and lasts no longer than it; a missing name gives null.
const cli::JsonValue* Member(const cli::JsonValue& object, const std::string& name) {
  for (const auto& [key, value] : object.members)
    if (key == name) return &value;
  return nullptr;
}

// One fault of each kind a check finds, one condition each; the line that reaches 1e9 mm
// also fills the device's list, so the run ends there and never reaches the last one.
const char kFaulty[] =
    "[CONDINFO]\nCONDNUM=9\n"
    "[COND0]\nTYPE=0\nLATITUDE=100\nENDY=5\n"
    "[COND1]\nTYPE=1\nTEXT=12\nTEXTHEIGHT=-3\nTEXTWIDTH=2\nFONTNAME=Roman Simplex\nALIGNTYPE=1\n"
    "[COND2]\nTYPE=1\nTEXT=7\nTEXTHEIGHT=80\nTEXTWIDTH=40\nFONTNAME=Roman Simplex\nALIGNTYPE=1\n"
    "[COND3]\nTYPE=2\nVECTORFILE=missing.dxf\n"
    "[COND4]\nTYPE=1\nTEXT=9\nTEXTHEIGHT=4\nTEXTWIDTH=2\nFONTNAME=No Such Font\nALIGNTYPE=1\n"
    "[COND5]\nTYPE=7\n"
    "[COND6]\nTYPE=2\nVECTORFILE=part.dxf\n"
    "[COND7]\nTYPE=0\nENDX=1e9\nENDY=5\n"
    "[COND8]\nTYPE=0\nLONGITUDE=90\nENDY=5\n";

// A drawing of a line and an image, which no reader draws.
const char kPartDxf[] =
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n3\n21\n0\n0\nIMAGE\n8\n0\n0\nENDSEC\n0\nEOF\n";
}  // namespace

// Runs check and then mark on the same job in the same home and compares their summary lines as
// text, so a difference of one millisecond fails.
TEST_F(TavrelCli, CheckOfACleanJobForeseesMarksTimesToTheMillisecond) {
  for (const char* job : {"dxf_drawing.tavrel", "hatched_texts.tavrel"}) {
    SCOPED_TRACE(job);
    const CliResult check = Tavrel({"check", Example(job).string(), "-n", "3"});
    EXPECT_EQ(0, check.status) << check.out << check.err;
    EXPECT_NE(std::string::npos, check.out.find("\nproblems: none\n")) << check.out;
    const CliResult mark = Tavrel({"mark", Example(job).string(), "-n", "3", "-y"});
    ASSERT_EQ(0, mark.status) << mark.err;
    for (const char* line : {"time per part:", "total time:", "axis travel:"}) {
      // LineOf gives an empty string for a line that is missing. Without this test, two outputs
      // that both lack the line would compare as equal.
      EXPECT_NE("", LineOf(mark.out, line));
      EXPECT_EQ(LineOf(mark.out, line), LineOf(check.out, line));
    }
  }
  // Checking leaves the home as it was: the next mark is timed as the first.
  const CliResult again = Tavrel({"check", Example("dxf_drawing.tavrel").string(), "-n", "3"});
  // By now the home has seen two checks and two marks. The fixed figure shows that none of them
  // shifted the forecast for three parts.
  EXPECT_NE(std::string::npos, again.out.find("total time: 00:00:19.044"));
}

// Checks one job that holds many faults, to show that a fault in one condition does not stop check
// from reporting those after it. A fault that ends the run does stop it.
TEST_F(TavrelCli, CheckNamesEachFaultOnceByItsCondition) {
  // The job names its drawings without a folder and tavrel runs inside m_dir, so part.dxf has to
  // lie beside it. missing.dxf is left unwritten on purpose: condition 4 needs it absent.
  WriteBytes(m_dir / "faulty.tavrel", kFaulty);
  WriteBytes(m_dir / "part.dxf", kPartDxf);
  // The radius is given here because two of the expected messages quote it: the text 80 mm high
  // and the line to 1e9 both have to pass 30 mm.
  const CliResult r = Tavrel({"check", "faulty.tavrel", "--radius", "30"});
  EXPECT_EQ(1, r.status);
  struct Case {
    const char* cond;
    const char* says;
  };
  // The output counts conditions from 1 while the job's sections count from 0, so [COND0] is
  // condition 1/9 and [COND7] is condition 8/9.
  for (const Case& c : {Case{"condition 1/9 ", "latitude 100 is beyond a pole"},
                        Case{"condition 2/9 ", "text height -3 is not above 0"},
                        Case{"condition 3/9 ", "beyond the sphere's 30 mm radius"},
                        Case{"condition 4/9 ", "the vector file missing.dxf is not there"},
                        Case{"condition 5/9 ", "font \"No Such Font\" is not installed"},
                        Case{"condition 6/9 ", "TYPE 7 is no kind of element"},
                        Case{"condition 7/9 ", "import part.dxf: 1 LINE read, 1 IMAGE skipped"},
                        Case{"condition 8/9 ", "beyond the sphere's 30 mm radius"}}) {
    SCOPED_TRACE(c.says);
    const std::string line = LineOf(r.out, c.cond);
    EXPECT_NE(std::string::npos, line.find(c.says)) << r.out;
    // LineOf stops at the first match, so it cannot see a repeat. Counting the prefix over the
    // whole output catches a condition that is reported twice.
    EXPECT_EQ(1u, Count(r.out, c.cond)) << r.out;
  }
  // [COND8] is a plain 5 mm line, but the run has already ended at condition 8, so nothing may be
  // said of it.
  EXPECT_EQ("", LineOf(r.out, "condition 9/9 "));
  // No -n is given, so the job is one part. It ended before that part was complete, hence 0 of 1.
  EXPECT_NE(std::string::npos, r.out.find("job: the run would end early: ended after 0 of 1 part: Write list failed"))
      << r.out;
}

// Runs one job three ways: a plain mark accepts it, while check and a strict mark refuse it and
// have to describe the problems in the same words.
TEST_F(TavrelCli, StrictMarkFailsOnWhatCheckFindsAndNamesIt) {
  // A kind that builds nothing, an import that leaves something out, a font that is not
  // installed and a line beyond the sphere: check's problems, each one --strict refuses.
  WriteBytes(m_dir / "skips.tavrel",
             "[CONDINFO]\nCONDNUM=5\n[COND0]\nTYPE=0\nENDY=5\n[COND1]\nTYPE=5\n[COND2]\nTYPE=2\nVECTORFILE=part.dxf\n"
             "[COND3]\nTYPE=1\nTEXT=A\nTEXTHEIGHT=4\nTEXTWIDTH=2\nFONTNAME=Nowhere Sans\nALIGNTYPE=1\n"
             "[COND4]\nTYPE=0\nENDY=40\n");
  WriteBytes(m_dir / "part.dxf", kPartDxf);
  // The plain mark has to succeed on this job. Otherwise the status 1 of the strict run further
  // down would not show that --strict made the difference.
  const CliResult plain = Tavrel({"mark", "skips.tavrel"});
  EXPECT_EQ(0, plain.status) << plain.err;
  const CliResult check = Tavrel({"check", "skips.tavrel"});
  EXPECT_EQ(1, check.status);
  const CliResult strict = Tavrel({"mark", "skips.tavrel", "--strict"});
  EXPECT_EQ(1, strict.status);
  // Equal lines alone prove little, since two missing lines are equal as well. The tests after the
  // loop pin down which condition has no line and what the other four say.
  for (const char* cond : {"condition 1/5 ", "condition 2/5 ", "condition 3/5 ", "condition 4/5 ", "condition 5/5 "}) {
    SCOPED_TRACE(cond);
    EXPECT_EQ(LineOf(check.out, cond), LineOf(strict.out, cond));
  }
  // [COND0] is a 5 mm line within the sphere, the one condition without a problem, so neither
  // command mentions it.
  EXPECT_EQ("", LineOf(strict.out, "condition 1/5 "));
  EXPECT_NE(std::string::npos, LineOf(strict.out, "condition 2/5 ").find("it builds nothing")) << strict.out;
  EXPECT_NE(std::string::npos, LineOf(strict.out, "condition 3/5 ").find("import part.dxf: 1 LINE read")) << strict.out;
  // The message names the font the run falls back to, which here is also the first in the list of
  // fonts there are.
  EXPECT_NE(std::string::npos, LineOf(strict.out, "condition 4/5 ").find("\"Nowhere Sans\" is not installed; the run writes it in \"Roman Simplex\" (the fonts there are: Roman Simplex, ")) << strict.out;
  EXPECT_NE(std::string::npos, LineOf(strict.out, "condition 5/5 ").find("radius")) << strict.out;
  // Conditions 2 to 5 have one problem each, which makes the 4 counted here.
  EXPECT_NE(std::string::npos, strict.err.find("--strict: 4 problems")) << strict.err;
  // A device error names the condition it ended the run at.
  const CliResult fault = Tavrel({"mark", Example("dial.tavrel").string(), "--fault", "MarkEntArray:3:131"});
  EXPECT_EQ(1, fault.status);
  // The 131 given to --fault comes back as the device code, which ties the message to the injected
  // error and not to some other failure.
  EXPECT_NE(std::string::npos, fault.err.find("(device code 131) at condition 3: ")) << fault.err;
}

// Marks twelve parts, reads the JSON report back and holds it against the text summary of the same
// run.
TEST_F(TavrelCli, TheReportHoldsWhatTheSummarySays) {
  // With --report - the JSON goes to standard output, so r.out has to parse as one document. The
  // text summary is then looked for in r.err.
  const CliResult r = Tavrel({"mark", Example("dxf_drawing.tavrel").string(), "-n", "12", "--report", "-"});
  ASSERT_EQ(0, r.status) << r.err;
  cli::JsonValue doc;
  // ReadJson returns the reason it failed, and an empty string when it succeeded. This is an
  // ASSERT because all that follows reads doc.
  ASSERT_EQ("", cli::ReadJson(r.out, doc));
  ASSERT_EQ(cli::JsonValue::Kind::Object, doc.kind);
  // The lookups below dereference what Member returns, so they rely on these keys being there.
  for (const char* key : {"version", "command", "job", "home", "document", "origin", "parts", "conditions",
                          "messages", "questions", "problems", "totals", "status", "error"})
    EXPECT_NE(nullptr, Member(doc, key)) << key;
  // JsonValue keeps numbers as text too, so numbers and strings are both compared as strings.
  EXPECT_EQ("1", Member(doc, "version")->text);
  EXPECT_EQ("mark", Member(doc, "command")->text);
  const cli::JsonValue& ms = *Member(*Member(doc, "parts"), "ms");
  // ms holds one time for each part marked, so -n 12 gives 12 items.
  EXPECT_EQ(12u, ms.items.size());
  const cli::JsonValue& conds = *Member(doc, "conditions");
  // An ASSERT, because items[4] is read further down and needs five conditions.
  ASSERT_EQ(5u, conds.items.size());
  for (const cli::JsonValue& c : conds.items) {
    EXPECT_EQ("marked", Member(c, "result")->text);
    EXPECT_EQ("12", Member(c, "marked")->text);
  }
  EXPECT_EQ("45", Member(conds.items[4], "longitude")->text);
  // Above ten parts the text gives min/avg/max; the report's totals are the same numbers.
  const cli::JsonValue& totals = *Member(doc, "totals");
  EXPECT_EQ("5667", Member(*Member(totals, "part_ms"), "min")->text);
  EXPECT_EQ("6286", Member(*Member(totals, "part_ms"), "max")->text);
  // The same milliseconds written as a clock: 5667 in the report is 00:00:05.667 here.
  EXPECT_NE(std::string::npos, r.err.find("time per part: min 00:00:05.667, avg 00:00:06.234, max 00:00:06.286"))
      << r.err;
  // The figure fits one part at the minimum and eleven at the maximum: (5667 + 11 * 6286) / 12 =
  // 74813 / 12, about 6234.4.
  EXPECT_EQ("6234", Member(*Member(totals, "part_ms"), "avg")->text);
  // check writes the same schema.
  const CliResult check = Tavrel({"check", Example("dxf_drawing.tavrel").string(), "--report", "check.json"});
  cli::JsonValue checked;
  // The relative name check.json lands in m_dir because tavrel runs there. An empty result also
  // shows that the file was written and is whole.
  ASSERT_EQ("", cli::ReadJson(ReadBytes(m_dir / "check.json"), checked));
  EXPECT_EQ("check", Member(checked, "command")->text);
  EXPECT_EQ("0", Member(checked, "status")->text);
}

// Sets up homing on both axes and an origin for one document, then shows that check foresees the
// questions and the origin that mark will meet.
TEST_F(TavrelCli, CheckForeseesHomingAndTheOriginOfTheDocument) {
  // Both setup commands write to the home that the later runs share, so they come first. They are
  // ASSERTs because without them there would be no question and no stored origin to find.
  ASSERT_EQ(0, Tavrel({"device", "set", "nHomeMode[0]=1", "nHomeMode[1]=1"}).status);
  ASSERT_EQ(0, Tavrel({"origin", "set", "5", "10", "--document", "cup"}).status);
  const std::string job = Example("dxf_drawing.tavrel").string();
  const CliResult check = Tavrel({"check", job, "--document", "cup", "--report", "check.json"});
  EXPECT_EQ(0, check.status) << check.out;
  // Both axes are set to home, and the question is expected twice. check goes on without an answer
  // and still ends with status 0.
  EXPECT_EQ(2u, Count(check.out, "question: Axis Must Be Homed,Would You Like to Continue? (mark needs --yes)"))
      << check.out;
  EXPECT_NE(std::string::npos, check.out.find("origin: 5.000,10.000 from [cup] of home.par")) << check.out;
  cli::JsonValue report;
  ASSERT_EQ("", cli::ReadJson(ReadBytes(m_dir / "check.json"), report));
  EXPECT_EQ(2u, Member(report, "questions")->items.size());
  // The report gives the longitude as the number 5, where the text output pads it to 5.000.
  EXPECT_EQ("5", Member(*Member(report, "origin"), "longitude")->text);
  // This mark stops at the question. The one after it answers yes, and its total time has to equal
  // what check gave before either of them.
  EXPECT_EQ(1, Tavrel({"mark", job, "--document", "cup"}).status) << "without --yes the question is answered no";
  const CliResult mark = Tavrel({"mark", job, "--document", "cup", "-y"});
  EXPECT_EQ(LineOf(mark.out, "total time:"), LineOf(check.out, "total time:"));
}

// A missing glyph is a problem to check and to a strict mark, while a plain mark of the same job
// still ends with status 0.
TEST_F(TavrelCli, CheckAndStrictNameAMissingGlyphByItsCondition) {
  // The job opens with a UTF-8 byte order mark, and TEXT holds one character beyond ASCII, the one
  // without a glyph.
  WriteBytes(m_dir / "glyph.tavrel",
             "\xEF\xBB\xBF[CONDINFO]\nCONDNUM=2\n[COND0]\nTYPE=0\nENDY=3\n[COND1]\nTYPE=1\nTEXT=5\xE2\x82\xAC\nTEXTHEIGHT=4\n"
             "TEXTWIDTH=2\nFONTNAME=Roman Simplex\nALIGNTYPE=1\n");
  const CliResult check = Tavrel({"check", "glyph.tavrel"});
  EXPECT_EQ(1, check.status);
  EXPECT_NE(std::string::npos, LineOf(check.out, "condition 2/2 ").find("has no glyph for")) << check.out;
  EXPECT_EQ(0, Tavrel({"mark", "glyph.tavrel"}).status);
  const CliResult strict = Tavrel({"mark", "glyph.tavrel", "--strict"});
  EXPECT_EQ(1, strict.status);
  EXPECT_NE(std::string::npos, LineOf(strict.out, "condition 2/2 ").find("has no glyph for")) << strict.out;
}

// check marks a few parts and counts the rest as copies of the last; what it foresees for
// many parts is what marking them all gives, to the millisecond, in every counting setup.
TEST_F(TavrelCli, CheckForeseesManyPartsAsMarkingThemAllDoes) {
  // The elements lie at different longitudes and latitudes, so the axes travel between them.
  // [COND2] is of a kind that builds nothing, which brings a skipped condition into the counts.
  WriteBytes(m_dir / "mixed.tavrel",
             "[CONDINFO]\nCONDNUM=4\n[COND0]\nTYPE=0\nLONGITUDE=10\nENDY=3\nFONTNAME=Roman Simplex\n"
             "[COND1]\nTYPE=1\nLONGITUDE=200\nLATITUDE=-30\nTEXT=12\nTEXTHEIGHT=3\nTEXTWIDTH=2\nFONTNAME=Roman Simplex\nALIGNTYPE=1\n"
             "[COND2]\nTYPE=5\n[COND3]\nTYPE=0\nLONGITUDE=95.5\nLATITUDE=20\nENDY=2\nFONTNAME=Roman Simplex\n");
  // Each row is a list of NAME=VALUE words for device set; the empty first row runs with the
  // home's defaults.
  const std::vector<std::vector<std::string>> setups = {
      {},
      {"nHomeMode[0]=1", "nHomeMode[1]=1"},
      {"nListDelay=40"},
      {"bJumpAfterCond=1"},
      {"nEndPulseBit=3", "nEndPulseMs=50"},
      {"bNoReturnToStart[0]=1"},
      {"bOnePartPerStart=1"},
      {"bOnePartPerStart=1", "bAutoResetCount=1", "nHomeMode[0]=1"},
      {"bOnePartPerStart=1", "bNoReturnToStart[0]=1", "nHomeMode[0]=1", "nHomeMode[1]=1"},
      // Without homing each part takes its origin where the last one ended: all are marked.
      {"bOnePartPerStart=1", "bNoReturnToStart[0]=1"},
  };
  for (const std::vector<std::string>& setup : setups) {
    std::string name;
    for (const std::string& s : setup) name += s + " ";
    SCOPED_TRACE(name);
    // Deleting the home drops the settings and state of the row before, so a row is tested with
    // its own settings alone.
    fs::remove_all(Home());
    if (!setup.empty()) {
      std::vector<std::string> words = {"device", "set"};
      words.insert(words.end(), setup.begin(), setup.end());
      // A refused setting would leave the defaults in place and the row would test nothing new, so
      // the loop must not go on after one.
      ASSERT_EQ(0, Tavrel(words).status);
    }
    const CliResult check = Tavrel({"check", "mixed.tavrel", "-n", "9"});
    // The rows with homing make mark ask a question, and --yes answers it. Only mark's status is
    // asserted: check may well end with 1 here, as the kind that builds nothing is a problem to
    // it.
    const CliResult mark = Tavrel({"mark", "mixed.tavrel", "-n", "9", "--yes"});
    ASSERT_EQ(0, mark.status) << mark.err;
    for (const char* line : {"parts marked:", "conditions:", "axis travel:", "time per part:", "total time:"})
      EXPECT_EQ(LineOf(mark.out, line), LineOf(check.out, line)) << line;
    // Guards the comparison above, which would also hold if both outputs lacked the line.
    EXPECT_NE("", LineOf(check.out, "total time:"));
  }
}
