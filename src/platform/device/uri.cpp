/*
 * Escapes text for use in addresses and recognises web and mail addresses by their scheme.
 */
#include "platform/device/uri.h"

#include <algorithm>

#include <fmt/core.h>

namespace orvanta {
namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool is_unreserved(char c) {
  return (lower(c) >= 'a' && lower(c) <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

// Takes an unsigned char: as a negative char, a byte of UTF-8 text would compare below 0x20 and be
// refused.
bool is_control(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

bool has_scheme(std::string_view address, std::string_view scheme) {
  // Only the address is lowered, so the scheme must be passed in lower case. An address with
  // nothing after the scheme fails.
  return address.size() > scheme.size() && std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lower) &&
         std::ranges::none_of(address, is_control);
}

}  // namespace

std::string escape_uri_data(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (is_unreserved(c)) {
      escaped += c;
    } else {
      // The percent sign is escaped as well, so escaping twice changes the text: "a b" gives
      // "a%20b", then "a%2520b".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

bool is_web_address(std::string_view address) {
  return has_scheme(address, "http://") || has_scheme(address, "https://");
}

bool is_mail_address(std::string_view address) {
  return has_scheme(address, "mailto:");
}

}  // namespace orvanta
