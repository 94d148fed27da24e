// Another program, run for a test and never outliving it. Its standard output and error come back as one stream.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/folders.h"

namespace orvanta {

inline std::string built_program(const std::string& name) {
  return executable_folder() + '/' + name;
}

class child_process {
 public:
  // The first argument is the program, which is looked for on the path.
  explicit child_process(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (id_ = fork()) < 0) {
      throw std::runtime_error("cannot start " + arguments.front());
    }
    if (id_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      dup2(output[1], STDERR_FILENO);
      execvp(pointers[0], pointers.data());
      _exit(127);
    }
    close(input[0]);
    close(output[1]);
    input_ = input[1];
    output_ = output[0];
  }
  child_process(const child_process&) = delete;
  child_process& operator=(const child_process&) = delete;
  ~child_process() {
    if (id_ != 0) {
      signal(SIGKILL);
      exit_status();
    }
    end_input();
    close(output_);
  }

  pid_t id() const { return id_; }
  void signal(int number) const { kill(id_, number); }
  bool send(const std::string& bytes) const { return write(input_, bytes.data(), bytes.size()) == std::ssize(bytes); }
  void end_input() { close(std::exchange(input_, -1)); }

  // Nothing when the program has ended, or has been silent for that long.
  std::optional<std::string> next_line(std::chrono::milliseconds patience = std::chrono::minutes(2)) {
    std::size_t end = 0;
    while ((end = unread_.find('\n')) == std::string::npos) {
      pollfd waiting{.fd = output_, .events = POLLIN};
      char bytes[4096];
      const auto count = poll(&waiting, 1, patience.count()) == 1 ? read(output_, bytes, sizeof bytes) : 0;
      if (count <= 0) return std::nullopt;
      unread_.append(bytes, count);
    }
    std::string line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return line;
  }

  std::vector<std::string> remaining_lines() {
    end_input();
    std::vector<std::string> lines;
    while (auto line = next_line()) lines.push_back(std::move(*line));
    return lines;
  }

  // Waits for the end; -1 when a signal brought it.
  int exit_status() {
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t id_ = 0;
  int input_ = -1;
  int output_ = -1;
  std::string unread_;
};

}  // namespace orvanta
