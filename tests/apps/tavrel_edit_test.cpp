// A job edited in place from the command line: set, remove, move and copy by the numbers
// list shows, and the command-line conventions they rely on.

#include "apps/tavrel/args.h"
#include "tests/apps/tavrel_cli_fixture.h"

namespace {
// The columns left out, such as the font and height, take their defaults on import, and the line
// row has an empty text.
const char* kThree =
    "kind,longitude,text\n"
    "line,0,\n"
    "text,10,A\n"
    "text,20,B\n";
}  // namespace

// Applies six edits to one job file and tests after each what the command said and what list
// shows. Then it tries edits that have to be refused.
TEST_F(TavrelCli, EditCommandsChangeOnlyTheConditionsNamed) {
  WriteBytes(m_dir / "rows.csv", kThree);
  ASSERT_EQ(0, Tavrel({"import", "rows.csv", "-o", "job.tavrel"}).status);
  struct Step {
    std::vector<std::string> words;
    std::string said, list;
  };
  // The steps build on one another: the list expected after one step is the job the next starts
  // from, so they cannot be reordered. They also cover ranges such as 2-3, lists such as 2,3 and
  // column names in any case. Remove reports the numbers as they were before it, so 3 is not
  // renumbered when 2 goes.
  for (const Step& s : {
           Step{{"set", "job.tavrel", "2-3", "LATITUDE=5", "Height=3", "pen=2"}, "set 2  (10.00,5.00) Text: A\nset 3  (20.00,5.00) Text: B\n",
                "1  (0.00,0.00) Line:(0.00,0.00),(0.00,5.00)\n2  (10.00,5.00) Text: A\n3  (20.00,5.00) Text: B\n"},
           Step{{"set", "job.tavrel", "1", "at=1,2", "to=3,4", "width=0.5"}, "set 1  (1.00,2.00) Line:(0.00,0.00),(3.00,4.00)\n",
                "1  (1.00,2.00) Line:(0.00,0.00),(3.00,4.00)\n2  (10.00,5.00) Text: A\n3  (20.00,5.00) Text: B\n"},
           Step{{"copy", "job.tavrel", "1"}, "copied to 2  (1.00,2.00) Line:(0.00,0.00),(3.00,4.00)\n",
                "1  (1.00,2.00) Line:(0.00,0.00),(3.00,4.00)\n2  (1.00,2.00) Line:(0.00,0.00),(3.00,4.00)\n"
                "3  (10.00,5.00) Text: A\n4  (20.00,5.00) Text: B\n"},
           Step{{"move", "job.tavrel", "4", "1"}, "moved to 1  (20.00,5.00) Text: B\n",
                "1  (20.00,5.00) Text: B\n2  (1.00,2.00) Line:(0.00,0.00),(3.00,4.00)\n"
                "3  (1.00,2.00) Line:(0.00,0.00),(3.00,4.00)\n4  (10.00,5.00) Text: A\n"},
           Step{{"remove", "job.tavrel", "2,3"},
                "removed 2  (1.00,2.00) Line:(0.00,0.00),(3.00,4.00)\nremoved 3  (1.00,2.00) Line:(0.00,0.00),(3.00,4.00)\n"
                "the job holds 2 conditions\n",
                "1  (20.00,5.00) Text: B\n2  (10.00,5.00) Text: A\n"},
           Step{{"set", "job.tavrel", "1", "text=N\\nS", "font="}, "set 1  (20.00,5.00) Text: N\\nS\n",
                "1  (20.00,5.00) Text: N\\nS\n2  (10.00,5.00) Text: A\n"},
       }) {
    SCOPED_TRACE(s.words[0] + " " + s.words[2]);
    const CliResult r = Tavrel(s.words);
    EXPECT_EQ(0, r.status) << r.err;
    // The whole output is compared, so a line about a condition that was not named would fail.
    EXPECT_EQ(s.said, r.out);
    EXPECT_EQ(s.list, Tavrel({"list", "job.tavrel"}).out);
  }
  // Every field not named kept what it held: the height set above, the pen; and font= gave
  // the default font, the home's first when it has no Arial.
  const CliResult rows = Tavrel({"export", "job.tavrel", "--format", "JSON"});
  // Condition B got pen 2 and latitude 5 in the first step and has since moved from place 4 to
  // place 1. Finding both beside longitude 20 shows that its fields moved with it.
  EXPECT_NE(std::string::npos, rows.out.find("\"PEN\": 2, \"LONGITUDE\": 20, \"LATITUDE\": 5")) << rows.out;
  EXPECT_NE(std::string::npos, rows.out.find("\"FONTNAME\": \"Roman Simplex\", \"TEXTHEIGHT\": 3")) << rows.out;

  // A refused edit writes nothing.
  const std::string before = ReadBytes(m_dir / "job.tavrel");
  struct Bad {
    std::vector<std::string> words;
    const char* says;
  };
  // The job holds two conditions by now, so 3 is out of range both as a condition and as a place
  // to move to. The row with hieght puts a valid pen=1 first, to show that a good word is not
  // applied when a later one is refused.
  for (const Bad& b : {
           Bad{{"set", "job.tavrel", "3", "pen=1"}, "3 is not a condition of the job: conditions are numbered 1 to 2"},
           Bad{{"set", "job.tavrel", "1", "pen=1", "hieght=2"}, "no column hieght (did you mean height?)"},
           Bad{{"set", "job.tavrel", "1-2", "latitude=north"}, "latitude: a number expected, not \"north\""},
           Bad{{"set", "job.tavrel", "1", "at=5"}, "at takes two numbers"},
           // A code the device or the builder has no meaning for is refused as add refuses it.
           Bad{{"set", "job.tavrel", "1", "pen=256"}, "pen: an integer from 0 to 255 expected, not \"256\""},
           Bad{{"set", "job.tavrel", "2", "hatch_pen=-1"}, "hatch_pen: an integer from 0 to 255 expected"},
           Bad{{"set", "job.tavrel", "1", "kind=3"}, "kind: an integer from 0 to 2 expected"},
           Bad{{"set", "job.tavrel", "2", "align=7"}, "align: an integer from 0 to 2 expected"},
           Bad{{"remove", "job.tavrel", "0"}, "0 is not a condition of the job"},
           Bad{{"move", "job.tavrel", "1", "3"}, "3 is not a place in the job"},
           Bad{{"copy", "job.tavrel", "x"}, "x is not a condition of the job"},
           Bad{{"set", "nothere.tavrel", "1", "pen=1"}, "no such file"},
       }) {
    SCOPED_TRACE(b.says);
    const CliResult r = Tavrel(b.words);
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find(b.says)) << r.err;
    // A refused command prints nothing to standard output, so it never claims a change that was
    // not made.
    EXPECT_EQ("", r.out);
  }
  // One comparison after the loop is enough: a write by any of the refused commands would still
  // show in the bytes.
  EXPECT_EQ(before, ReadBytes(m_dir / "job.tavrel"));
}

