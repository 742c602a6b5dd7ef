// tavrel list, run, device, password and origin end to end.

#include "tests/apps/tavrel_cli_fixture.h"

// Covers the forms a list line takes: a line, a text of several lines, a file and a kind that list
// has no name for.
TEST_F(TavrelCli, ListShowsTheLinesOfTheConditionList) {
  // TEXT2 is empty on purpose: it has to stay in the text as an empty line and not be dropped.
  WriteBytes(m_dir / "job.tavrel",
        "[CONDINFO]\nCONDNUM=4\n"
        "[COND0]\nTYPE=0\nLONGITUDE=12.345\nLATITUDE=-3\nBASEX=1\nENDY=5\n"
        "[COND1]\nTYPE=1\nLONGITUDE=90\nTEXTLINENUM=3\nTEXT1=North\nTEXT2=\nTEXT3=Pole\n"
        "[COND2]\nTYPE=2\nVECTORFILE=C:\\jobs\\rose.dxf\n"
        "[COND3]\nTYPE=5\n");
  // The helper adds --home only for commands that take it, so the test passes the option itself to
  // see it refused with status 2.
  const CliResult r = Tavrel({"list", "job.tavrel", "--home", "unused"});
  EXPECT_EQ(2, r.status) << "list takes no options";
  // Runs the command through the shell without any --home. Standard error goes to a file that is
  // not read, so list.err stays empty.
  const CliResult list = [&] {
    CliResult out;
    const std::string cmd = "cd " + Quote(m_dir.string()) + " && " + Quote(TAVREL_EXE) +
                            " list job.tavrel >stdout.txt 2>stderr.txt";
    out.status = WEXITSTATUS(std::system(cmd.c_str()));
    out.out = ReadBytes(m_dir / "stdout.txt");
    return out;
  }();
  EXPECT_EQ(0, list.status);
  // Numbers are shown with two decimals, so 12.345 becomes 12.35. The three text lines are joined
  // by a visible backslash and n, and the empty middle one shows as two of them in a row.
  EXPECT_EQ("1  (12.35,-3.00) Line:(1.00,0.00),(0.00,5.00)\n"
            "2  (90.00,0.00) Text: North\\n\\nPole\n"
            "3  (0.00,0.00) File: C:\\jobs\\rose.dxf\n"
            "4  (0.00,0.00) Kind 5\n",
            list.out);
  EXPECT_FALSE(fs::exists(Home())) << "list writes nothing";
}

// A job written by a Windows program in its 8-bit code page lists as Windows reads it
// (the Windows build reads the same fixture in job_file_legacy_test).
TEST_F(TavrelCli, ListReadsAnEightBitJobAsWindowsDoes) {
  // The path starts at the source folder because the command changes to m_dir before it runs.
  const std::string fixture =
      (fs::path(TAVREL_SOURCE_DIR) / "tests" / "fixtures" / "legacy_cp1252.tavrel").string();
  const std::string cmd = "cd " + Quote(m_dir.string()) + " && " + Quote(TAVREL_EXE) + " list " +
                          Quote(fixture) + " >stdout.txt 2>stderr.txt";
  ASSERT_EQ(0, WEXITSTATUS(std::system(cmd.c_str())));
  // The output is expected in UTF-8 although the job is not. In code page 1252 the euro sign, the
  // curly quotes and the dash lie between 0x80 and 0x9F, where Latin-1 has control codes, so
  // reading the bytes as Latin-1 would fail here.
  EXPECT_EQ("1  (15.00,0.00) Text: \u20ac caf\u00e9\\n\u2019\u201c\u201d \u2013 \u2026 "
            "\u0160\u017e\u0178\n",
            ReadBytes(m_dir / "stdout.txt"));
}

// Plays three scripts: one that passes, one whose expectation does not hold and one that clicks a
// control that does not exist. The last two have to turn into exit status 1.
TEST_F(TavrelCli, RunPrintsTheTranscriptAndFailsWithItsScript) {
  struct Case {
    const char* script;
    int status;
    const char* says;
  };
  WriteBytes(m_dir / "job.tavrel", "[CONDINFO]\nCONDNUM=1\n[COND0]\nTYPE=0\nENDY=5\n");
  // The first script sets a laser fault before it clicks 17009, so the click is played and shown
  // in the transcript although nothing can be marked.
  for (const Case& c : {
           Case{"expect 17021 \"Ready\"\nclick 17125\nfile job.tavrel\ndevice laser fault\nclick 17009\nkey F5\n", 0,
                "> click 17009"},
           Case{"expect 17005 \"7\"\nkey F5\n", 1, "the script failed"},
           Case{"click 4242\n", 1, "4242"},
       }) {
    SCOPED_TRACE(c.script);
    WriteBytes(m_dir / "s.txt", c.script);
    const CliResult r = Tavrel({"run", "s.txt", "--trace", "t.jsonl"});
    EXPECT_EQ(c.status, r.status) << r.err;
    // The two streams are searched as one, so a case need not say whether its text is part of the
    // transcript or an error.
    EXPECT_NE(std::string::npos, (r.out + r.err).find(c.says)) << r.out << r.err;
    // Holds for the failing scripts too: the dialog opens before their first line is played.
    EXPECT_NE(std::string::npos, r.out.find("open dialog 17001"));
  }
  // The device verb reached the device: the laser was not ready, so nothing was marked.
  EXPECT_TRUE(Calls(ReadBytes(m_dir / "t.jsonl"), "MarkEntArray").empty());
}

