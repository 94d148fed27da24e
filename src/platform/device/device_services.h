// What the game asks of the device it runs on: who and what it is, and opening pages and mail.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace orvanta {

class logger;

// The version of this build, such as "1.0.0".
std::string built_version();

class device_services {
 public:
  virtual ~device_services() = default;

  // The key to the player's account at the backend: never log it.
  virtual std::string identifier() const = 0;
  virtual std::string name() const = 0;
  virtual std::string operating_system() const = 0;
  // A language code such as "ja", with the country when that is known: "zh_TW".
  virtual std::string language() const = 0;
  virtual std::string app_version() const = 0;

  // Hands an http, https or mailto address to the browser or the mail program. Any other is refused and logged, since
  // addresses also come from the backend's news.
  bool open_address(const std::string& address);

 protected:
  explicit device_services(logger& log) : log_(log) {}

 private:
  virtual bool launch(const std::string& address) = 0;

  logger& log_;
};

// The identifier is random, made once and kept in the save folder, which the save store must already hold. Throws
// `fatal_error` when it cannot be kept.
std::unique_ptr<device_services> open_real_device(const std::string& save_folder, logger& log);

// A device with fixed answers, which notes the addresses instead of opening them.
class recording_device final : public device_services {
 public:
  explicit recording_device(logger& log) : device_services(log) {}

  std::string identifier() const override { return "0123456789abcdef0123456789abcdef"; }
  std::string name() const override { return "Simulated device"; }
  std::string operating_system() const override { return "Simulated OS"; }
  std::string language() const override { return "ja"; }
  std::string app_version() const override { return version; }

  std::string version = built_version();
  std::vector<std::string> opened;

 private:
  bool launch(const std::string& address) override {
    opened.push_back(address);
    return true;
  }
};

}  // namespace orvanta
