// Texts that nobody can guess, for identifiers and tokens.
#pragma once

#include <cstddef>
#include <string>

namespace orvanta {

inline constexpr std::size_t secret_length = 32;

// `secret_length` hexadecimal digits from the system's entropy.
std::string make_secret();

}  // namespace orvanta
