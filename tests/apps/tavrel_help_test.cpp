// tavrel's conventions: --help of every command, --version, the man page and the shell
// completion made from the same command table, and nearest names for mistypings.

#include "apps/tavrel/commands.h"
#include "apps/tavrel/help_text.h"
#include "tests/apps/tavrel_cli_fixture.h"

// The loop goes over the command table itself, so a new command or option is tested without a
// change here, and fails until the man page and the completion have it too.
TEST_F(TavrelCli, EveryCommandHasItsHelpAndTheManPageSaysTheSame) {
  const std::string man = ReadBytes(fs::path(TAVREL_MAN_PAGE));
  const std::string completion = ReadBytes(fs::path(TAVREL_COMPLETION));
  ASSERT_NE("", man);
  for (const cli::CommandDef& c : cli::Commands()) {
    SCOPED_TRACE(c.name);
    const CliResult r = Tavrel({c.name, "--help"});
    EXPECT_EQ(0, r.status);
    // Position 0 means that the usage line comes first, with nothing printed before it.
    EXPECT_EQ(0u, r.out.find("usage: tavrel " + c.name + " ")) << r.out;
    EXPECT_NE(std::string::npos, man.find(".SS " + c.name + " ")) << c.name;
    EXPECT_NE(std::string::npos, completion.find("    " + c.name + ") opts='--help"));
    for (const cli::OptionDef& o : c.options) {
      EXPECT_NE(std::string::npos, r.out.find(o.name)) << o.name;
      std::string roffName;
      // The man page is roff, where a hyphen is written \-, so --home has to be looked for as
      // \-\-home.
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

// Two swapped letters are close enough for a suggestion, also when a value is attached:
// --formta=csv is cut at the = before it is compared. No command is near frobnicate, so that
// answer points to --help instead of guessing.
TEST_F(TavrelCli, AMistypedNameIsAnsweredWithTheNearestOne) {
  struct Case {
    std::vector<std::string> words;
    const char* says;
  };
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
