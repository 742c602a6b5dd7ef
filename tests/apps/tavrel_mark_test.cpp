// tavrel mark end to end: the examples, parts, faults, questions, the origin of a
// document, skipped conditions, the trace and the picture, and a home that cannot be used.

#include <unistd.h>

#include <atomic>
#include <thread>

#include "model/settings_file.h"
#include "seam/host.h"
#include "toolkit/utf8.h"
#include "tests/apps/tavrel_cli_fixture.h"

namespace {
// A job of one line at longitude 15, latitude 5.
const char kOneLine[] = "[CONDINFO]\nCONDNUM=1\n[COND0]\nTYPE=0\nLONGITUDE=15\nLATITUDE=5\nENDY=5\n";
}  // namespace

// The trace of device calls is the evidence here, not the report alone. For the 84 conditions of
// dial.tavrel it must hold 84 MarkEntArray calls and 2 * 84 + 2 = 170 axis moves.
TEST_F(TavrelCli, EachExampleMarksEveryConditionOnce) {
  struct Case {
    const char* job;
    size_t conds;
  };
  for (const Case& c : {Case{"globe.tavrel", 562}, Case{"dial.tavrel", 84}, Case{"hatched_texts.tavrel", 4},
                        Case{"dxf_drawing.tavrel", 5}}) {
    SCOPED_TRACE(c.job);
    const CliResult r = Tavrel({"mark", Example(c.job).string(), "--trace", "trace.jsonl"});
    EXPECT_EQ(0, r.status) << r.err;
    const std::string trace = ReadBytes(m_dir / "trace.jsonl");
    // Both axes to each condition, then both back to where the run started.
    EXPECT_EQ(2 * c.conds + 2, Calls(trace, "AxisMoveToGoal").size());
    EXPECT_EQ(c.conds, Calls(trace, "MarkEntArray").size());
    EXPECT_NE(std::string::npos, r.out.find("conditions: " + std::to_string(c.conds) + " marked, 0 skipped"));
    EXPECT_NE(std::string::npos, r.out.find("\nmessages: none\n"));
  }
}

