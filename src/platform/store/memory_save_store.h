// A save store that lasts only as long as the object, for runs that should leave nothing behind. It writes at once.
#pragma once

#include <map>

#include "platform/store/save_store.h"

namespace orvanta {

class memory_save_store final : public save_store {
 public:
  std::optional<std::string> read(std::string_view key) const override {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  }

  std::map<std::string, std::string, std::less<>> values;
  bool full = false;  // While set, every write fails as on a full disk.
  int commits = 0;

 private:
  void hand_over(std::vector<save_entry> entries, answer done) override { done(commit(entries)); }

  save_result commit(const std::vector<save_entry>& entries) {
    if (full) return {"the store is full"};
    for (const auto& [key, value] : entries) values[key] = value;
    ++commits;
    return {};
  }
};

}  // namespace orvanta
