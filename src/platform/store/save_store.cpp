/*
 * Adds to the plain store the copies of unreadable values, which wait in a list until a write has
 * carried them to the disk. Every write takes the waiting copies along, and its answer strikes
 * them off if it succeeded.
 */
#include "platform/store/save_store.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace orvanta {

void save_store::write(std::vector<save_entry> entries, answer done) {
  std::vector<save_entry> aside = waiting_aside_;
  entries.insert(entries.begin(), aside.begin(), aside.end());
  hand_over(std::move(entries), [this, aside = std::move(aside), done = std::move(done)](const save_result& result) {
    // Strikes off just what this write carried: copies added while it was under way stay for the
    // next.
    if (result) std::erase_if(waiting_aside_, [&](const save_entry& kept) { return std::ranges::count(aside, kept); });
    done(result);
  });
}

save_result save_store::write(std::vector<save_entry> entries) {
  save_result told{"the write was never answered"};
  write(std::move(entries), [&told](const save_result& result) { told = result; });
  // The callback refers to a local, so it must have run before this returns.
  finish_writes();
  return told;
}

void save_store::keep_aside(std::string_view key) {
  const std::string aside = fmt::format("{}.unreadable", key);
  std::optional<std::string> value = read(key);
  std::optional<std::string> earlier = read(aside);
  if (!value || value == earlier) return;
  if (earlier) {
    // With "k.unreadable.1" taken, the earlier copy of "k" moves to "k.unreadable.2".
    int number = 1;
    while (read(fmt::format("{}.{}", aside, number))) ++number;
    waiting_aside_.push_back({fmt::format("{}.{}", aside, number), std::move(*earlier)});
  }
  waiting_aside_.push_back({aside, std::move(*value)});
  // Should this fail, the copies go with the next write.
  [[maybe_unused]] const save_result kept = write({});
}

}  // namespace orvanta
