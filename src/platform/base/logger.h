// The developer log, at three levels. Faults in tables, scripts and services are logged and the game goes on.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace orvanta {

enum class log_level { trace, warning, error };

std::string_view level_name(log_level level);

class logger {
 public:
  using sink = std::function<void(log_level, std::string_view)>;

  explicit logger(sink destination) : sink_(std::move(destination)) {}

  template <class... Args>
  void trace(fmt::format_string<Args...> pattern, Args&&... args) {
    sink_(log_level::trace, fmt::format(pattern, std::forward<Args>(args)...));
  }

  template <class... Args>
  void warning(fmt::format_string<Args...> pattern, Args&&... args) {
    sink_(log_level::warning, fmt::format(pattern, std::forward<Args>(args)...));
  }

  template <class... Args>
  void error(fmt::format_string<Args...> pattern, Args&&... args) {
    sink_(log_level::error, fmt::format(pattern, std::forward<Args>(args)...));
  }

 private:
  sink sink_;
};

// A sink that writes the lines of at least the given level to standard error.
logger::sink console_sink(log_level lowest);

}  // namespace orvanta
