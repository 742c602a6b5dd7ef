// tavrel's conventions: --help of every command, --version, the man page and the shell
// completion made from the same command table, and nearest names for mistypings.

#include "apps/tavrel/commands.h"
#include "apps/tavrel/help_text.h"
#include "tests/apps/tavrel_cli_fixture.h"

// Runs the built tavrel program and holds its help, man page and shell completion against the
// table that cli::Commands() returns, so a command or option added to the table but not to one of
// those texts fails here. A second test mistypes names and expects exit status 2 with a suggestion
// on standard error. The last one sources the completion script in bash, sets the variables bash
// would set and checks which words it offers.
TEST_F(TavrelCli, EveryCommandHasItsHelpAndTheManPageSaysTheSame) {
  const std::string man = ReadBytes(fs::path(TAVREL_MAN_PAGE));
  const std::string completion = ReadBytes(fs::path(TAVREL_COMPLETION));
  ASSERT_NE("", man);
  for (const cli::CommandDef& c : cli::Commands()) {
    SCOPED_TRACE(c.name);
    const CliResult r = Tavrel({c.name, "--help"});
    EXPECT_EQ(0, r.status);
    // A find result of 0 means the output begins with the usage line, not merely that it holds
    // one. The space after the name keeps a command from passing on the usage of a longer name
    // that starts the same way.
    EXPECT_EQ(0u, r.out.find("usage: tavrel " + c.name + " ")) << r.out;
    EXPECT_NE(std::string::npos, man.find(".SS " + c.name + " ")) << c.name;
    EXPECT_NE(std::string::npos, completion.find("    " + c.name + ") opts='--help"));
    for (const cli::OptionDef& o : c.options) {
      EXPECT_NE(std::string::npos, r.out.find(o.name)) << o.name;
      // The man page source writes a hyphen as \-, so --format has to be looked up there as
      // \-\-format; the help and the completion hold the plain name.
      std::string roffName;
      for (char ch : o.name) roffName += ch == '-' ? std::string("\\-") : std::string(1, ch);
      EXPECT_NE(std::string::npos, man.find(roffName)) << o.name;
      EXPECT_NE(std::string::npos, completion.find(" " + o.name)) << o.name;
    }
  }
  const CliResult all = Tavrel({"--help"});
  EXPECT_EQ(0, all.status);
  EXPECT_EQ(cli::Usage(), all.out);
  const CliResult version = Tavrel({"--version"});
  EXPECT_EQ("tavrel 2.0 (the plug-in's version 0x2000000)\n", version.out);
}

TEST_F(TavrelCli, AMistypedNameIsAnsweredWithTheNearestOne) {
  struct Case {
    std::vector<std::string> words;
    const char* says;
  };
  // The first two cases swap two letters. The third also shows that the value after = is split off
  // before the name is looked up, as the answer names only --formta. The last has no near name, so
  // it points to --help instead of suggesting one.
  for (const Case& c : {Case{{"chekc", "x"}, "unknown command chekc (did you mean check?)"},
                        Case{{"mark", "x", "--repotr", "-"}, "unknown option --repotr (did you mean --report?)"},
                        Case{{"export", "x", "--formta=csv"}, "unknown option --formta (did you mean --format?)"},
                        Case{{"frobnicate"}, "unknown command frobnicate; tavrel --help lists them"}}) {
    SCOPED_TRACE(c.says);
    const CliResult r = Tavrel(c.words);
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find(c.says)) << r.err;
  }
}

// The completion run as bash runs it: the words typed so far -> what it offers.
TEST_F(TavrelCli, CompletionOffersCommandsKindsFormatsAndDeviceMembers) {
  struct Case {
    std::string words;  // the command line, the word being completed last (may be empty)
    std::vector<std::string> offered, notOffered;
  };
  for (const Case& c : {
           Case{"ex", {"export"}, {"import"}},
           Case{"add job.tavrel ", {"line", "text", "file"}, {"--at"}},
           Case{"export job.tavrel --format ", {"csv", "json"}, {"line"}},
           Case{"device ", {"show", "set"}, {}},
           Case{"device set nHome", {"nHomeMode="}, {"nHomeMode"}},
           Case{"device show nHome", {"nHomeMode"}, {"nHomeMode="}},
           Case{"help ", {"csv", "mark", "set"}, {}},
           Case{"set job.tavrel 2 hei", {"height="}, {"height", "hatch_edge="}},
           Case{"set job.tavrel 2 pen=3 a", {"at=", "align=", "angle="}, {"pen="}},
           Case{"mark job.tavrel --pa", {"--parts"}, {"--yes"}},
       }) {
    SCOPED_TRACE(c.words);
    // A trailing space means that a new word has begun, which bash passes as an empty last word.
    // So "device " becomes (tavrel device '') with COMP_CWORD 2, while "ex" becomes (tavrel ex)
    // with COMP_CWORD 1.
    const std::string script = ". " + Quote(TAVREL_COMPLETION) + "; COMP_WORDS=(tavrel " + c.words +
                               (c.words.back() == ' ' ? "''" : "") + "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _tavrel; " +
                               "printf '%s\\n' \"${COMPREPLY[@]}\"";
    WriteBytes(m_dir / "complete.sh", script);
    const std::string cmd = "cd " + Quote(m_dir.string()) + " && bash complete.sh >offered.txt 2>&1";
    ASSERT_EQ(0, std::system(cmd.c_str()));
    std::istringstream in(ReadBytes(m_dir / "offered.txt"));
    // Whole lines are compared, so nHomeMode and nHomeMode= count as different offers: device set
    // needs the = and device show must not have it.
    std::set<std::string> offered;
    for (std::string line; std::getline(in, line);) offered.insert(line);
    for (const std::string& w : c.offered) EXPECT_EQ(1u, offered.count(w)) << w;
    for (const std::string& w : c.notOffered) EXPECT_EQ(0u, offered.count(w)) << w;
  }
}
