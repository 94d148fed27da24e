/*
 * Answers the game's questions about a real device from the system and SDL, and guards the opening
 * of addresses. The identifier is read or made once, when the device is constructed, and the
 * system's names are fetched then too; the language is asked for anew on each call. Addresses go
 * through open_address, which checks them before the private launch of the derived class sees
 * them.
 */
#include "platform/device/device_services.h"

#include <sys/utsname.h>

#include <SDL_locale.h>
#include <SDL_misc.h>

#include "platform/base/fatal_error.h"
#include "platform/base/logger.h"
#include "platform/device/secret.h"
#include "platform/device/uri.h"
#include "platform/store/files.h"

namespace orvanta {
namespace {

constexpr const char* fallback_language = "ja";

std::string kept_identifier(const std::string& path) {
  const std::string kept = read_file(path).value_or("");
  // Accepts just what make_secret produces. Anything else, even one character too many, is
  // overwritten with a new identifier, so a change to that format must still accept the files
  // already written.
  if (kept.size() == secret_length && kept.find_first_not_of("0123456789abcdef") == std::string::npos) return kept;
  const std::string made = make_secret();
  if (!write_file(path, made)) throw fatal_error("cannot write " + path);
  return made;
}

class real_device final : public device_services {
 public:
  real_device(const std::string& save_folder, logger& log)
      : device_services(log), identifier_(kept_identifier(save_folder + "/device_id")) {
    uname(&system_);
  }

  std::string identifier() const override { return identifier_; }
  std::string name() const override { return system_.nodename; }
  std::string app_version() const override { return built_version(); }

  std::string operating_system() const override {
    return fmt::format("{} {} {}", system_.sysname, system_.release, system_.machine);
  }

  std::string language() const override {
    // SDL returns the whole list as one block, freed here in one go, with the preferred language
    // first. A null pointer or an empty list leads to the fallback.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return fallback_language;
    const std::string code = preferred->language;
    return preferred->country ? code + '_' + preferred->country : code;
  }

 private:
  // SDL passes the address to the system's opener as one argument, with no shell in between.
  bool launch(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }

  std::string identifier_;
  utsname system_{};
};

}  // namespace

std::string built_version() {
  return ORVANTA_VERSION;
}

bool device_services::open_address(const std::string& address) {
  if (!is_web_address(address) && !is_mail_address(address)) {
    // Escaped, because a refused address may hold control characters, such as a line break that
    // would split the log line.
    log_.error("refused to open an address that is neither web nor mail: {}", escape_uri_data(address));
    return false;
  }
  const bool opened = launch(address);
  if (!opened) log_.warning("nothing on this device opens {}", address);
  return opened;
}

std::unique_ptr<device_services> open_real_device(const std::string& save_folder, logger& log) {
  return std::make_unique<real_device>(save_folder, log);
}

}  // namespace orvanta
