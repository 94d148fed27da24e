// The save store on disk. Its commits wait for the disk to sync, so they run on a writer thread of their own.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/base/fatal_error.h"
#include "platform/base/logger.h"
#include "platform/store/background_writer.h"
#include "platform/store/database.h"
#include "platform/store/save_store.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

constexpr const char* select_value = "SELECT value FROM store WHERE key = ?";

// Holds a writable folder for this process. The system lets go of it however the process ends.
class folder_lock {
 public:
  explicit folder_lock(const std::string& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) throw unwritable(folder, failure.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw unwritable(folder, std::strerror(errno));
    handle_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle_ < 0) throw unwritable(folder, std::strerror(errno));
    // On a file system without locks the game runs unguarded rather than not at all.
    if (flock(handle_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      close(handle_);
      throw fatal_error(fmt::format("another copy of the game is already using the save in {}", folder));
    }
  }
  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;
  ~folder_lock() { close(handle_); }

 private:
  static fatal_error unwritable(const std::string& folder, const std::string& cause) {
    return fatal_error(fmt::format("cannot write to the save folder {}: {}", folder, cause));
  }

  int handle_ = -1;
};

database open_checked(const std::string& path) {
  database file(path);
  if (file.run("PRAGMA quick_check(1)") != "ok") throw database_error("the file is damaged", true);
  file.run("CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value TEXT)");
  file.run(select_value, {""});  // Fails when a table of that name has other columns.
  return file;
}

// Moves the database and its journal to a name that is still free, and answers that name.
std::string rename_aside(const std::string& path) {
  std::string aside = path + ".unreadable";
  for (int number = 1; fs::exists(aside); ++number) aside = fmt::format("{}.unreadable.{}", path, number);
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
  }
  return aside;
}

database open_or_replace(const std::string& path, logger& log) {
  try {
    return open_checked(path);
  } catch (const database_error& fault) {
    if (!fault.bad_file()) throw;
    const std::string aside = rename_aside(path);
    log.error("{} cannot be read ({}); it is kept as {}", path, fault.what(), aside);
    return open_checked(path);
  }
}

class file_save_store final : public save_store {
 public:
  file_save_store(const std::string& folder, logger& log)
      : lock_(folder), file_(open_or_replace((fs::absolute(folder) / "save.db").string(), log)) {}

  std::optional<std::string> read(std::string_view key) const override {
    writer_.wait();
    try {
      return file_.run(select_value, {key});
    } catch (const database_error& fault) {
      throw fatal_error(fmt::format("cannot read {} from the save: {}", key, fault.what()));
    }
  }

  void answer_finished() override { writer_.answer_finished(); }
  void finish_writes() override { writer_.finish(); }

 private:
  void hand_over(std::vector<save_entry> entries, answer done) override {
    writer_.write(std::move(entries), std::move(done));
  }

  // On the writer's thread. The main thread uses the file only while the writer is idle.
  save_result commit(const std::vector<save_entry>& entries) {
    try {
      file_.transaction([&] {
        for (const auto& [key, value] : entries) {
          file_.run("INSERT OR REPLACE INTO store(key, value) VALUES(?, ?)", {key, value});
        }
      });
      return {};
    } catch (const database_error& fault) {
      return {fault.what()};
    }
  }

  folder_lock lock_;
  database file_;
  background_writer writer_{[this](const std::vector<save_entry>& entries) { return commit(entries); }};
};

}  // namespace

std::unique_ptr<save_store> open_save_store(const std::string& folder, logger& log) {
  try {
    return std::make_unique<file_save_store>(folder, log);
  } catch (const fatal_error&) {
    throw;
  } catch (const std::runtime_error& fault) {
    throw fatal_error(fmt::format("cannot open the save in {}: {}", folder, fault.what()));
  }
}

}  // namespace orvanta
