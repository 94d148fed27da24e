// Escaping and checking of web and mail addresses.
#pragma once

#include <string>
#include <string_view>

namespace orvanta {

// RFC 3986: letters, digits and "-._~" stay, and every other byte becomes %XX.
std::string escape_uri_data(std::string_view text);

// An http or https address without control characters.
bool is_web_address(std::string_view address);

// A mailto address without control characters.
bool is_mail_address(std::string_view address);

}  // namespace orvanta
