/*
 * Builds a mailto address from recipient, subject and body and hands it to the device. Each part
 * is escaped before it is joined, so that a ? or & inside the text cannot start a new field.
 */
#include "menus/other/OpenMailer.h"

#include <fmt/core.h>

#include "platform/device/device_services.h"
#include "platform/device/uri.h"

namespace orvanta {
namespace {

// Ordinary addresses hold these, and they separate nothing in a mailto address.
constexpr std::string_view harmless_signs = "+!$'*";

std::string escape_address(std::string_view address) {
  // Only the last @ divides name from host; in a@b@c the first one is escaped. Without any @ this
  // is npos, which no index reaches.
  const std::size_t at_sign = address.rfind('@');
  std::string escaped;
  for (std::size_t i = 0; i < address.size(); ++i) {
    const std::string_view byte = address.substr(i, 1);
    const bool stays = i == at_sign || harmless_signs.find(byte) != std::string_view::npos;
    escaped += stays ? std::string(byte) : escape_uri_data(byte);
  }
  return escaped;
}

}  // namespace

void OpenMailer::OpenMailerBase(std::string_view Address, std::string_view Kenmei, std::string_view Message) const {
  device_.open_address(fmt::format("mailto:{}?subject={}&body={}", escape_address(Address), escape_uri_data(Kenmei),
                                   escape_uri_data(Message)));
}

}  // namespace orvanta
