// The console report of a benchmark run, followed by the ratios of its paired benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// One line of the ratio table: the CPU time per iteration of Numerator over Denominator, both
// benchmark names as registered (without "/iterations:..." suffixes), and the largest ratio
// that still meets the target, if the pair has one.
struct TBenchRatio {
  std::string Numerator;
  std::string Denominator;
  std::optional<double> Target;
  // Compare wall-clock time instead: for work shared among threads, where CPU time adds up.
  bool WallClock = false;
};

// One line of the table of times: the time per iteration of Name, as registered, and the most it
// may take.
struct TBenchTime {
  std::string Name;
  double MostSeconds = 0;
  bool WallClock = false;  // the wall clock's time rather than the CPU's
};

// Prints every run as the console reporter does and, at the end, one line per ratio with its
// target, then one per time. A pair whose benchmarks did not both run (filtered out, or failed),
// or a time whose benchmark did not, prints as such. With repetitions the median is used.
class TRatioReporter final : public benchmark::ConsoleReporter {
 public:
  explicit TRatioReporter(std::vector<TBenchRatio> ratios, std::vector<TBenchTime> times = {});

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  // How many ratios and times missed their target in the finished run.
  int MissedTargets() const { return Missed_; }

 private:
  struct TTiming {
    double Seconds = 0.0;
    double WallSeconds = 0.0;
    bool FromMedian = false;
  };

  std::vector<TBenchRatio> Ratios_;
  std::vector<TBenchTime> Times_;
  std::map<std::string, TTiming> Timings_;
  int Missed_ = 0;
};
