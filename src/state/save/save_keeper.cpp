/*
 * Queues the game's writes, passes them to the store in batches, and reads values back through a
 * check that the caller supplies. A write commits at once unless a together() call is open; when
 * such calls nest, only the outermost commits.
 */
#include "state/save/save_keeper.h"

#include <utility>

#include <fmt/format.h>

#include "platform/base/logger.h"
#include "platform/store/save_store.h"

namespace orvanta {

save_keeper::~save_keeper() {
  store_.finish_writes();
}

void save_keeper::together(const std::function<void()>& saves) {
  ++open_groups_;
  saves();
  if (--open_groups_ == 0) commit();
}

void save_keeper::write(std::string key, std::string json, std::string saved_line) {
  pending_.push_back({std::move(key), std::move(json), std::move(saved_line)});
  if (open_groups_ == 0) commit();
}

void save_keeper::commit() {
  if (pending_.empty()) return;
  // The queue is emptied first, so no later commit sends these entries again.
  std::vector<pending_write> writes = std::exchange(pending_, {});
  std::vector<save_entry> entries;
  std::vector<std::string> saved_lines;
  for (pending_write& write : writes) {
    entries.push_back({std::move(write.key), std::move(write.json)});
    saved_lines.push_back(std::move(write.saved_line));
  }

  // The callback reaches log_ through `this`, so the keeper must outlive it.
  store_.write(std::move(entries), [this, saved_lines = std::move(saved_lines)](const save_result& result) {
    if (!result) return log_.error("save に失敗した: {}", result.error);
    for (const std::string& line : saved_lines) log_.trace("{}", line);
  });
}

bool save_keeper::read(const std::string& key, const std::function<stored_reading(std::string_view)>& accept) {
  const auto value = store_.read(key);
  if (!value) return false;
  const stored_reading reading = accept(*value);
  if (reading.taken && reading.replaced.empty()) return true;
  // A value taken only in part is kept aside too, since the next save under this key would replace
  // it. The answer is still true then.
  store_.keep_aside(key);
  if (!reading.taken) {
    log_.error("{0} が読めないので {0}.unreadable に退避した", key);
  } else {
    log_.error("{0} の {1} が使えないので新しくした ({0}.unreadable に退避した)", key,
               fmt::join(reading.replaced, ", "));
  }
  return reading.taken;
}

}  // namespace orvanta