// Three parts of five conditions make 15 marks, and the progress lines start again at 1/5 for each
// part.
TEST_F(TavrelCli, PartsRepeatTheJobAndEachIsTimed) {
  const CliResult r = Tavrel({"mark", Example("dxf_drawing.tavrel").string(), "--parts", "3", "--trace", "t.jsonl"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(15u, Calls(ReadBytes(m_dir / "t.jsonl"), "MarkEntArray").size());
  EXPECT_NE(std::string::npos, r.out.find("parts marked: 3 of 3"));
  // Without an origin set, the position after "at" is the condition's own longitude and latitude.
  EXPECT_NE(std::string::npos, r.out.find("part 3  5/5  (45.00,-40.00) File: compass.dxf  at 45.000,-40.000"));
  const size_t at = r.out.find("time per part: ");
  ASSERT_NE(std::string::npos, at);
  const std::string times = r.out.substr(at, r.out.find('\n', at) - at);
  // The times differ from run to run, so only their number is tested: each is printed with one
  // decimal point, and three parts give three points.
  EXPECT_EQ(3, std::count(times.begin(), times.end(), '.')) << times;
}

// The dialog marks the job the command read, whatever job home.par named last (here one of
// three conditions, and a file that is no job); home.par names the job marked afterwards.
TEST_F(TavrelCli, TheJobNamedIsMarkedWhateverHomeParNamedLast) {
  WriteBytes(m_dir / "one.tavrel", kOneLine);
  WriteBytes(m_dir / "not_a_job.tavrel", "[OTHER]\nA=1\n");
  ASSERT_EQ(0, Tavrel({"mark", Example("hatched_texts.tavrel").string(), "-q"}).status);
  const std::u16string settings = SettingsFilePath(tk::FromUtf8((Home() / "plug").string() + "/"));
  for (const char* last : {"hatched_texts.tavrel", "not_a_job.tavrel"}) {
    SCOPED_TRACE(last);
    if (std::string(last) != "hatched_texts.tavrel") WritePlugSettings(settings, tk::FromUtf8((m_dir / last).string()), 0);
    const CliResult r = Tavrel({"mark", "one.tavrel", "--trace", "t.jsonl"});
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(1u, Calls(ReadBytes(m_dir / "t.jsonl"), "MarkEntArray").size());
    EXPECT_EQ(tk::FromUtf8((m_dir / "one.tavrel").string()), ReadPlugSettings(settings, u"").m_strJobFile);
  }
}

// Both settings change how the dialog counts parts, and the command must still deliver the number
// asked for.
TEST_F(TavrelCli, CountingModesMarkThePartsAskedFor) {
  WriteBytes(m_dir / "one.tavrel", kOneLine);
  struct Case {
    const char* setting;  // of the device configuration
    const char* parts;
    size_t marks;
  };
  // One part a press of Mark; and a count that returns to 0 once the total is reached.
  for (const Case& c : {Case{"bOnePartPerStart=1", "3", 3}, Case{"bAutoResetCount=1", "2", 2}}) {
    SCOPED_TRACE(c.setting);
    // The home is kept from one case to the next, so both settings are switched off first. The
    // case's own setting comes last and wins over the earlier word for the same member.
    ASSERT_EQ(0, Tavrel({"device", "set", "bOnePartPerStart=0", "bAutoResetCount=0", c.setting}).status);
    const CliResult r = Tavrel({"mark", "one.tavrel", "--parts", c.parts, "--trace", "t.jsonl"});
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(c.marks, Calls(ReadBytes(m_dir / "t.jsonl"), "MarkEntArray").size());
    EXPECT_NE(std::string::npos, r.out.find(std::string("parts marked: ") + c.parts + " of " + c.parts)) << r.out;
  }
}

// A fault is given as OP:N:CODE and makes the Nth call of that operation fail. The job has one
// condition, so call 2 of MarkEntArray belongs to part 2: part 1 is done, part 2 fails, and part 3
// is never started.
TEST_F(TavrelCli, ADeviceFaultShowsItsMessageAndEndsTheCommand) {
  WriteBytes(m_dir / "one.tavrel", kOneLine);
  struct Case {
    const char* parts;
    const char* fault;
    const char* says;
    size_t marks;  // MarkEntArray calls, the failed one included
  };
  // A fault in a later part ends the command there: Mark is not pressed again.
  for (const Case& c : {Case{"1", "MarkEntArray:1:131", "ended after 0 of 1 part: Door is opened", 1},
                        Case{"3", "MarkEntArray:2:131", "ended after 1 of 3 parts: Door is opened", 2}}) {
    SCOPED_TRACE(c.fault);
    const CliResult r = Tavrel({"mark", "one.tavrel", "--parts", c.parts, "--fault", c.fault, "--trace", "t.jsonl"});
    // A fault while marking gives 1, so a caller can tell it from a bad command line, which gives
    // 2.
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.out.find("\nmessage: Door is opened,please close it!\n"));
    EXPECT_NE(std::string::npos, r.err.find(c.says)) << r.err;
    // Two calls for three parts prove that the third was not tried.
    EXPECT_EQ(c.marks, Calls(ReadBytes(m_dir / "t.jsonl"), "MarkEntArray").size());
  }
}

TEST_F(TavrelCli, AMarkingOutputLeftOnFailsTheCommand) {
  WriteBytes(m_dir / "one.tavrel", kOneLine);
  ASSERT_EQ(0, Tavrel({"device", "set", "nMarkingOutBit=1"}).status);
  // WritePort 1 switches the output on, 2 off, 3 is the second try.
  const CliResult once = Tavrel({"mark", "one.tavrel", "--fault", "WritePort:2:131"});
  EXPECT_EQ(0, once.status) << once.err;
  const CliResult twice = Tavrel({"mark", "one.tavrel", "--fault", "WritePort:2:131", "--fault", "WritePort:3:131"});
  EXPECT_EQ(1, twice.status);
  EXPECT_NE(std::string::npos, twice.out.find("parts marked: 1 of 1")) << twice.out;
  EXPECT_NE(std::string::npos,
            twice.err.find("mark: The marking output could not be switched off (output 1): Door is opened,please close it!"))
      << twice.err;
}

TEST_F(TavrelCli, BadOptionsAreRefusedBeforeAnythingRuns) {
  WriteBytes(m_dir / "one.tavrel", kOneLine);
  WriteBytes(m_dir / "empty.tavrel", "[CONDINFO]\nCONDNUM=0\n");
  WriteBytes(m_dir / "many.tavrel", "[CONDINFO]\nCONDNUM=2000000000\n");
  const fs::path file = m_dir / "plain_file";
  WriteBytes(file, "x");
  struct Case {
    std::vector<std::string> words;
    const char* says;
  };
  for (const Case& c : {
           Case{{"mark", "one.tavrel", "--fault", "NoSuchCall:1:2"}, "no device operation NoSuchCall"},
           Case{{"mark", "one.tavrel", "--fault", "MarkEntArray:0:2"}, "--fault takes OP:N:CODE"},
           Case{{"mark", "one.tavrel", "--parts", "0"}, "--parts takes a count"},
           Case{{"mark", "missing.tavrel"}, "cannot read the job file missing.tavrel: no such file"},
           Case{{"mark", "."}, "cannot read the job file .: it is a folder"},
           Case{{"mark", file.string()}, "is not a job file: it has no CONDNUM in a [CONDINFO] section"},
           Case{{"mark", "many.tavrel"}, "many.tavrel: its CONDNUM asks for more than the 200000 conditions a job may hold"},
           Case{{"mark", "one.tavrel", "-Q"}, "unknown option -Q"},
           Case{{"mark", "one.tavrel", "--prts", "2"}, "unknown option --prts (did you mean --parts?)"},
           Case{{"mark", "empty.tavrel"}, "the job empty.tavrel has no conditions"},
           Case{{"mark", "one.tavrel", "--picture", "p.svg", "--view", "0,100"}, "LAT from -90 to 90"},
           Case{{"mark", "one.tavrel", "--home", (file / "home").string()}, "cannot use the home folder"},
           Case{{"mark", "one.tavrel", "--radius", "3"}, "--radius goes with --picture or --strict"},
       }) {
    SCOPED_TRACE(c.says);
    const CliResult r = Tavrel(c.words);
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find(c.says)) << r.err;
    EXPECT_EQ("", r.out);
  }
  EXPECT_FALSE(fs::exists(Home() / "plug" / "markcfg0"));
}

