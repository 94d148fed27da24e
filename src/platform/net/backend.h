// The service that gives the game its account, its clock and its news.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/date_time.h"

namespace orvanta {

class device_clock;
struct settings;

using title_values = std::map<std::string, std::string>;

template <class Value>
struct backend_reply {
  std::optional<Value> value;  // Nothing when the request failed,
  std::string error;           // and then why.
};

template <class Value>
using backend_handler = std::function<void(const backend_reply<Value>&)>;

// No call waits for the network. Each request is answered exactly once, from a later `poll`; handlers that are still
// waiting when the backend is destroyed are dropped without running.
class backend {
 public:
  virtual ~backend() = default;

  // Creates the account when there is none, and answers its player identifier. The other requests need a login.
  virtual void login(const std::string& custom_id, backend_handler<std::string> on_reply) = 0;
  // UTC.
  virtual void server_time(backend_handler<date_time> on_reply) = 0;
  virtual void title_data(backend_handler<title_values> on_reply) = 0;

  // Texts kept with the player's account: stores the changes, if any, and answers all that are kept.
  virtual void user_data(const title_values& changes, backend_handler<title_values> on_reply) = 0;

  // Call once a frame. A handler may make further requests.
  virtual void poll() = 0;
};

// The HTTP(S) client when the settings name an address, else the embedded backend on the shipped title data.
std::unique_ptr<backend> open_backend(const settings& chosen, const device_clock& clock,
                                      const std::string& asset_folder);

}  // namespace orvanta
