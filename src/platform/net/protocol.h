// What the game and the backend service agree on. Every request is a POST of a JSON object that names the title in a
// header; all but the login also carry the login's token. A refusal is a 4xx status, mostly with {"error": reason}.
#pragma once

#include "platform/net/backend.h"
#include "platform/store/json_reader.h"

namespace orvanta::protocol {

inline constexpr const char* login_path = "/v1/login";            // {"custom_id"} -> {"player_id", "token"}
inline constexpr const char* time_path = "/v1/time";              // {} -> {"time": ISO text, UTC}
inline constexpr const char* title_data_path = "/v1/title-data";  // {} -> {"data": {name: text}}
// {"data": {name: text}} -> the same, with all that the account keeps
inline constexpr const char* user_data_path = "/v1/user-data";

inline constexpr const char* title_header = "X-Title-Id";
inline constexpr const char* token_header = "Authorization";
inline constexpr const char* token_prefix = "Bearer ";

// The message {"data": {name: text}}.
std::string write_named_texts(const title_values& values);
std::optional<title_values> read_named_texts(json_value message);

}  // namespace orvanta::protocol