// The same command runs twice, first without and then with --yes, so the answer to the homing
// question alone decides whether anything is marked.
TEST_F(TavrelCli, HomingIsAskedAndTheDocumentsOriginIsUsed) {
  // Homing is switched on for both axes because the origin is ignored when neither axis homes.
  ASSERT_EQ(0, Tavrel({"device", "set", "nHomeMode[0]=1", "nHomeMode[1]=1"}).status);
  ASSERT_EQ(0, Tavrel({"origin", "set", "10", "-2.5", "--document", "part.zrd"}).status);
  WriteBytes(m_dir / "one.tavrel", kOneLine);

  // Without --yes the question is answered no. That ends the command with 1, and the output tells
  // the user how to agree.
  const CliResult refused = Tavrel({"mark", "one.tavrel", "--document", "part.zrd", "--trace", "no.jsonl"});
  EXPECT_EQ(1, refused.status);
  EXPECT_NE(std::string::npos, refused.out.find("Axis Must Be Homed")) << refused.out;
  EXPECT_NE(std::string::npos, refused.out.find("give --yes to answer yes"));
  EXPECT_NE(std::string::npos, refused.err.find("answered no to \"Axis Must Be Homed")) << refused.err;
  EXPECT_NE(std::string::npos, refused.out.find("\nmessages: none\n")) << "a question is not a message";
  EXPECT_TRUE(Calls(ReadBytes(m_dir / "no.jsonl"), "MarkEntArray").empty());

  const CliResult r = Tavrel({"mark", "one.tavrel", "--document", "part.zrd", "--yes", "--trace", "yes.jsonl"});
  EXPECT_EQ(0, r.status) << r.err;
  // 15 + 10 and 5 - 2.5 degrees at 10 pulses a degree.
  const auto moves = Calls(ReadBytes(m_dir / "yes.jsonl"), "AxisMoveToGoal");
  // The two moves are read by index below, so the test must stop here if they are missing.
  ASSERT_GE(moves.size(), 2u);
  // The arguments begin with the axis and its goal in pulses: 25 degrees * 10 is 250 on axis 0,
  // and 2.5 degrees * 10 is 25 on axis 1.
  EXPECT_NE(std::string::npos, moves[0].find("\"args\":[0,250,")) << moves[0];
  EXPECT_NE(std::string::npos, moves[1].find("\"args\":[1,25,")) << moves[1];
  EXPECT_NE(std::string::npos, r.out.find("at 25.000,2.500"));
}

