#pragma once

// Every figure of the benchmarks is a ratio: the time of what is measured
// over the time of a baseline measured in the same run, so that it holds on
// a machine that is busy with other work. This reporter prints Google
// Benchmark's usual table, keeps each benchmark's time (the median where
// there are repetitions) and prints the ratios at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// One figure: `subject` over `baseline`, on the wall clock or the CPU clock.
struct Ratio {
  std::string what;      // what the figure says, e.g. "enciphering / mt19937 draws"
  std::string subject;   // registered benchmark names
  std::string baseline;
  double goal = 0;       // the most the ratio should be; 0 when there is none
  bool cpu = false;      // compare CPU time instead of wall-clock time
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!single && !median) continue;
      const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
      Measured& m = measured_[run.run_name.function_name];
      m.real = run.GetAdjustedRealTime() / unit;
      m.cpu = run.GetAdjustedCPUTime() / unit;
      m.repetitions = run.repetitions;
      for (const auto& [name, counter] : run.counters) m.counters[name] = counter.value;
    }
  }

  // Prints the ratios; returns false when a benchmark of them did not run.
  bool PrintRatios(const std::vector<Ratio>& ratios) const {
    bool complete = true;
    std::printf("\nRatios against baselines measured in this run:\n");
    for (const Ratio& r : ratios) {
      const auto s = measured_.find(r.subject), b = measured_.find(r.baseline);
      if (s == measured_.end() || b == measured_.end()) {
        std::printf("  %-72s  (not measured)\n", r.what.c_str());
        complete = false;
        continue;
      }
      const double subject = r.cpu ? s->second.cpu : s->second.real;
      const double baseline = r.cpu ? b->second.cpu : b->second.real;
      const double ratio = subject / baseline;
      std::printf("  %-72s %8.2f", r.what.c_str(), ratio);
      if (r.goal > 0) std::printf("   goal <= %.1f: %s", r.goal, ratio <= r.goal ? "met" : "NOT MET");
      std::printf("   [%s, %s time, median of %lld]\n", r.subject.c_str(), r.cpu ? "CPU" : "real",
                  static_cast<long long>(s->second.repetitions));
    }
    return complete;
  }

  // A counter that a benchmark set (e.g. the bytes it worked on), or 0.
  double Counter(const std::string& benchmark, const std::string& counter) const {
    const auto m = measured_.find(benchmark);
    if (m == measured_.end()) return 0;
    const auto c = m->second.counters.find(counter);
    return c == m->second.counters.end() ? 0 : c->second;
  }

  // Wall-clock or CPU seconds per iteration, or 0 when it did not run.
  double Seconds(const std::string& benchmark, bool cpu = false) const {
    const auto m = measured_.find(benchmark);
    return m == measured_.end() ? 0 : (cpu ? m->second.cpu : m->second.real);
  }

 private:
  struct Measured {
    double real = 0;
    double cpu = 0;
    long long repetitions = 1;
    std::map<std::string, double> counters;
  };
  std::map<std::string, Measured> measured_;
};

}  // namespace bench
