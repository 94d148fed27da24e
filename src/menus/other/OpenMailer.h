// Starts a mail in the device's mail program.
#pragma once

#include <string_view>

namespace orvanta {

class device_services;

class OpenMailer {
 public:
  explicit OpenMailer(device_services& device) : device_(device) {}

  // Kenmei is the subject. All three may come from the news, so none can add a header or a recipient.
  void OpenMailerBase(std::string_view Address, std::string_view Kenmei, std::string_view Message) const;

 private:
  device_services& device_;
};

}  // namespace orvanta
