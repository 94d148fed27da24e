// Stands between the game and the save store: groups writes into one transaction, logs what became of them once the
// disk has them, and keeps an unreadable value aside instead of losing it.
#pragma once

#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/json_record.h"

namespace orvanta {

class logger;
class save_store;

// What a reader made of a stored value: refused whole, or taken, with the places of what it could not use, which took
// fresh values instead.
struct stored_reading {
  bool taken = false;
  std::vector<std::string> replaced;

  static stored_reading refused() { return {}; }
};

// Gives the value, or each entry of an array, that fails `usable` its fresh value, and adds its place to `replaced`.
template <class T>
void replace_unusable(std::string_view name, T& value, const T& fresh, const auto& usable,
                      std::vector<std::string>& replaced) {
  if constexpr (std::ranges::range<T>) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (usable(value[i])) continue;
      value[i] = fresh[i];
      replaced.push_back(entry_name(name, i, i));
    }
  } else if (!usable(value)) {
    value = fresh;
    replaced.emplace_back(name);
  }
}

class save_keeper {
 public:
  save_keeper(save_store& store, logger& log) : store_(store), log_(log) {}
  save_keeper(const save_keeper&) = delete;
  save_keeper& operator=(const save_keeper&) = delete;
  // Waits for the writes still on their way to the disk, so that a game that ends keeps its last save.
  ~save_keeper();

  // Everything that `saves` writes is handed to the store as one write when it returns, all or nothing.
  void together(const std::function<void()>& saves);

  // `saved_line` is logged once the value is really stored; a failure is logged as an error instead.
  void write(std::string key, std::string json, std::string saved_line);

  // Hands the key's value to `accept`, and keeps it aside unless that takes all of it. True when a value was taken.
  bool read(const std::string& key, const std::function<stored_reading(std::string_view json)>& accept);

 private:
  struct pending_write {
    std::string key;
    std::string json;
    std::string saved_line;
  };

  void commit();

  save_store& store_;
  logger& log_;
  std::vector<pending_write> pending_;
  int open_groups_ = 0;
};

}  // namespace orvanta