// An unknown kind and a missing drawing are passed over without failing the command. Each of the
// two parts marks two conditions and skips two, so the totals are 4 and 4.
TEST_F(TavrelCli, ConditionsThatBuildNothingAreSkippedAndCounted) {
  WriteBytes(m_dir / "mixed.tavrel",
        "[CONDINFO]\nCONDNUM=4\n"
        "[COND0]\nTYPE=7\n"
        "[COND1]\nTYPE=2\nVECTORFILE=missing.dxf\n"
        "[COND2]\nTYPE=2\nVECTORFILE=" + Example("compass.dxf").string() + "\nLONGITUDE=30\n"
        "[COND3]\nTYPE=0\nLONGITUDE=60\nENDY=5\n");
  const CliResult r = Tavrel({"mark", "mixed.tavrel", "--parts", "2"});
  EXPECT_EQ(0, r.status) << r.err;
  // The place counts skipped conditions too: the first one marked is 3/4, which lets the user find
  // it in the job.
  EXPECT_NE(std::string::npos, r.out.find("part 1  3/4  (30.00,0.00) File: "));
  EXPECT_NE(std::string::npos, r.out.find("part 2  4/4  (60.00,0.00) Line:"));
  EXPECT_NE(std::string::npos, r.out.find("conditions: 4 marked, 4 skipped"));
  // A skipped drawing is not passed over silently: the message names the file that could not be
  // opened.
  EXPECT_NE(std::string::npos, r.out.find("\nmessage: Can not open the vector file missing.dxf!\n"));
}

