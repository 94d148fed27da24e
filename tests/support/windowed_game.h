// The shipped program in a real window, on an X display of its own.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "support/child_process.h"

namespace orvanta {

class virtual_display {
 public:
  // Xvfb removes its lock file only when it is asked to stop.
  ~virtual_display() {
    xvfb_.signal(SIGTERM);
    xvfb_.exit_status();
  }

  const std::string& name() const { return name_; }

  std::vector<std::string> xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + name_, "xdotool"});
    return child_process(arguments).remaining_lines();
  }

 private:
  child_process xvfb_{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 640x640x24 2>/dev/null"}};
  const std::string name_ = ':' + xvfb_.next_line().value();
};

class windowed_game : public child_process {
 public:
  // Returns when the first frame is on the screen.
  windowed_game(const virtual_display& display, const std::string& save_folder)
      : child_process({"env", "-u", "SDL_VIDEODRIVER", "-u", "WAYLAND_DISPLAY", "DISPLAY=" + display.name(),
                       "ALSOFT_DRIVERS=null", built_program("orvanta"), "--verbose", "--save", save_folder}),
        display_(display) {
    while (log.empty() || !log.back().ends_with("first frame shown")) {
      const std::optional<std::string> line = next_line();
      if (!line) throw std::runtime_error("the game showed nothing: " + (log.empty() ? "" : log.back()));
      log.push_back(*line);
    }
  }

  std::vector<std::string> log;

  // Takes in what the game logs, until it has been silent that long.
  void read_log(std::chrono::milliseconds silence) {
    while (auto line = next_line(silence)) log.push_back(std::move(*line));
  }

  std::string window_id() const { return display_.xdotool({"search", "--onlyvisible", "--name", "^Orvanta$"}).at(0); }

  // Makes the window too wide, so that the game lies letterboxed in its middle, at half size. `click` relies on this.
  void stretch() const {
    const std::string id = window_id();
    display_.xdotool({"windowmove", id, "0", "0", "windowsize", id, pixels(stretched.x), pixels(stretched.y)});
  }

  void click(vec2 point) const {
    display_.xdotool(
        {"mousemove", pixels((stretched.x + point.x) / 2), pixels((stretched.y - point.y) / 2), "click", "1"});
  }

 private:
  static constexpr vec2 stretched{600, 568};

  static std::string pixels(float value) { return std::to_string(std::lround(value)); }

  const virtual_display& display_;
};

}  // namespace orvanta
