// Stands between the game and the save store: groups writes into one transaction, logs what became of them once the
// disk has them, and keeps an unreadable value aside instead of losing it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class logger;
class save_store;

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

  // Hands the key's value to `accept`, and keeps it aside if that refuses it. True when a value was accepted.
  bool read(const std::string& key, const std::function<bool(std::string_view json)>& accept);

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
