// The backend's HTTP face: it checks each request and answers the login, the time, the title data and
// the user data.
#pragma once

#include <mutex>
#include <string>

#include <httplib.h>

#include "platform/net/backend.h"

namespace orvanta {

class accounts;
class json_value;
class logger;

class service {
 public:
  service(std::string title_id, const title_values& values, accounts& players, logger& log);

  // Port 0 takes any free one. Answers the port taken, or throws `fatal_error`.
  int bind(const std::string& host, int port);

  // Answers requests for as long as the process lives. Every change is committed before it is answered, so the process
  // may be ended at any moment.
  void run();

 private:
  enum class access { open, logged_in };
  using operation = std::function<std::string(const std::string& player_id, json_value request)>;

  void route(const char* path, access needed, operation answer);
  // Answers the player who is logged in; empty where none need be.
  std::string check_caller(const httplib::Request& request, access needed);
  std::string login(json_value request);
  std::string user_data(const std::string& player_id, json_value request);

  std::string title_id_;
  accounts& players_;
  logger& log_;
  std::mutex log_mutex_;  // Requests are answered on several threads.
  httplib::Server http_;
};

}  // namespace orvanta
