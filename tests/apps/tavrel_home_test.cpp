// The home folder as several commands and users meet it: concurrent commands that change
// its files, a mistyped --home or --document, and a home the user may only read.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <thread>

#include "apps/tavrel/home.h"
#include "host/native_file.h"
#include "tests/apps/tavrel_cli_fixture.h"

namespace {
// The value of member in the output of device show.
std::string Member(const std::string& show, const std::string& member) {
  const size_t at = show.find("\n" + member + " = ");
  if (at == std::string::npos) return "";
  const size_t from = at + member.size() + 4;
  const std::string value = show.substr(from, show.find('\n', from) - from);
  return value.substr(0, value.find(' '));  // without its unit
}

// True while a process holds the lock of the home's plug-in folder.
bool Locked(const fs::path& plug) {
  const int fd = ::open((plug / ".tavrel-lock").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return busy;
}
}  // namespace

// Each of two commands started at once changes its own member; neither change is lost.
TEST_F(TavrelCli, TwoDeviceSetsAtOnceBothSurvive) {
  const std::string tavrel = Quote(TAVREL_EXE), home = " --home " + Quote(Home().string());
  for (int round = 1; round <= 12; ++round) {
    SCOPED_TRACE(round);
    const std::string n = std::to_string(round);
    const std::string both = tavrel + " device set nListDelay=" + n + home + " >/dev/null 2>&1 & " + tavrel +
                             " device set nEndPulseMs=" + n + home + " >/dev/null 2>&1 & wait";
    ASSERT_EQ(0, std::system(both.c_str()));
    const std::string show = "\n" + Tavrel({"device", "show"}).out;
    EXPECT_EQ(n, Member(show, "nListDelay"));
    EXPECT_EQ(n, Member(show, "nEndPulseMs"));
  }
}

// origin set while a mark has the home waits for it, so its origin survives the mark's own
// write of home.par at its end; a command that waits more than a second says so. The mark
// is held at its start by the marking mutex, so the origin set surely meets it there.
TEST_F(TavrelCli, AnOriginSetBesideAMarkWaitsAndSurvives) {
  ASSERT_EQ(0, Tavrel({"origin", "set", "1", "2"}).status);
  const fs::path originErr = m_dir / "origin_err.txt";
  const std::string origin = Quote(TAVREL_EXE) + " origin set %s --home " + Quote(Home().string()) +
                             " >/dev/null 2>" + Quote(originErr.string());
  auto originSet = [&](const char* lonLat) {
    char cmd[4096];
    std::snprintf(cmd, sizeof cmd, origin.c_str(), lonLat);
    return WEXITSTATUS(std::system(cmd));
  };
  auto dialogOrigin = [&](const char* shown) {
    WriteBytes(m_dir / "s.txt", std::string("expect 17028 \"") + shown + "\"\nkey F5\n");
    return Tavrel({"run", "s.txt"}).status;
  };
  const std::string waiting = "tavrel: waiting for the home folder " + Home().string();

  HeldMarkingMutex held(m_dir / "run");
  ASSERT_TRUE(held.Held());
  CliResult mark;
  std::thread marking([&] { mark = Tavrel({"mark", Example("globe.tavrel").string(), "--parts", "12"}); });
  EXPECT_TRUE(Says(m_dir / "stderr.txt", "another program holds the marking mutex"));
  EXPECT_TRUE(Locked(Home() / "plug")) << "the mark has the home while it waits";
  int status = -1;
  std::thread setting([&] { status = originSet("30 40"); });
  EXPECT_TRUE(Says(originErr, waiting)) << "the origin set waits for the mark";
  held.Release();
  marking.join();
  setting.join();
  EXPECT_EQ(0, mark.status) << mark.err;
  EXPECT_EQ(0, status);
  EXPECT_EQ(0, dialogOrigin("30.000,40.000"));

  const int fd = ::open((Home() / "plug" / ".tavrel-lock").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(0, ::flock(fd, LOCK_EX));
  fs::remove(originErr);
  std::thread settingAgain([&] { status = originSet("50 60"); });
  EXPECT_TRUE(Says(originErr, waiting));
  EXPECT_EQ(std::string::npos, ReadBytes(Home() / "plug" / "home.par").find("50")) << "not before the lock is free";
  ::close(fd);
  settingAgain.join();
  EXPECT_EQ(0, status);
  EXPECT_EQ(0, dialogOrigin("50.000,60.000"));
}

// A home named on the command line is made one level deep at most, and that is said; a
// document with no origin in home.par is said too.
TEST_F(TavrelCli, AMistypedHomeOrDocumentIsSaid) {
  WriteBytes(m_dir / "one.tavrel", "[CONDINFO]\nCONDNUM=1\n[COND0]\nTYPE=0\nENDY=5\n");
  struct Case {
    fs::path home;
    int status;
    const char* says;
  };
  fs::create_directory_symlink(m_dir / "loop", m_dir / "loop");
  fs::create_directories(m_dir / "theirs");
  // Another user's home, where the test may give a folder away.
  const bool bChown = ::chown((m_dir / "theirs").c_str(), 4242, 4242) == 0;
  for (const Case& c : {Case{m_dir / "typo" / "home", 2, "it does not exist, nor does the folder"},
                        Case{m_dir / "fresh/", 0, "tavrel: made the home folder " },
                        Case{m_dir / "loop", 2, "Too many levels of symbolic links"},
                        Case{m_dir / "theirs", bChown ? 2 : 0, bChown ? "belongs to another user (uid 4242)" : ""}}) {
    SCOPED_TRACE(c.home);
    const CliResult r = Tavrel({"mark", "one.tavrel", "--home", c.home.string()});
    EXPECT_EQ(c.status, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.err.find(c.says)) << r.err;
  }
  EXPECT_FALSE(fs::exists(m_dir / "typo"));
  EXPECT_TRUE(fs::exists(m_dir / "fresh" / "plug" / "home.par"));
  EXPECT_FALSE(bChown && fs::exists(m_dir / "theirs" / "plug" / "home.par"));

  // Without --home: a HOME that is not an absolute path is named as it is.
  const std::string cmd = "cd " + Quote(m_dir.string()) + " && HOME=relative XDG_DATA_HOME= " + Quote(TAVREL_EXE) +
                          " device show >stdout.txt 2>stderr.txt";
  const int raw = std::system(cmd.c_str());
  EXPECT_EQ(2, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1);
  EXPECT_NE(std::string::npos, ReadBytes(m_dir / "stderr.txt").find("(HOME is \"relative\", not an absolute path)"));
  EXPECT_EQ(std::string::npos, Tavrel({"mark", "one.tavrel", "--home", (m_dir / "fresh").string()}).err.find("made"));

  ASSERT_EQ(0, Tavrel({"origin", "set", "30", "40", "--document", "cup.zrd"}).status);
  struct Doc {
    std::vector<std::string> words;
    const char* says;
  };
  for (const Doc& d : {Doc{{"--document", "cup.zrd"}, "origin: 30.000,40.000 from [cup.zrd] of home.par"},
                       Doc{{"--document", "cup"}, "origin: 0.000,0.000, as home.par has no origin in [cup] for "
                                                  "--document cup (it has origins in [cup.zrd])"},
                       Doc{{}, "home.par has no origin in [NOTITLE] (no --document)"}}) {
    SCOPED_TRACE(d.says);
    std::vector<std::string> words = {"mark", "one.tavrel"};
    words.insert(words.end(), d.words.begin(), d.words.end());
    const CliResult r = Tavrel(words);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.out.find(d.says)) << r.out;
  }
}

// device show reads only: on a home the user cannot write, and without making anything.
TEST_F(TavrelCli, DeviceShowNeedsReadAccessOnly) {
  ASSERT_EQ(0, Tavrel({"device", "set", "nListDelay=7"}).status);
  fs::remove(Home() / "plug" / ".tavrel-lock");
  // As another user when the tests run as root, who may write anywhere.
  const std::string as = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  if (as.empty()) fs::permissions(Home() / "plug", fs::perms::owner_write, fs::perm_options::remove);
  const std::string cmd = as + Quote(TAVREL_EXE) + " device show --home " + Quote(Home().string()) + " >" +
                          Quote((m_dir / "show.txt").string()) + " 2>&1";
  const int status = WEXITSTATUS(std::system(cmd.c_str()));
  if (as.empty()) fs::permissions(Home() / "plug", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(0, status) << ReadBytes(m_dir / "show.txt");
  EXPECT_EQ("7", Member("\n" + ReadBytes(m_dir / "show.txt"), "nListDelay"));
  std::vector<std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(Home() / "plug")) files.push_back(e.path().filename());
  EXPECT_EQ(std::vector<std::string>{"markcfg0"}, files) << "nothing made";

  const CliResult none = Tavrel({"device", "show", "--home", (m_dir / "none").string()});
  EXPECT_EQ(0, none.status);
  EXPECT_NE(std::string::npos, none.err.find("these are the device's defaults"));
  EXPECT_FALSE(fs::exists(m_dir / "none"));
}

// The probe that checks a home can be written is removed also when the disk is full, and
// so are those a killed command left.
TEST_F(TavrelCli, TheProbeOfAHomeIsAlwaysRemoved) {
  const fs::path plug = Home() / "plug";
  WriteBytes(plug / ".tavrel-probe-2000000000", "probe");
  WriteBytes(plug / ".tavrel-probe.tmp2000000000_0", "probe");
  host::FailWritesAfter(0);
  fs::path dir;
  EXPECT_NE(std::string::npos, cli::PrepareHome(Home().string(), dir).find("cannot write in " + plug.string()));
  host::FailWritesAfter(-1);
  EXPECT_TRUE(fs::is_empty(plug));
}
