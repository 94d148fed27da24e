// The real backend service as a child process, and a way to wait for the client's replies.
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/device/folders.h"
#include "platform/net/http_backend.h"

namespace orvanta {

class backend_process {
 public:
  // Returns once the service has printed its first line: where it listens, or why it cannot.
  explicit backend_process(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), executable_folder() + "/orvanta_backend");
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start the service");
    if (id_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(output[1], STDOUT_FILENO);
      dup2(output[1], STDERR_FILENO);
      execv(pointers[0], pointers.data());
      _exit(127);
    }
    close(output[1]);
    for (char c; read(output[0], &c, 1) == 1 && c != '\n';) first_line += c;
    close(output[0]);
  }
  backend_process(const backend_process&) = delete;
  backend_process& operator=(const backend_process&) = delete;

  ~backend_process() {
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    exit_status();
  }

  std::string address() const { return first_line.substr(first_line.find("http://")); }
  std::string endpoint() const { return first_line.substr(first_line.rfind('/') + 1); }

  // A frozen service still takes connections, but answers none.
  void freeze() {
    kill(id_, SIGSTOP);
    waitpid(id_, nullptr, WUNTRACED);
  }
  void thaw() { kill(id_, SIGCONT); }

  int exit_status() {
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string first_line;

 private:
  pid_t id_ = 0;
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
