#include "platform/store/save_store.h"

#include <utility>

#include <fmt/core.h>

namespace orvanta {

save_result save_store::write(std::vector<save_entry> entries) {
  entries.insert(entries.begin(), waiting_aside_.begin(), waiting_aside_.end());
  save_result result = commit(entries);
  if (result) waiting_aside_.clear();
  return result;
}

void save_store::keep_aside(std::string_view key) {
  const std::string aside = fmt::format("{}.unreadable", key);
  std::optional<std::string> value = read(key);
  std::optional<std::string> earlier = read(aside);
  if (!value || value == earlier) return;
  if (earlier) {
    int number = 1;
    while (read(fmt::format("{}.{}", aside, number))) ++number;
    waiting_aside_.push_back({fmt::format("{}.{}", aside, number), std::move(*earlier)});
  }
  waiting_aside_.push_back({aside, std::move(*value)});
  if (commit(waiting_aside_)) waiting_aside_.clear();
}

}  // namespace orvanta
