// The players' accounts and their logins. Only hashes of identifiers and tokens are stored, so that a copy of the
// database lets nobody log in. Safe to use from several threads; failures are thrown as `database_error`.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "platform/net/backend.h"
#include "platform/store/database.h"

namespace orvanta {

struct login_grant {
  std::string player_id;
  std::string token;
};

class accounts {
 public:
  // A player's newest tokens stay good, because the replies to a login and to its retry may arrive in either order.
  static constexpr int tokens_per_player = 8;

  explicit accounts(const std::string& database_path);

  // Creates the account when there is none.
  login_grant login(std::string_view custom_id);

  // The player to whom the token was given.
  std::optional<std::string> holder_of(std::string_view token);

  // Answers all that the account keeps after the changes; nothing, and no change, when that would be too much.
  std::optional<title_values> update_user_data(const std::string& player_id, const title_values& changes);

 private:
  std::mutex mutex_;
  database file_;
};

}  // namespace orvanta
