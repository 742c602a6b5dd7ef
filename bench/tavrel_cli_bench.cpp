// The tavrel command as an operator runs it, each run a process of its own (wall time, and
// the process's peak resident memory as counter rss_MiB):
// - check of the 10,000-condition mixed job for 1, 1,000 and 1,000,000 parts;
// - import of 100,000 conditions from CSV and from JSON, beside Miller (mlr) and jq
//   reading the same files;
// - mark and check of the 100,000-condition job, read once each;
// - mark and check of a 1,000-condition job in a home whose last job has 100,000.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/tavrel/job_rows.h"
#include "bench/mixed_job.h"
#include "model/job_file.h"
#include "model/settings_file.h"
#include "toolkit/utf8.h"

namespace fs = std::filesystem;

namespace {
// A folder of the files the runs use, made once.
struct Files {
  fs::path dir = fs::temp_directory_path() / ("tavrel_cli_bench_" + std::to_string(::getpid()));
  fs::path mixed = dir / "mixed10k.tavrel", small = dir / "job1k.tavrel", large = dir / "job100k.tavrel";
  fs::path csv = dir / "rows100k.csv", json = dir / "rows100k.json";
  fs::path home = dir / "home", bigHome = dir / "big_home";

  // Made in a process of their own: a child forked later starts with its parent's
  // resident memory, which would count in the peak of every command run.
  Files() {
    fs::create_directories(dir);
    const pid_t pid = ::fork();
    if (pid == 0) {
      WriteJobFile(tk::FromUtf8(mixed.string()), bench::MixedJob(10000));
      WriteJobFile(tk::FromUtf8(small.string()), bench::MixedJob(1000));
      const CGradCondArray big = bench::MixedJob(100000);
      WriteJobFile(tk::FromUtf8(large.string()), big);
      std::ofstream(csv, std::ios::binary) << cli::JobCsv(big);
      std::ofstream(json, std::ios::binary) << cli::JobJson(big);
      _exit(0);
    }
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
  }
  ~Files() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

const Files& TheFiles() {
  static const Files files;
  return files;
}

// Run(argv) -> the peak resident memory of the process in MiB; -1 when it did not exit 0.
double Run(const std::vector<std::string>& argv) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& argv) {
  double rss = 0;
  for (auto _ : state) {
    rss = Run(argv);
    if (rss < 0) {
      state.SkipWithError((argv[0] + " failed or is not installed").c_str());
      return;
    }
  }
  state.counters["rss_MiB"] = rss;
}

void BM_CheckMixed10k(benchmark::State& state) {
  const Files& f = TheFiles();
  Measure(state, {TAVREL_EXE, "check", f.mixed.string(), "--parts", std::to_string(state.range(0)), "--home",
                  f.home.string()});
}

void BM_ImportCsv100k(benchmark::State& state) {
  const Files& f = TheFiles();
  Measure(state, {TAVREL_EXE, "import", f.csv.string(), "-o", (f.dir / "from_csv.tavrel").string(), "--home", f.home.string()});
}
void BM_MlrCsv100k(benchmark::State& state) { Measure(state, {"mlr", "--icsv", "--ojson", "cat", TheFiles().csv.string()}); }

void BM_ImportJson100k(benchmark::State& state) {
  const Files& f = TheFiles();
  Measure(state, {TAVREL_EXE, "import", f.json.string(), "-o", (f.dir / "from_json.tavrel").string(), "--home", f.home.string()});
}
void BM_JqJson100k(benchmark::State& state) { Measure(state, {"jq", "length", TheFiles().json.string()}); }

void BM_Check100k(benchmark::State& state) {
  const Files& f = TheFiles();
  Measure(state, {TAVREL_EXE, "check", f.large.string(), "--home", f.home.string()});
}
void BM_Mark100k(benchmark::State& state) {
  const Files& f = TheFiles();
  Measure(state, {TAVREL_EXE, "mark", f.large.string(), "-q", "--home", f.home.string()});
}

// A home whose home.par names the 100,000-condition job as the last one, as after marking it.
void BigLastJob(benchmark::State& state, const char* command) {
  const Files& f = TheFiles();
  fs::create_directories(f.bigHome / "plug");
  const std::u16string settings = SettingsFilePath(tk::FromUtf8((f.bigHome / "plug").string() + "/"));
  double rss = 0;
  for (auto _ : state) {
    state.PauseTiming();
    WritePlugSettings(settings, tk::FromUtf8(f.large.string()), 0);
    state.ResumeTiming();
    rss = Run({TAVREL_EXE, command, f.small.string(), "--home", f.bigHome.string()});
    if (rss < 0) {
      state.SkipWithError("tavrel failed");
      return;
    }
  }
  state.counters["rss_MiB"] = rss;
}
void BM_MarkAfter100kLastJob(benchmark::State& state) { BigLastJob(state, "mark"); }
void BM_CheckAfter100kLastJob(benchmark::State& state) { BigLastJob(state, "check"); }

BENCHMARK(BM_CheckMixed10k)->Arg(1)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportCsv100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MlrCsv100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportJson100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JqJson100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Check100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Mark100k)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MarkAfter100kLastJob)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheckAfter100kLastJob)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
