/*
 * Draws bytes from the system's entropy and writes them as lower-case hexadecimal digits.
 */
#include "platform/device/secret.h"

#include <unistd.h>

#include <array>

#include <fmt/core.h>

#include "platform/base/fatal_error.h"

namespace orvanta {

std::string make_secret() {
  // Two digits come from each byte, so secret_length must stay even.
  std::array<unsigned char, secret_length / 2> bytes;
  if (getentropy(bytes.data(), bytes.size()) != 0) throw fatal_error("the system gives no random numbers");
  std::string digits;
  for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
  return digits;
}

}  // namespace orvanta
