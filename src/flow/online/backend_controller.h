// The game's client of the backend: logs in, sets the game clock and fetches the title data, one request at a time, and
// saves the game when it loses focus.
#pragma once

#include <array>

#include "platform/base/enumeration.h"
#include "platform/net/backend.h"
#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace orvanta {

class data;
class sound_controller;
class voice_controller;

ORVANTA_ENUM(connect_mode, NONE, START, CONNECTING, SUCCESS, FAIL, COMPLETE);
ORVANTA_ENUM(backend_command, NONE, LOGIN, TIME, TITLEDATA, UPDATE_MYDATA, GET_MYDATA, GET_FILE);

class backend_controller : public component {
 public:
  backend_controller(object& owner, backend& service, data& state, voice_controller& rumours, sound_controller& sound);

  void on_update() override;

  // Both set `backend_success_all` of `data` when they complete, and show the connection-error panel when they fail.
  void start_connect_all();
  void start_connect_time();
  void command_start(backend_command command);
  void focus_changed(bool has_focus);

  backend_command pfcom1 = backend_command::LOGIN;
  connect_mode mode1 = connect_mode::NONE;
  std::array<backend_command, 5> comset{};  // NONE ends the queue.
  int com_cnt1 = 0;
  int timeout_cnt = 0;

 private:
  void start_queue(const std::array<backend_command, 5>& commands);
  void issue_next();
  void show_failure();
  void complete_queue();
  void go_to_background();

  template <class Value>
  backend_handler<Value> reply_to(void (backend_controller::*accept)(const Value&));
  void accept_login(const std::string& player_id);
  void accept_time(const date_time& server_time);
  void accept_title_data(const title_values& values);
  void accept_user_data(const title_values& values);
  void accept_content_address(const title_values& values);
  void fail(std::string_view report);

  backend& service_;
  data& data1;
  voice_controller& voice1;
  sound_controller& sound1;
  timeline seq_background;
  int queue_run_ = 0;  // A reply counts only for the run that asked for it.
};

}  // namespace orvanta
