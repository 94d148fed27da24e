// The client of the backend service, over HTTP or HTTPS.
#pragma once

#include "platform/net/backend.h"
#include "platform/net/http_client.h"

namespace orvanta {

class http_backend final : public backend {
 public:
  // Far longer than the game waits before it shows the error panel, because a late reply still counts.
  static constexpr std::chrono::seconds default_patience{30};

  http_backend(std::string address, std::string title_id, std::chrono::milliseconds patience = default_patience);

  void login(const std::string& custom_id, backend_handler<std::string> on_reply) override;
  void server_time(backend_handler<date_time> on_reply) override;
  void title_data(backend_handler<title_values> on_reply) override;
  void user_data(const title_values& changes, backend_handler<title_values> on_reply) override;
  void poll() override { client_.poll(); }

 private:
  template <class Value, class Read>
  void request(const char* path, std::string body, backend_handler<Value> on_reply, Read read);

  std::string address_;
  std::string title_id_;
  std::string token_;
  http_client client_;
};

}  // namespace orvanta
