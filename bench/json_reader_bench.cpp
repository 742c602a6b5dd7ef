// Reading the JSON rows of 100,000 mixed conditions (about 40 MB, as tavrel export writes
// them): tavrel's own reader, item by item, beside the Debian-packaged readers nlohmann-json
// (a document tree, and its SAX interface) and simdjson (its DOM parser), each only parsing,
// with the peak heap each needs (heap_peak_MiB). Neither packaged reader takes a lone
// surrogate escape ("\ud800"), which tavrel's export writes for a text of a UTF-16 job that
// holds one, so neither could read back every export.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "apps/tavrel/job_rows.h"
#include "apps/tavrel/json_reader.h"
#include "bench/heap_counter.h"
#include "bench/mixed_job.h"

namespace {
const std::string& Rows() {
  static const std::string rows = cli::JobJson(bench::MixedJob(100000));
  return rows;
}

void Report(benchmark::State& state, int64_t peak) {
  state.counters["heap_peak_MiB"] = static_cast<double>(peak) / (1 << 20);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Rows().size()));
}

void BM_Tavrel(benchmark::State& state) {
  const std::string& rows = Rows();
  int64_t peak = 0;
  for (auto _ : state) {
    bench::ResetHeapPeak();
    size_t members = 0;
    const std::string why = cli::ReadJsonArray(rows, [&](const cli::JsonValue& item) {
      members += item.members.size();
      return std::string();
    });
    if (!why.empty() || members == 0) state.SkipWithError(why.c_str());
    peak = bench::HeapPeakSinceReset();
  }
  Report(state, peak);
}

void BM_NlohmannTree(benchmark::State& state) {
  const std::string& rows = Rows();
  int64_t peak = 0;
  for (auto _ : state) {
    bench::ResetHeapPeak();
    const nlohmann::json doc = nlohmann::json::parse(rows);
    benchmark::DoNotOptimize(doc.size());
    peak = bench::HeapPeakSinceReset();
  }
  Report(state, peak);
}

// Counts the values of a document as nlohmann-json's SAX parser hands them over.
struct CountingSax : nlohmann::json_sax<nlohmann::json> {
  size_t values = 0;
  bool null() override { return ++values; }
  bool boolean(bool) override { return ++values; }
  bool number_integer(number_integer_t) override { return ++values; }
  bool number_unsigned(number_unsigned_t) override { return ++values; }
  bool number_float(number_float_t, const string_t&) override { return ++values; }
  bool string(string_t&) override { return ++values; }
  bool binary(binary_t&) override { return ++values; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

void BM_NlohmannSax(benchmark::State& state) {
  const std::string& rows = Rows();
  int64_t peak = 0;
  for (auto _ : state) {
    bench::ResetHeapPeak();
    CountingSax sax;
    if (!nlohmann::json::sax_parse(rows, &sax) || sax.values == 0) state.SkipWithError("nlohmann-json refused the rows");
    peak = bench::HeapPeakSinceReset();
  }
  Report(state, peak);
}

void BM_Simdjson(benchmark::State& state) {
  int64_t peak = 0;
  for (auto _ : state) {
    bench::ResetHeapPeak();
    const simdjson::padded_string rows(Rows());  // the padded copy simdjson reads from
    simdjson::dom::parser parser;
    simdjson::dom::element doc;
    if (parser.parse(rows).get(doc)) state.SkipWithError("simdjson refused the rows");
    benchmark::DoNotOptimize(doc);
    peak = bench::HeapPeakSinceReset();
  }
  Report(state, peak);
}

BENCHMARK(BM_Tavrel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannSax)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simdjson)->Unit(benchmark::kMillisecond);
}  // namespace
