// Measuring a figure and printing it beside its target.
#pragma once

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace orvanta {

// Keeps every lap, because the median is not moved by the few that the machine spent on something else.
class stopwatch {
 public:
  void time(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    laps_ms_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }

  double median_ms() { return percentile_ms(50); }

  double percentile_ms(int percent) {
    std::ranges::sort(laps_ms_);
    return laps_ms_.at((laps_ms_.size() - 1) * percent / 100);
  }

 private:
  std::vector<double> laps_ms_;
};

struct figure {
  double measured;
  std::optional<double> target;  // the most it may be, or the least where `at_least`; none for a figure told beside
  std::string unit = "ms";
  bool at_least = false;

  bool met() const { return !target || (at_least ? measured >= *target : measured <= *target); }
};

// Puts the figures at the end of the benchmark's line.
inline void report(benchmark::State& state, std::initializer_list<figure> figures) {
  std::string label;
  for (const figure& f : figures) {
    if (!f.target) {
      label += fmt::format(" {:.2f} {}", f.measured, f.unit);
      continue;
    }
    label += fmt::format(" {:.2f} {} (target {}{}: {})", f.measured, f.unit, f.at_least ? "at least " : "", *f.target,
                         f.met() ? "met" : "MISSED");
  }
  state.SetLabel(label);
}

}  // namespace orvanta
