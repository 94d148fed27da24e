// Runs the real game with no window, on a simulated clock, and tells what is on its screen. For development and tests.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game.h"
#include "driver/scripted_adverts.h"
#include "platform/base/logger.h"
#include "platform/device/device_clock.h"
#include "platform/device/device_services.h"
#include "platform/device/settings.h"
#include "platform/net/embedded_backend.h"
#include "state/data.h"

namespace orvanta {

struct driver_options : launch_options {
  date_time time = *to_date_time({2026, 1, 1, 0, 30, 0});  // The server's UTC time at frame 0.
  std::int32_t seed = 1;
  // A store to use in place of the save folder, so that a test can restart a game. With neither, nothing is kept.
  save_store* store = nullptr;
  // Show the game's own advert card instead of answering adverts at once.
  bool house_adverts = false;
  // Each frame and each change of focus waits until the saves it made are on the disk, so that the same commands give
  // the same answers and log, and a save is there once its command is answered. Off, the disk takes its time as in
  // the window, for measuring what the frames themselves cost.
  bool waits_for_disk = true;
};

struct shown_text {
  std::string text;
  bool overflow = false;
};

struct reachable_button {
  std::string name;  // Namesakes after the first are "name#2", "name#3", ...
  vec2 centre{0};
};

struct log_line {
  log_level level;
  std::string text;
};

class driver {
 public:
  explicit driver(const driver_options& options = {});
  ~driver();

  // ---- Playing. No frame runs while the game has no focus, but the clock goes on.
  void step(int frames = 1);
  // Steps until the condition holds; false if it still does not after that many frames.
  bool step_until(const std::function<bool()>& condition, int most_frames = 3600);
  void touch(std::vector<vec2> fingers) { input_.fingers = std::move(fingers); }
  void tap(vec2 point);
  void drag(vec2 from, vec2 to, int frames);
  // False when no button of that name can be reached now.
  bool press(std::string_view name);
  void type(std::string_view typed);
  void set_focus(bool focused);
  // Puts an event on a closed block of the current area.
  void place(int block, event_type event, int param);

  // ---- Looking
  std::vector<std::string> scenes() const { return game_->stage1.scene_names(); }
  std::vector<shown_text> texts() const;
  std::vector<reachable_button> buttons() const;
  bool has_scene(std::string_view name) const;
  bool shows_text(std::string_view part) const;
  bool can_press(std::string_view name) const { return button_centre(name).has_value(); }
  // Where the button of that name can be touched now; nothing when it cannot be reached.
  std::optional<vec2> button_centre(std::string_view name) const;
  bool shot(const std::string& file);

  game& played() const { return *game_; }
  data& data1() const { return *game_->data1; }

  // ---- The world outside the game
  std::vector<log_line> lines;
  std::vector<std::string> sounds;
  logger log;
  simulated_clock clock;
  recording_device device;
  const settings chosen;
  embedded_backend server;
  scripted_adverts adverts;

 private:
  struct camera_rig;

  std::unique_ptr<save_store> own_store_;
  std::unique_ptr<audio_device> audio_;
  std::unique_ptr<game> game_;
  std::unique_ptr<camera_rig> camera_;
  input_frame input_;
  bool focused_ = true;
  bool waits_for_disk_ = true;
};

}  // namespace orvanta