// A condition that builds entities of no point to mark is skipped, not "marked": a text of
// no height, a hatch too fine to be made (said as the host leaves it out) without its
// contour; --strict and the report name them.
TEST_F(TavrelCli, ConditionsThatMarkNoPointAreSkippedAndNamed) {
  WriteBytes(m_dir / "empty.tavrel",
             "[CONDINFO]\nCONDNUM=3\n"
             "[COND0]\nTYPE=1\nTEXT=12\nTEXTHEIGHT=inf\n"
             "[COND1]\nTYPE=0\nLINEWIDTH=2\nENDY=5\nHATENABLE=1\nHATLINEDIST=1e-9\nENCONTOUR=0\n"
             "[COND2]\nTYPE=0\nLONGITUDE=60\nENDY=5\n");
  const CliResult r = Tavrel({"mark", "empty.tavrel", "--strict", "--report", "r.json"});
  EXPECT_EQ(1, r.status) << r.err;
  EXPECT_NE(std::string::npos, r.out.find("conditions: 1 marked, 2 skipped")) << r.out;
  // --strict names what check names: a text of no height by its height.
  EXPECT_NE(std::string::npos, r.out.find("condition 1/3 ((0.00,0.00) Text: 12): TEXTHEIGHT is not a number")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("condition 2/3 ((0.00,0.00) Line:(0.00,0.00),(0.00,5.00)): the run skips it"))
      << r.out;
  EXPECT_NE(std::string::npos, r.out.find("condition 2/3 ((0.00,0.00) Line:(0.00,0.00),(0.00,5.00)): import hatch: "
                                          "hatch line distance 1e-09 needs more than 1000000 lines or rings: the "
                                          "hatch is left out"))
      << r.out;
  const std::string report = ReadBytes(m_dir / "r.json");
  size_t skipped = 0;
  for (size_t at = report.find("\"result\":\"skipped\""); at != std::string::npos;
       at = report.find("\"result\":\"skipped\"", at + 1))
    ++skipped;
  EXPECT_EQ(2u, skipped) << report;
}

// The same drawing is used by two conditions in two parts, four times in all, yet what its import
// left out is reported once.
TEST_F(TavrelCli, WhatAnImportLeftOutIsToldOncePerFile) {
  // The LINE can be imported and the IMAGE cannot, so the drawing gives one of each count.
  WriteBytes(m_dir / "part.dxf",
             "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n5\n21\n5\n0\nIMAGE\n10\n0\n20\n0\n"
             "0\nENDSEC\n0\nEOF\n");
  WriteBytes(m_dir / "twice.tavrel",
             "[CONDINFO]\nCONDNUM=2\n[COND0]\nTYPE=2\nVECTORFILE=part.dxf\n"
             "[COND1]\nTYPE=2\nVECTORFILE=part.dxf\nLONGITUDE=90\n");
  const CliResult r = Tavrel({"mark", "twice.tavrel", "--parts", "2"});
  EXPECT_EQ(0, r.status) << r.err;
  const std::string line = "import part.dxf: 1 LINE read, 1 IMAGE skipped\n";
  // The line break in front picks out the report's own line. The same words also follow "message:
  // " further down and would otherwise count as a repeat.
  const size_t first = r.out.find("\n" + line);
  ASSERT_NE(std::string::npos, first) << r.out;
  EXPECT_EQ(std::string::npos, r.out.find("\n" + line, first + 1)) << r.out;  // once, not per part
  EXPECT_NE(std::string::npos, r.out.find("conditions: 4 marked, 0 skipped"));
  EXPECT_NE(std::string::npos, r.out.find("\nmessage: " + line)) << r.out;
}

// With the trace on standard output the report moves to standard error, so the output can be piped
// straight into a JSON Lines reader.
TEST_F(TavrelCli, TraceOnStandardOutputKeepsTheReportOffIt) {
  WriteBytes(m_dir / "one.tavrel", kOneLine);
  const CliResult r = Tavrel({"mark", "one.tavrel", "--trace", "-", "--picture", "sphere.svg", "--view", "15,5"});
  EXPECT_EQ(0, r.status) << r.err;
  std::istringstream out(r.out);
  int lines = 0;
  // One stray line of the report would break such a reader, so each line must begin as a trace
  // record does.
  for (std::string line; std::getline(out, line); ++lines) EXPECT_EQ(0u, line.rfind("{\"seq\":", 0)) << line;
  // The loop above would also pass on empty output; this makes sure that there was a trace to look
  // at.
  EXPECT_GT(lines, 5);
  EXPECT_NE(std::string::npos, r.err.find("parts marked: 1 of 1"));
  const std::string svg = ReadBytes(m_dir / "sphere.svg");
  EXPECT_EQ(0u, svg.rfind("<?xml", 0));
  EXPECT_NE(std::string::npos, svg.find("<polyline"));
}

