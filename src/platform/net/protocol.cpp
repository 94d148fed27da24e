/*
 * Converts between named texts and the message that wraps them in a "data" object, the same form
 * in both directions.
 */
#include "platform/net/protocol.h"

#include "platform/store/json_writer.h"

namespace orvanta::protocol {

std::string write_named_texts(const title_values& values) {
  json_writer out;
  out.begin_object().key("data").begin_object();
  for (const auto& [name, text] : values) out.key(name).string(text);
  return out.end_object().end_object().take();
}

// One value that is not a string rejects the whole message. An empty "data" object is valid and
// gives an empty map.
std::optional<title_values> read_named_texts(json_value message) {
  if (!message["data"].is_object()) return std::nullopt;
  title_values values;
  for (const auto& [name, value] : message["data"].members()) {
    const std::optional<std::string_view> text = value.as_string();
    if (!text) return std::nullopt;
    values[std::string(name)] = *text;
  }
  return values;
}

}  // namespace orvanta::protocol