// The host shell's session that presses every job-changing control and key while Mark runs
// (a win32 test plays it too): none acts, and the run marks the job it began with.
TEST_F(TavrelCli, NothingChangesTheJobWhileItIsMarked) {
  // The script is used where it lies in the source tree, so this test and the other one that plays
  // it cannot drift apart.
  const fs::path script = fs::path(TAVREL_SOURCE_DIR) / "tests/apps/zorat/scripts/during_run.script";
  const CliResult r = Tavrel({"run", script.string()});
  // A script whose expectation fails ends with 1, as the test above shows, so 0 means that those
  // in this one held. The transcript line then shows that the run got as far as the alt+F4 key.
  EXPECT_EQ(0, r.status) << r.out << r.err;
  EXPECT_NE(std::string::npos, r.out.find("> (now) key alt+F4")) << r.out;
}

// A device set command takes effect as a whole or not at all. The test saves good values, tries
// bad ones against them and then reads the result back through device show.
TEST_F(TavrelCli, DeviceSetChecksEveryChangeBeforeSaving) {
  CliResult r = Tavrel({"device", "set", "nEndPulseMs=50", "szInputName[3]=Door \"A\"", "wStopHighMask=8",
                        "dStepPerRotation[1]=7200"});
  ASSERT_EQ(0, r.status) << r.err;
  // The bytes of the settings file after the good command, which every refused command below has
  // to leave as they are.
  const std::string saved = ReadBytes(Home() / "plug" / "markcfg0");
  struct Bad {
    const char* word;
    const char* says;
  };
  // dMinSpeed[0]=2000000 is a valid number by itself and fails only against the maximum already
  // held, so the limits are tested on the settings as they would become and not word by word.
  for (const Bad& b : {Bad{"nEndPulseMs=60001", "0 to 60000"}, Bad{"nDirSign[0]=0", "-1 or 1"},
                       Bad{"nHomeMode[2]=1", "no member nHomeMode[2]"}, Bad{"bogus=1", "no member bogus"},
                       Bad{"szParamPassword=x", "tavrel password"}, Bad{"dMinSpeed[0]=fast", "a number from 1"},
                       // The parameter sheet's limits: min <= max, and the floors of 1.
                       Bad{"dMinSpeed[0]=2000000", "is below dMinSpeed[0] = 2000000, which the parameter sheet never saves"},
                       Bad{"dAccTime[1]=0.5", "dAccTime[1] = 0.5 is below 1"}}) {
    SCOPED_TRACE(b.word);
    // A good change comes before the bad word. If set saved while it read its words, nListDelay=5
    // would reach the file and the byte comparison would fail.
    r = Tavrel({"device", "set", "nListDelay=5", b.word});
    EXPECT_EQ(2, r.status) << "a bad NAME=VALUE is a bad command line";
    EXPECT_NE(std::string::npos, r.err.find(b.says)) << r.err;
    EXPECT_EQ(saved, ReadBytes(Home() / "plug" / "markcfg0")) << "nothing changes";
  }
  // A value that means "not used", or one that is never read, is saved and said.
  r = Tavrel({"device", "set", "nEndPulseBit=16", "bNoReturnToStart[1]=1", "nMarkingOutBit=3"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_NE(std::string::npos, r.out.find("note: nEndPulseBit = 16 means the signal is not used")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("note: only bNoReturnToStart[0] is read")) << r.out;
  // nMarkingOutBit=3 is an ordinary value and draws no note, so the notes are kept for values
  // without effect.
  EXPECT_EQ(std::string::npos, r.out.find("nMarkingOutBit")) << r.out;
  r = Tavrel({"device", "show"});
  EXPECT_EQ(0, r.status);
  // Shows how values are printed: the mask 8 as four hex digits, quotes inside a name with a
  // backslash. nListDelay is still 0, although every refused command asked for 5.
  for (const char* line : {"nEndPulseMs = 50 ms\n", "szInputName[3] = \"Door \\\"A\\\"\"\n", "wStopHighMask = 0x0008\n",
                           "dStepPerRotation[1] = 7200 pulse/turn\n", "nListDelay = 0 ms\n", "szParamPassword = (none)\n"})
    EXPECT_NE(std::string::npos, r.out.find(line)) << line;
  // Only the members named, with their units.
  r = Tavrel({"device", "show", "dMaxSpeed", "nHomeTimeout[1]"});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(std::string::npos, r.out.find("nEndPulseMs"));
  EXPECT_NE(std::string::npos, r.out.find("dMaxSpeed[0] = ")) << r.out;
  // The text searched for spans a line break: a name without an index prints all its elements, one
  // after the other, with the unit at the end of the line.
  EXPECT_NE(std::string::npos, r.out.find(" pulse/s\ndMaxSpeed[1] = ")) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("nHomeTimeout[1] = ")) << r.out;
  // A name with an index prints that element and not its neighbour.
  EXPECT_EQ(std::string::npos, r.out.find("nHomeTimeout[0]")) << r.out;
  r = Tavrel({"device", "show", "dMaxSped"});
  EXPECT_EQ(2, r.status);
  EXPECT_NE(std::string::npos, r.err.find("no member dMaxSped (did you mean dMaxSpeed?)")) << r.err;
}

// Sets a password through standard input, opens the sheet with it in a script, then clears it.
TEST_F(TavrelCli, APasswordSetHereIsAskedForByParam) {
  CliResult r = Tavrel({"password", "set"}, "secret\n");
  ASSERT_EQ(0, r.status) << r.err;
  EXPECT_NE(std::string::npos, r.out.find("kept in capitals"));
  // The password is kept in capitals, so the capital form is the one to look for in the file.
  EXPECT_EQ(std::string::npos, ReadBytes(Home() / "plug" / "markcfg0").find("ECRET")) << "only its hash is stored";
  EXPECT_NE(std::string::npos, Tavrel({"device", "show"}).out.find("szParamPassword = (set)"));

  // The script types Secret where secret was set. As capitals are what is kept, the difference in
  // case must not matter.
  WriteBytes(m_dir / "param.txt", "click 17010\npassword \"Secret\"\nexpect-state 15099 visible\nclick 2\nkey F5\n");
  r = Tavrel({"run", "param.txt"});
  EXPECT_EQ(0, r.status) << r.out << r.err;
  EXPECT_NE(std::string::npos, r.out.find("open sheet"));

  // Empty input is refused with status 1 and is not taken as a way to clear the password; password
  // clear does that.
  EXPECT_EQ(1, Tavrel({"password", "set"}, "").status) << "no password given";
  ASSERT_EQ(0, Tavrel({"password", "clear"}).status);
  EXPECT_NE(std::string::npos, Tavrel({"device", "show"}).out.find("szParamPassword = (none)"));
}

// Stores an origin for one document next to the general one, then reads both back in two ways:
// through the dialog and through origin show.
TEST_F(TavrelCli, OriginSetIsTheOriginTheDialogReadsForThatDocument) {
  // No tavrel command has run yet, so the test makes the folder itself before it writes home.par.
  fs::create_directories(Home() / "plug");
  WriteBytes(Home() / "plug" / "home.par", "[NOTITLE]\nHOMELONG=1\nHOMELAT=2\n");
  const CliResult set = Tavrel({"origin", "set", "-20", "7.5", "--document", "cup.zrd"});
  ASSERT_EQ(0, set.status);
  EXPECT_NE(std::string::npos, set.out.find("note: neither axis homes")) << "without homing a run ignores it";
  struct Case {
    std::vector<std::string> document;
    const char* origin;
  };
  // With the document named, its own origin is read. Without one it is that of [NOTITLE], still 1
  // and 2, so origin set left the other section alone.
  for (const Case& c : {Case{{"--document", "cup.zrd"}, "-20.000,7.500"}, Case{{}, "1.000,2.000"}}) {
    SCOPED_TRACE(c.origin);
    // The expected origin is written into the script, so a wrong one in the dialog makes run end
    // with status 1.
    WriteBytes(m_dir / "s.txt", std::string("expect 17028 \"") + c.origin + "\"\nkey F5\n");
    std::vector<std::string> words = {"run", "s.txt"};
    words.insert(words.end(), c.document.begin(), c.document.end());
    const CliResult r = Tavrel(words);
    EXPECT_EQ(0, r.status) << r.out << r.err;
    std::vector<std::string> show = {"origin", "show"};
    show.insert(show.end(), c.document.begin(), c.document.end());
    // The text begins with the bracket that closes the section name, so the origin has to follow
    // it directly.
    EXPECT_NE(std::string::npos, Tavrel(show).out.find(std::string("]: ") + c.origin + " deg")) << "show says the same";
  }
  const CliResult bad = Tavrel({"origin", "set", "east", "1"});
  EXPECT_EQ(2, bad.status);
  EXPECT_NE(std::string::npos, bad.err.find("origin takes: show, or set LONG LAT"));
  // Section names stand in square brackets, so a ] inside the name would end it too early.
  EXPECT_EQ(2, Tavrel({"origin", "set", "1", "2", "--document", "a]b"}).status) << "no section can be named so";
}
