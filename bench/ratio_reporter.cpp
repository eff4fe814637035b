// The ratio table printed after a benchmark run.
#include "bench/ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>

// The base reporter is built with OO_None, so its console lines carry no colour or tabular
// formatting.
TRatioReporter::TRatioReporter(std::vector<TBenchRatio> ratios, std::vector<TBenchTime> times)
    : benchmark::ConsoleReporter(OO_None), Ratios_(std::move(ratios)), Times_(std::move(times)) {}

// Timings are keyed by function name, so repetitions of one benchmark share an entry: failed runs
// are skipped, aggregates other than the median are ignored, each plain repetition overwrites the
// last, and once a median is stored no plain run replaces it.
void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
  benchmark::ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !isMedian) continue;
    TTiming& timing = Timings_[run.run_name.function_name];
    if (timing.FromMedian && !isMedian) continue;
    // The adjusted times are per iteration in the run's unit; dividing by the unit's multiplier
    // gives seconds, e.g. 1500 ns / 1e9 = 1.5e-6 s.
    const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
    timing.Seconds = run.GetAdjustedCPUTime() / unit;
    timing.WallSeconds = run.GetAdjustedRealTime() / unit;
    timing.FromMedian = isMedian;
  }
}

void TRatioReporter::Finalize() {
  std::ostream& out = GetOutputStream();
  int width = 0;
  for (const TBenchRatio& ratio : Ratios_) {
    // The column fits the longest pair label, with 3 for " / " and 7 for " (wall)": 23 + 25 + 10 =
    // 58 for the Draw pair. The table of times uses the same width.
    width =
        std::max(width, static_cast<int>(ratio.Numerator.size() + ratio.Denominator.size()) + 10);
  }
  out << "\nRatios of CPU time per iteration (of wall-clock time where marked)\n";
  // Reset so that MissedTargets counts only this report.
  Missed_ = 0;
  for (const TBenchRatio& ratio : Ratios_) {
    const std::string label =
        ratio.Numerator + " / " + ratio.Denominator + (ratio.WallClock ? " (wall)" : "");
    char target[64] = "no target";
    if (ratio.Target) std::snprintf(target, sizeof target, "target <= %g", *ratio.Target);
    const auto numerator = Timings_.find(ratio.Numerator);
    const auto denominator = Timings_.find(ratio.Denominator);
    char line[512];
    const auto seconds = [&ratio](const TTiming& timing) {
      return ratio.WallClock ? timing.WallSeconds : timing.Seconds;
    };
    // A missing timing or a zero denominator prints "not run" and never counts as missed.
    if (numerator == Timings_.end() || denominator == Timings_.end() ||
        seconds(denominator->second) <= 0) {
      std::snprintf(line, sizeof line, "%-*s  %8s  %s\n", width, label.c_str(), "not run", target);
    } else {
      const double value = seconds(numerator->second) / seconds(denominator->second);
      const char* verdict = "";
      if (ratio.Target) {
        // The target is inclusive: 3e-4 s over 1e-4 s gives 3.000, which meets a target of 3.
        const bool met = value <= *ratio.Target;
        if (!met) ++Missed_;
        verdict = met ? ": met" : ": MISSED";
      }
      std::snprintf(line, sizeof line, "%-*s  %8.3f  %s%s\n", width, label.c_str(), value, target,
                    verdict);
    }
    out << line;
  }
  if (!Times_.empty())
    out << "\nTimes per iteration in ms, of CPU time (of wall-clock time where marked)\n";
  for (const TBenchTime& time : Times_) {
    const std::string label = time.Name + (time.WallClock ? " (wall)" : "");
    const auto timing = Timings_.find(time.Name);
    char line[512];
    if (timing == Timings_.end()) {
      std::snprintf(line, sizeof line, "%-*s  %8s  target <= %g\n", width, label.c_str(), "not run",
                    time.MostSeconds * 1e3);
    } else {
      const double seconds = time.WallClock ? timing->second.WallSeconds : timing->second.Seconds;
      // Times are compared in seconds but printed in milliseconds, target included.
      const bool met = seconds <= time.MostSeconds;
      if (!met) ++Missed_;
      std::snprintf(line, sizeof line, "%-*s  %8.3f  target <= %g: %s\n", width, label.c_str(),
                    seconds * 1e3, time.MostSeconds * 1e3, met ? "met" : "MISSED");
    }
    out << line;
  }
  out.flush();
}
