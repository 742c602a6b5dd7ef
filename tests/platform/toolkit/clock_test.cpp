// Window timers on the virtual clock: each runs at its own time while a wait dispatches.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "toolkit/clock.h"
#include "toolkit/own_session.h"
#include "toolkit/shared.h"
#include "toolkit/window_timers.h"
#include "toolkit/wnd.h"
#include "toolkit/wnd_class.h"

namespace {
class Ticker : public CWnd {
public:
  std::vector<std::pair<uintptr_t, int64_t>> ticks;  // timer id and when it ran
  std::function<void(Ticker&, uintptr_t)> onTick;
  void Create() {
    tk::RegisterWndClass(u"TavrelTestTicker", 0, -1);
    ASSERT_TRUE(CreateEx(0, u"TavrelTestTicker", u"", WS_POPUP, CRect(0, 0, 10, 10), nullptr));
  }

protected:
  void OnTimer(uintptr_t id) override {
    ticks.emplace_back(id, tk::NowMs());
    if (onTick) onTick(*this, id);
  }
};

struct VirtualClock {
  VirtualClock() { tk::UseVirtualClock(true); }
  ~VirtualClock() { tk::UseVirtualClock(false); }
};

TEST(Clock, TimersRunAtTheirOwnTimesDuringAWait) {
  VirtualClock vc;
  Ticker w;
  w.Create();
  const int64_t t0 = tk::NowMs();
  EXPECT_EQ(w.SetTimer(1, 100), 1u);
  EXPECT_EQ(w.SetTimer(2, 250), 2u);
  EXPECT_EQ(tk::ShortestTimerPeriod(), 100u);
  tk::Wait(520);
  EXPECT_EQ(tk::NowMs(), t0 + 520);
  EXPECT_EQ(w.ticks, (std::vector<std::pair<uintptr_t, int64_t>>{
                         {1, t0 + 100}, {1, t0 + 200}, {2, t0 + 250}, {1, t0 + 300}, {1, t0 + 400}, {1, t0 + 500}, {2, t0 + 500}}));
  tk::PumpMessages();  // nothing is due now
  EXPECT_EQ(w.ticks.size(), 7u);
}

TEST(Clock, KilledOrDestroyedTimersStop) {
  VirtualClock vc;
  Ticker w;
  w.Create();
  w.SetTimer(1, 0);  // as short as the system allows: 10 ms
  EXPECT_EQ(tk::ShortestTimerPeriod(), 10u);
  w.onTick = [](Ticker& self, uintptr_t id) { self.KillTimer(id); };  // a one-shot
  tk::Wait(100);
  EXPECT_EQ(w.ticks.size(), 1u);
  EXPECT_FALSE(w.KillTimer(1));
  w.onTick = nullptr;
  w.SetTimer(3, 10);
  w.DestroyWindow();
  tk::Wait(100);
  EXPECT_EQ(w.ticks.size(), 1u);
  EXPECT_EQ(tk::ShortestTimerPeriod(), 0u);
  EXPECT_EQ(w.SetTimer(3, 10), 0u);  // no window, no timer
}

TEST(Clock, RestartingATimerStartsItsPeriodAgain) {
  VirtualClock vc;
  Ticker w;
  w.Create();
  const int64_t t0 = tk::NowMs();
  w.SetTimer(1, 100);
  tk::Wait(60);
  w.SetTimer(1, 100);
  tk::Wait(100);
  ASSERT_EQ(w.ticks.size(), 1u);
  EXPECT_EQ(w.ticks[0].second, t0 + 160);
}

TEST(Clock, WaitInsideATimerHandlerKeepsTimeExact) {
  // A marking run started from a handler waits on the device while the dialog's timer
  // goes on refreshing.
  VirtualClock vc;
  Ticker w;
  w.Create();
  const int64_t t0 = tk::NowMs();
  w.SetTimer(1, 100);
  w.SetTimer(2, 1000);
  bool inRun = false;
  w.onTick = [&](Ticker&, uintptr_t id) {
    if (id == 2 && !inRun) {
      inRun = true;
      tk::Wait(300);
    }
  };
  tk::Wait(1000);
  EXPECT_EQ(tk::NowMs(), t0 + 1300);
  EXPECT_EQ(std::count_if(w.ticks.begin(), w.ticks.end(), [](auto& t) { return t.first == 1; }), 13);
}

TEST(Clock, SwitchingClocksKeepsTheTime) {
  tk::UseVirtualClock(false);
  int64_t before = tk::NowMs();
  tk::UseVirtualClock(true);
  EXPECT_TRUE(tk::IsVirtualClock());
  EXPECT_GE(tk::NowMs(), before);
  int64_t v = tk::NowMs();
  tk::Wait(5000);  // at once in wall time
  EXPECT_EQ(tk::NowMs(), v + 5000);
  tk::UseVirtualClock(false);
  EXPECT_GE(tk::NowMs(), v + 5000);
}
// Another copy of the toolkit, as the session's owner sees it: a timer of period 70 ms.
struct OtherCopy {
  static inline int64_t due = INT64_MAX;
  static inline std::vector<int64_t> runs;
  static int64_t NextDue() { return due; }
  static void Pump() {
    if (tk::NowMs() < due) return;
    runs.push_back(tk::NowMs());
    due = tk::NowMs() + 70;
  }
  static unsigned Period() { return 70; }
  static void Act(void*, const char*, TkActSink, void*) {}
  static constexpr TkCopy kCopy = {&NextDue, &Pump, &Period, &Act};
};

TEST(Clock, AWaitRunsTheEventsOfEveryCopyInTheSession) {
  VirtualClock vc;
  Ticker w;
  w.Create();
  const int64_t t0 = tk::NowMs();
  w.SetTimer(1, 100);
  OtherCopy::due = t0 + 70;
  OtherCopy::runs.clear();
  const TkShared* session = tk::OwnSession();
  session->join(&OtherCopy::kCopy);
  EXPECT_EQ(tk::ShortestTimerPeriod(), 70u);  // the session's, over every copy
  session->wait(250);
  session->leave(&OtherCopy::kCopy);
  EXPECT_EQ(OtherCopy::runs, (std::vector<int64_t>{t0 + 70, t0 + 140, t0 + 210}));
  EXPECT_EQ(w.ticks, (std::vector<std::pair<uintptr_t, int64_t>>{{1, t0 + 100}, {1, t0 + 200}}));
  tk::Wait(100);  // left: no longer run
  EXPECT_EQ(OtherCopy::runs.size(), 3u);
  EXPECT_EQ(tk::NowMs(), t0 + 350);
}

// An older table, or one with any function null, is refused before anything is called.
TEST(Clock, AnOlderOrIncompleteTableIsNotJoined) {
  VirtualClock vc;
  std::vector<TkShared> refused;
  TkShared older = *tk::OwnSession();
  older.size = sizeof(TkShared) - sizeof(void*);
  refused.push_back(older);
  for (size_t at = offsetof(TkShared, now_ms); at < sizeof(TkShared); at += sizeof(void*)) {
    TkShared holed = *tk::OwnSession();
    std::memset(reinterpret_cast<unsigned char*>(&holed) + at, 0, sizeof(void*));
    refused.push_back(holed);
  }
  for (const TkShared& t : refused) {
    SCOPED_TRACE(&t - refused.data());
    EXPECT_FALSE(tk::JoinSession(&t));
    EXPECT_FALSE(tk::copy::Joined());
  }
  TkShared blank{};
  blank.size = sizeof(TkShared);
  EXPECT_FALSE(tk::JoinSession(&blank));
  const int64_t t0 = tk::NowMs();
  tk::Wait(40);
  EXPECT_EQ(tk::NowMs(), t0 + 40);  // still the copy's own clock
  EXPECT_TRUE(tk::JoinSession(nullptr));
}

// A session whose clock reads far from this copy's.
int64_t FarNow() { return 5'000'000; }

TEST(Clock, ARunningTimerKeepsTheTimeItHasLeftAcrossAJoin) {
  VirtualClock vc;
  Ticker w;
  w.Create();
  const int64_t t0 = tk::NowMs();
  w.SetTimer(1, 100);
  tk::Wait(30);
  TkShared far = *tk::OwnSession();
  far.now_ms = &FarNow;
  ASSERT_TRUE(tk::JoinSession(&far));
  EXPECT_EQ(tk::timers::NextDue(), FarNow() + 70);
  ASSERT_TRUE(tk::JoinSession(nullptr));
  EXPECT_EQ(tk::timers::NextDue(), t0 + 100);
  tk::Wait(100);
  EXPECT_EQ(w.ticks, (std::vector<std::pair<uintptr_t, int64_t>>{{1, t0 + 100}}));
}
}  // namespace
