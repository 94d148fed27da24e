/*
 * Keeps accounts, logins and players' texts in three SQLite tables that share player_id. A login
 * turns a custom id into a player_id and a fresh token, holder_of turns a token back into the
 * player_id, and update_user_data reads or merges the texts kept under it. Custom ids and tokens
 * pass through hash_of on writing and on lookup alike. One mutex makes calls on the single
 * database object take turns.
 */
#include "accounts.h"

#include <array>

#include <fmt/core.h>
#include <openssl/sha.h>

#include "platform/device/secret.h"
#include "platform/net/protocol.h"

namespace orvanta {
namespace {

constexpr std::size_t most_user_data = 16 << 10;

// Identifiers and tokens are long random texts, so a plain hash is enough to hide them.
std::string hash_of(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
  std::string digits;
  // Two digits a byte, with a leading zero: 10 becomes "0a", so a digest always gives 64 digits.
  for (const unsigned char byte : digest) digits += fmt::format("{:02x}", byte);
  return digits;
}

}  // namespace

accounts::accounts(const std::string& database_path) : file_(database_path) {
  file_.run("CREATE TABLE IF NOT EXISTS account(id_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL)");
  file_.run("CREATE TABLE IF NOT EXISTS login(number INTEGER PRIMARY KEY, token_hash TEXT UNIQUE, player_id TEXT)");
  file_.run("CREATE TABLE IF NOT EXISTS user_data(player_id TEXT PRIMARY KEY, texts TEXT NOT NULL)");
  file_.run("CREATE INDEX IF NOT EXISTS login_by_player ON login(player_id)");
}

login_grant accounts::login(std::string_view custom_id) {
  const std::string id_hash = hash_of(custom_id);
  login_grant grant{.token = make_secret()};

  const std::lock_guard lock(mutex_);
  file_.transaction([&] {
    // For a known id_hash the insert is ignored and the new secret dropped, so the SELECT below
    // finds the earlier player_id. It finds a row in either case, which value() relies on.
    file_.run("INSERT OR IGNORE INTO account(id_hash, player_id) VALUES(?, ?)", {id_hash, make_secret()});
    grant.player_id = file_.run("SELECT player_id FROM account WHERE id_hash = ?", {id_hash}).value();
    file_.run("INSERT INTO login(token_hash, player_id) VALUES(?, ?)", {hash_of(grant.token), grant.player_id});
    // SQLite numbers a new row one above the largest, so the highest numbers are the newest.
    // OFFSET skips the player's newest 8 and a ninth login deletes the first; LIMIT -1 sets no
    // limit, as SQLite takes OFFSET only after a LIMIT.
    file_.run(
        "DELETE FROM login WHERE number IN "
        "(SELECT number FROM login WHERE player_id = ? ORDER BY number DESC LIMIT -1 OFFSET ?)",
        {grant.player_id, std::to_string(tokens_per_player)});
  });
  return grant;
}

std::optional<std::string> accounts::holder_of(std::string_view token) {
  const std::string token_hash = hash_of(token);
  const std::lock_guard lock(mutex_);
  return file_.run("SELECT player_id FROM login WHERE token_hash = ?", {token_hash});
}

std::optional<title_values> accounts::update_user_data(const std::string& player_id, const title_values& changes) {
  const std::lock_guard lock(mutex_);
  const json_document stored(file_.run("SELECT texts FROM user_data WHERE player_id = ?", {player_id}).value_or(""));
  title_values kept = protocol::read_named_texts(stored.root()).value_or(title_values{});
  if (changes.empty()) return kept;

  for (const auto& [name, text] : changes) kept[name] = text;
  const std::string texts = protocol::write_named_texts(kept);
  // Measured on the merged JSON, names included: 16384 bytes still pass, 16385 do not, and the old
  // row stays.
  if (texts.size() > most_user_data) return std::nullopt;
  file_.run("INSERT OR REPLACE INTO user_data(player_id, texts) VALUES(?, ?)", {player_id, texts});
  return kept;
}

}  // namespace orvanta
