/*
 * Turns log levels into names and spdlog levels, and builds the sink that prints log lines on
 * standard error.
 */
#include "platform/base/logger.h"

#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace orvanta {
namespace {

spdlog::level::level_enum spdlog_level(log_level level) {
  // Indexed by the enumerator's value, here and in level_name, so both tables must keep the order
  // of log_level.
  constexpr spdlog::level::level_enum levels[] = {spdlog::level::trace, spdlog::level::warn, spdlog::level::err};
  return levels[static_cast<int>(level)];
}

}  // namespace

std::string_view level_name(log_level level) {
  constexpr std::string_view names[] = {"trace", "warning", "error"};
  return names[static_cast<int>(level)];
}

logger::sink console_sink(log_level lowest) {
  auto console = std::make_shared<spdlog::logger>("orvanta", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
  console->set_pattern("%T.%e %^%l%$ %v");
  console->set_level(spdlog_level(lowest));
  // The lambda shares ownership of the spdlog logger, which therefore lives as long as a copy of
  // the sink does.
  return [console](log_level level, std::string_view line) { console->log(spdlog_level(level), line); };
}

}  // namespace orvanta
