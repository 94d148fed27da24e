// HTTP(S) requests that advance a little at each poll, so that none ever holds up a frame.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvanta {

struct http_response {
  int status = 0;
  std::string body;
  std::string error;  // Not empty when no whole response arrived.
};

// Certificates are checked and redirections are not followed.
class http_client {
 public:
  using handler = std::function<void(const http_response&)>;

  // A request that takes longer than `patience` fails.
  explicit http_client(std::chrono::milliseconds patience);
  ~http_client();

  // Each header is a whole line, "Name: value".
  void post(const std::string& address, const std::vector<std::string>& headers, std::string body, handler on_response);

  // Runs the handlers of the requests that have ended.
  void poll();

 private:
  class transfer;
  struct session;
  std::unique_ptr<session> session_;
  std::chrono::milliseconds patience_;
};

}  // namespace orvanta
