#include "platform/store/database.h"

#include <sqlite3.h>

namespace orvanta {
namespace {

constexpr int busy_wait_ms = 250;

}  // namespace

database::database(const std::string& path) : connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection_.reset(opened);
  check(status);
  if (sqlite3_db_readonly(opened, "main") == 1) throw database_error("the file is read-only", false);
  sqlite3_busy_timeout(opened, busy_wait_ms);
  run("PRAGMA journal_mode = WAL");
  run("PRAGMA synchronous = FULL");
  // Some builds overwrite freed pages with zeros by default, which doubles what a large value costs to replace.
  run("PRAGMA secure_delete = OFF");
}

std::optional<std::string> database::run(const char* sql, std::initializer_list<std::string_view> texts) const {
  sqlite3_stmt* prepared = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

  int position = 0;
  for (const std::string_view text : texts) {
    const char* bytes = text.empty() ? "" : text.data();  // A null address would bind NULL.
    check(sqlite3_bind_text64(prepared, ++position, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  std::optional<std::string> first;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
    if (first) continue;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
    first = bytes ? std::string(bytes, sqlite3_column_bytes(prepared, 0)) : std::string();
  }
  check(status);
  return first;
}

void database::check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  // A plain error from statements that are known to be good means that the tables are not the expected ones.
  const bool bad_file = status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
  throw database_error(sqlite3_errmsg(connection_.get()), bad_file);
}

void database::roll_back() noexcept {
  sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace orvanta
