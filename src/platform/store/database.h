// A SQLite file whose commits survive a crash or a power cut.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace orvanta {

class database_error : public std::runtime_error {
 public:
  database_error(const std::string& message, bool bad_file) : std::runtime_error(message), bad_file_(bad_file) {}

  // True when the fault lies in what the file holds, not in the disk or the permissions.
  bool bad_file() const { return bad_file_; }

 private:
  bool bad_file_;
};

// Every operation throws `database_error` when it fails.
class database {
 public:
  // Makes the file when it is missing. ":memory:" names a database without one.
  explicit database(const std::string& path);

  // Runs one statement with a text for each "?", and answers the first column of its first row.
  std::optional<std::string> run(const char* sql, std::initializer_list<std::string_view> texts = {}) const;

  // Commits everything that `work` runs, or nothing.
  void transaction(auto&& work) {
    run("BEGIN IMMEDIATE");
    try {
      work();
      run("COMMIT");
    } catch (...) {
      roll_back();
      throw;
    }
  }

 private:
  void check(int status) const;
  void roll_back() noexcept;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace orvanta