// Calls the parser directly, without starting the program, with a small option table of its own.
TEST(TavrelArgs, OptionsFollowTheUsualConventions) {
  // --parts and --report name a value and so take one; --strict and --yes leave that field empty
  // and take none. The last field is the short form.
  const std::vector<cli::OptionDef> options = {{"--parts", "N", "", false, "-n"}, {"--report", "FILE|-", ""},
                                               {"--strict", "", ""}, {"--yes", "", "", false, "-y"}};
  struct Case {
    std::vector<std::string> argv;
    std::string why;  // empty: parsed
    std::vector<std::string> words;
    std::string parts, report;
  };
  // A bare - counts as a value, and -- makes the words after it plain words. A value that looks
  // like an option is refused after a space but accepted after an equals sign, as in
  // --report=--strict. Errors use the long name even when -n was typed.
  for (const Case& c : {
           Case{{"job", "-n3"}, "", {"job"}, "3", ""},
           Case{{"-n", "3", "job"}, "", {"job"}, "3", ""},
           Case{{"--", "-job", "--strict"}, "", {"-job", "--strict"}, "", ""},
           Case{{"job", "--report", "-"}, "", {"job"}, "", "-"},
           Case{{"job", "--report=--strict"}, "", {"job"}, "", "--strict"},
           Case{{"job", "--report", "--strict"}, "--report needs a value, not the option --strict", {}, "", ""},
           Case{{"job", "-n", "-y"}, "--parts needs a value, not the option -y", {}, "", ""},
           Case{{"job", "-y3"}, "-y takes no value", {}, "", ""},
       }) {
    SCOPED_TRACE(c.argv[1]);
    // The program's name takes place 0 as in a real argv, and parsing starts at 1. The pointers
    // refer to the strings in c.argv, which outlive the call.
    std::vector<char*> argv = {const_cast<char*>("tavrel")};
    for (const std::string& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
    cli::Args args;
    const std::string why = cli::ParseArgs(argv.data(), 1, static_cast<int>(argv.size()), options, args);
    EXPECT_EQ(0u, why.find(c.why)) << why;
    // After a refusal there are no words or values to compare, so the rest is for the cases that
    // parse.
    if (!c.why.empty()) continue;
    EXPECT_EQ(c.words, args.words);
    // An option that was not given reads as an empty string, which is what the empty fields in the
    // table expect.
    EXPECT_EQ(c.parts, args.Value("--parts"));
    EXPECT_EQ(c.report, args.Value("--report"));
  }
}