// Traces can be compared with each other only if they hold nothing that depends on the clock or on
// earlier runs.
TEST_F(TavrelCli, TheSameCommandGivesTheSameTraceTimedFromItsStart) {
  WriteBytes(m_dir / "one.tavrel", kOneLine);
  std::string traces[2];
  for (int i = 0; i < 2; ++i) {
    // Each run gets a new home, since a mark writes to its home and the second run would otherwise
    // start from what the first one left.
    const std::string home = (m_dir / ("home" + std::to_string(i))).string();
    ASSERT_EQ(0, Tavrel({"mark", "one.tavrel", "--home", home, "--trace", "t.jsonl"}).status);
    traces[i] = ReadBytes(m_dir / "t.jsonl");
  }
  // The first record has time 0, so times count from the start of the run and not from the clock.
  EXPECT_EQ(0u, traces[0].rfind("{\"seq\":1,\"t\":0,", 0)) << traces[0].substr(0, 80);
  EXPECT_EQ(traces[0], traces[1]);
}

// A file of the home that is there but does not read is kept, and mark and run stop before
// anything moves: the dialog would replace the device configuration with the defaults, and
// without home.par the origin is unknown.
TEST_F(TavrelCli, AHomeFileThatDoesNotReadIsKeptAndNothingMarks) {
  WriteBytes(m_dir / "one.tavrel", kOneLine);
  WriteBytes(m_dir / "s.txt", "key F5\n");
  std::string brokenUtf16 = "\xFF\xFE[";
  brokenUtf16 += '\0';
  brokenUtf16 += 'N';
  struct Case {
    const char* file;
    std::string bytes;
    const char* says;
  };
  const char* unknown = "home.par cannot be read as a settings file, so the origin of the axes is unknown";
  for (const Case& c : {Case{"markcfg0", "not a configuration\n", "markcfg0 cannot be read"},
                        Case{"home.par", brokenUtf16, unknown},
                        Case{"home.par", std::string(16, '\0'), unknown},
                        Case{"home.par", "", unknown}}) {
    fs::remove_all(Home());
    fs::create_directories(Home() / "plug");
    WriteBytes(Home() / "plug" / c.file, c.bytes);
    for (const std::vector<std::string>& words : {std::vector<std::string>{"mark", "one.tavrel", "--trace", "t.jsonl"},
                                                  {"run", "s.txt", "--trace", "t.jsonl"}}) {
      SCOPED_TRACE(std::string(c.file) + " " + words[0]);
      fs::remove(m_dir / "t.jsonl");
      const CliResult r = Tavrel(words);
      EXPECT_EQ(1, r.status);
      EXPECT_NE(std::string::npos, r.err.find(c.says)) << r.err;
      EXPECT_EQ(c.bytes, ReadBytes(Home() / "plug" / c.file));
      EXPECT_FALSE(fs::exists(m_dir / "t.jsonl"));
    }
    if (std::string(c.file) != "home.par") continue;
    // origin set would write the file again without every other document's origin.
    const CliResult set = Tavrel({"origin", "set", "1", "2"});
    EXPECT_EQ(1, set.status);
    EXPECT_NE(std::string::npos, set.err.find("cannot be read as a settings file; nothing was changed")) << set.err;
    EXPECT_EQ(c.bytes, ReadBytes(Home() / "plug" / c.file));
  }
}

