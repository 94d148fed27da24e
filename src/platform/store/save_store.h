// The key-value store that holds the saved game.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class logger;

struct save_entry {
  std::string key;
  std::string value;

  bool operator==(const save_entry&) const = default;
};

struct save_result {
  std::string error;  // Empty when the write was made.

  explicit operator bool() const { return error.empty(); }
};

class save_store {
 public:
  using answer = std::function<void(const save_result& result)>;

  virtual ~save_store() = default;

  // Nothing when the key was never written; after every write handed over, the newest value. A store that cannot be
  // read at all throws `fatal_error`, so that a fresh game is never saved over one that is still there.
  virtual std::optional<std::string> read(std::string_view key) const = 0;

  // Writes all the entries, synced, or none of them, without waiting for the disk. Writes are made in the order they
  // are handed over; `done` is told the result on the main thread, from `answer_finished` or `finish_writes`, or at
  // once by a store that writes at once.
  void write(std::vector<save_entry> entries, answer done);

  // Writes and waits for the result.
  [[nodiscard]] save_result write(std::vector<save_entry> entries);

  // Tells the writes that have finished since. Called every frame.
  virtual void answer_finished() {}

  // Waits for every write handed over, then tells them. Called before the game ends.
  virtual void finish_writes() {}

  // Copies the key's value to "<key>.unreadable"; one kept there earlier moves to "<key>.unreadable.<number>". If the
  // copy cannot be written now it becomes part of the next write, so nothing can replace the value before it is safe.
  void keep_aside(std::string_view key);

 private:
  virtual void hand_over(std::vector<save_entry> entries, answer done) = 0;

  std::vector<save_entry> waiting_aside_;
};

// Opens save.db in the folder, making both when missing, and holds the folder against other copies of the game.
// A file that is no sound database is renamed to "save.db.unreadable" and logged. Throws `fatal_error`, leaving the
// save untouched, when the folder is in use or cannot be written.
std::unique_ptr<save_store> open_save_store(const std::string& folder, logger& log);

}  // namespace orvanta
