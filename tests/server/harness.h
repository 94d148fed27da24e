// The real backend service as a child process, and a way to wait for the client's replies.
#pragma once

#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/http_backend.h"
#include "support/child_process.h"

namespace orvanta {

class backend_process : public child_process {
 public:
  // Returns once the service has printed its first line: where it listens, or why it cannot.
  explicit backend_process(std::vector<std::string> arguments)
      : child_process(with_program(std::move(arguments))), first_line(next_line().value_or("")) {}

  std::string address() const { return first_line.substr(first_line.find("http://")); }
  std::string endpoint() const { return first_line.substr(first_line.rfind('/') + 1); }

  // A frozen service still takes connections, but answers none.
  void freeze() {
    signal(SIGSTOP);
    waitpid(id(), nullptr, WUNTRACED);
  }
  void thaw() { signal(SIGCONT); }

  const std::string first_line;

 private:
  static std::vector<std::string> with_program(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), built_program("orvanta_backend"));
    return arguments;
  }
};

// A proxy of the developer's must not come between the client and the loopback address.
inline void bypass_proxies() {
  setenv("no_proxy", "*", 1);
}

// Polls as the game's frames do, until the reply is there.
template <class Reply>
Reply await(auto& client, const std::optional<Reply>& reply) {
  for (int frame = 0; frame < 20'000 && !reply; ++frame) {
    client.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return reply.value();
}

template <class Reply>
auto into(std::optional<Reply>& slot) {
  return [&slot](const Reply& reply) { slot = reply; };
}

inline backend_reply<std::string> log_in(backend& client, const std::string& custom_id = "my-device") {
  std::optional<backend_reply<std::string>> reply;
  client.login(custom_id, into(reply));
  return await(client, reply);
}

inline backend_reply<date_time> ask_time(backend& client) {
  std::optional<backend_reply<date_time>> reply;
  client.server_time(into(reply));
  return await(client, reply);
}

inline backend_reply<title_values> ask_title_data(backend& client) {
  std::optional<backend_reply<title_values>> reply;
  client.title_data(into(reply));
  return await(client, reply);
}

}  // namespace orvanta
