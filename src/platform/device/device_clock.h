// The device's clock, in UTC. It is handed in, so that a run can be repeated on a simulated one.
#pragma once

#include <cstdint>

#include "platform/device/date_time.h"

namespace orvanta {

class device_clock {
 public:
  virtual ~device_clock() = default;
  virtual date_time now() const = 0;
};

class real_clock final : public device_clock {
 public:
  date_time now() const override { return std::chrono::floor<time_span>(std::chrono::system_clock::now()); }
};

class simulated_clock final : public device_clock {
 public:
  explicit simulated_clock(date_time start) : start_(start) {}

  date_time now() const override { return start_ + std::chrono::floor<time_span>(frames_); }

  // Moves the clock on, or back when the span is negative.
  void advance(time_span span) { start_ += span; }

  // Frames are counted apart, so that sixty of them make exactly one second.
  void advance_frame() { ++frames_; }

 private:
  date_time start_;
  std::chrono::duration<std::int64_t, std::ratio<1, 60>> frames_{0};
};

}  // namespace orvanta
