// The backend of a game without a server: the device's clock is the server's, and the title data is the shipped one.
#pragma once

#include <vector>

#include "platform/net/backend.h"

namespace orvanta {

class embedded_backend final : public backend {
 public:
  embedded_backend(const device_clock& clock, title_values values) : clock_(clock), values_(std::move(values)) {}

  void login(const std::string& custom_id, backend_handler<std::string> on_reply) override;
  void server_time(backend_handler<date_time> on_reply) override;
  void title_data(backend_handler<title_values> on_reply) override;
  void user_data(const title_values& changes, backend_handler<title_values> on_reply) override;
  void poll() override;

  // While unreachable every request fails, as when a server is down.
  void set_reachable(bool reachable) { reachable_ = reachable; }

 private:
  template <class Value>
  void answer_later(backend_handler<Value> on_reply, std::function<Value()> answer);

  const device_clock& clock_;
  title_values values_;
  title_values user_values_;
  std::vector<std::function<void()>> waiting_;
  bool reachable_ = true;
};

}  // namespace orvanta