// A marking mutex that another program holds is said, and Mark waits for it: it is still
// waiting when a whole mark of the same job, started once it has said so and free of that
// mutex, has ended, and it marks when the mutex is free.
TEST_F(TavrelCli, AMarkingMutexHeldElsewhereIsSaidAndWaitedFor) {
  WriteBytes(m_dir / "one.tavrel", kOneLine);
  HeldMarkingMutex held(m_dir / "run");  // this test's own mutex
  ASSERT_TRUE(held.Held());
  CliResult r;
  std::atomic<bool> done{false};
  std::thread marking([&] {
    r = Tavrel({"mark", "one.tavrel"});
    done = true;
  });
  const std::string says = "tavrel: another program holds the marking mutex ZORAT2MUTEX_MARKING";
  EXPECT_TRUE(Says(m_dir / "stderr.txt", says));
  const std::string freeMark = "XDG_RUNTIME_DIR=" + Quote((m_dir / "free").string()) + " " + Quote(TAVREL_EXE) +
                           " mark one.tavrel --home " + Quote((m_dir / "free_home").string()) + " >/dev/null 2>&1";
  fs::create_directories(m_dir / "free");
  fs::permissions(m_dir / "free", fs::perms::owner_all);
  EXPECT_EQ(0, std::system(("cd " + Quote(m_dir.string()) + " && " + freeMark).c_str()));
  EXPECT_FALSE(done) << "the mark waits while the mutex is held";
  held.Release();
  marking.join();
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_NE(std::string::npos, r.err.find(says));
  EXPECT_NE(std::string::npos, r.out.find("parts marked: 1 of 1"));
}

// A marking mutex that another user has switched off (here: its private lock folder is a
// link they made) is said before marking, and the run goes on without it.
TEST_F(TavrelCli, AMarkingMutexThatCannotBeHadIsSaid) {
  WriteBytes(m_dir / "one.tavrel", kOneLine);
  fs::create_directories(m_dir / "open");
  fs::permissions(m_dir / "open", fs::perms::all);
  fs::create_directories(m_dir / "tmp");
  fs::create_directory_symlink(m_dir / "open", m_dir / "tmp" / ("zorat-" + std::to_string(::getuid())));
  const ScopedEnv runtime("XDG_RUNTIME_DIR", (m_dir / "open").string());
  const ScopedEnv tmp("TMPDIR", (m_dir / "tmp").string());
  const CliResult r = Tavrel({"mark", "one.tavrel"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_NE(std::string::npos, r.err.find("tavrel: warning: the marking mutex ZORAT2MUTEX_MARKING cannot be had (no "
                                          "private folder for its lock file: "))
      << r.err;
  EXPECT_NE(std::string::npos, r.out.find("parts marked: 1 of 1"));
  EXPECT_TRUE(fs::is_empty(m_dir / "open"));
  // --strict fails on it, before anything moves.
  const CliResult strict = Tavrel({"mark", "one.tavrel", "--strict", "--trace", "t.jsonl"});
  EXPECT_EQ(1, strict.status);
  EXPECT_NE(std::string::npos, strict.err.find("tavrel: mark: --strict: the marking mutex ZORAT2MUTEX_MARKING cannot "
                                               "be had (no private folder"))
      << strict.err;
  EXPECT_NE(std::string::npos, strict.err.find("; nothing was marked")) << strict.err;
  EXPECT_FALSE(fs::exists(m_dir / "t.jsonl"));
}

TEST_F(TavrelCli, QuietLeavesOutTheLinePerConditionAndNoMeterIsDrawnOffATerminal) {
  WriteBytes(m_dir / "one.tavrel", kOneLine);
  const CliResult loud = Tavrel({"mark", "one.tavrel"});
  const CliResult quiet = Tavrel({"mark", "one.tavrel", "-q"});
  ASSERT_EQ(0, quiet.status) << quiet.err;
  EXPECT_EQ(0u, loud.out.find("marking one.tavrel: 1 condition, 1 part\n")) << loud.out;
  EXPECT_NE(std::string::npos, loud.out.find("\npart 1  1/1  ")) << loud.out;
  EXPECT_EQ(std::string::npos, quiet.out.find("\npart 1  ")) << quiet.out;
  EXPECT_EQ(LineOf(loud.out, "total time:"), LineOf(quiet.out, "total time:"));
  EXPECT_NE("", LineOf(quiet.out, "total time:"));
  EXPECT_EQ(std::string::npos, (loud.err + quiet.err).find('\r'));
}
