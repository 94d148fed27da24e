// What the game and the backend service agree on. Every request is a POST of a JSON object that names the title in a
// header; all but the login also carry the login's token. A refusal is a 4xx status, mostly with {"error": reason}.
#pragma once

namespace orvanta::protocol {

inline constexpr const char* login_path = "/v1/login";            // {"custom_id"} -> {"player_id", "token"}
inline constexpr const char* time_path = "/v1/time";              // {} -> {"time": ISO text, UTC}
inline constexpr const char* title_data_path = "/v1/title-data";  // {} -> {"data": {name: text}}

inline constexpr const char* title_header = "X-Title-Id";
inline constexpr const char* token_header = "Authorization";
inline constexpr const char* token_prefix = "Bearer ";

}  // namespace orvanta::protocol
