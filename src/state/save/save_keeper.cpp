#include "state/save/save_keeper.h"

#include <utility>

#include "platform/base/logger.h"
#include "platform/store/save_store.h"

namespace orvanta {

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
  std::vector<pending_write> writes = std::exchange(pending_, {});
  std::vector<save_entry> entries;
  for (pending_write& write : writes) entries.push_back({std::move(write.key), std::move(write.json)});

  if (const save_result result = store_.write(std::move(entries)); !result) {
    return log_.error("save に失敗した: {}", result.error);
  }
  for (const pending_write& write : writes) log_.trace("{}", write.saved_line);
}

bool save_keeper::read(const std::string& key, const std::function<bool(std::string_view)>& accept) {
  const auto value = store_.read(key);
  if (!value) return false;
  if (accept(*value)) return true;
  store_.keep_aside(key);
  log_.error("{0} が読めないので {0}.unreadable に退避した", key);
  return false;
}

}  // namespace orvanta
