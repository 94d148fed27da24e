/*
 * Speaks the JSON protocol of the backend service through `http_client`. Each call builds a body
 * and hands `request` a reader for the reply; `interpret` then turns the response into a value or
 * an error for the caller's handler. A successful login stores the token that later requests
 * carry, so it has to be answered before they are made.
 */
#include "platform/net/http_backend.h"

#include <fmt/core.h>

#include "platform/device/uri.h"
#include "platform/net/protocol.h"
#include "platform/store/json_reader.h"
#include "platform/store/json_writer.h"

namespace orvanta {
namespace {

constexpr int status_ok = 200;

// A token goes back out in a header, where a line break would let the sender add headers of their own.
bool is_token(std::string_view text) {
  // A token with any character that escaping would alter is refused, as is an empty one.
  return !text.empty() && escape_uri_data(text) == text;
}

std::optional<date_time> read_time(json_value reply) {
  return parse_iso_text(reply["time"].as_string().value_or(""));
}

// `read` must return a value that owns its texts, because the document it reads from is gone when
// this returns.
template <class Value, class Read>
backend_reply<Value> interpret(const http_response& response, const Read& read) {
  if (!response.error.empty()) return {.error = response.error};
  // Parsed before the status is checked, since a refusal may carry its reason in the body. At most
  // 200 characters of that reason are kept.
  const json_document document(response.body);
  if (response.status != status_ok) {
    const std::string_view reason = document.root()["error"].as_string().value_or("no reason given");
    return {.error = fmt::format("HTTP {}: {:.200}", response.status, reason)};
  }
  std::optional<Value> value = read(document.root());
  if (!value) return {.error = "the reply is malformed"};
  return {std::move(value)};
}

}  // namespace

// All trailing slashes are dropped because the protocol's paths begin with one; otherwise the two
// would join as "//v1/login".
http_backend::http_backend(std::string address, std::string title_id, std::chrono::milliseconds patience)
    : address_(std::move(address)), title_id_(std::move(title_id)), client_(patience) {
  while (address_.ends_with('/')) address_.pop_back();
}

template <class Value, class Read>
void http_backend::request(const char* path, std::string body, backend_handler<Value> on_reply, Read read) {
  std::vector<std::string> headers{"Content-Type: application/json",
                                   fmt::format("{}: {}", protocol::title_header, title_id_)};
  // The headers are fixed when the request is made, so one posted before the login's reply has no
  // token.
  if (!token_.empty())
    headers.push_back(fmt::format("{}: {}{}", protocol::token_header, protocol::token_prefix, token_));
  client_.post(address_ + path, headers, std::move(body),
               [on_reply = std::move(on_reply), read](const http_response& response) {
                 on_reply(interpret<Value>(response, read));
               });
}

void http_backend::login(const std::string& custom_id, backend_handler<std::string> on_reply) {
  std::string body = json_writer().begin_object().key("custom_id").string(custom_id).end_object().take();
  // Capturing `this` is sound because `client_` holds the closure and is itself a member, so the
  // closure cannot outlive the backend.
  const auto read_login = [this](json_value reply) -> std::optional<std::string> {
    const std::optional<std::string_view> player_id = reply["player_id"].as_string();
    const std::string_view token = reply["token"].as_string().value_or("");
    // Both parts must be good before the token is stored; a malformed reply leaves the earlier
    // token in place. The store happens before the caller's handler runs, so that handler can
    // already make requests that need a login.
    if (!player_id || !is_token(token)) return std::nullopt;
    token_ = token;
    return std::string(*player_id);
  };
  request(protocol::login_path, std::move(body), std::move(on_reply), read_login);
}

void http_backend::server_time(backend_handler<date_time> on_reply) {
  request(protocol::time_path, "{}", std::move(on_reply), read_time);
}

void http_backend::title_data(backend_handler<title_values> on_reply) {
  request(protocol::title_data_path, "{}", std::move(on_reply), protocol::read_named_texts);
}

void http_backend::user_data(const title_values& changes, backend_handler<title_values> on_reply) {
  request(protocol::user_data_path, protocol::write_named_texts(changes), std::move(on_reply),
          protocol::read_named_texts);
}

}  // namespace orvanta
