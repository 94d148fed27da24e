// The first screen: a loading bar while the game gets ready, then the king's talk for a new game or the world map for
// a saved one.
#pragma once

#include "platform/base/enumeration.h"
#include "platform/scene/object.h"

namespace orvanta {

class backend_controller;
class data;
class device_services;
class main_controller;
class script_message;
class sound_controller;
class voice_controller;

ORVANTA_ENUM(titlemode, TITLE, PREPARE1, PREPARE2, PREPARE3, PREPARE4, PREPARE5, PREPARE6, PREPARE7, OPENING,
             NOMAL_START, END);

class title : public component {
 public:
  title(object& owner, main_controller& hub, backend_controller& connection, const device_services& device);

  void on_update() override;

  void push_title_start();

  titlemode tmode = titlemode::TITLE;

 private:
  void enter(titlemode state);

  void start_loading_bar();
  void prepare_texts();
  void connect();
  void compare_versions();
  void load_sounds();
  void opening();
  void begin_talk();
  void begin_tutorial();
  void resume_game();

  main_controller& main1;
  data& data1;
  sound_controller& sound1;
  voice_controller& voice1;
  backend_controller& backend_cont1;
  const device_services& device_;

  object& pf_message;
  script_message& message_script;
  object& canvas_op;
  object& canvas_title;
  object& fade;
  object& text_start;
  object& bar_waku;
  object& bar;

  int last_cnt = 0;  // The number of sounds that the bar shows.
  int cnt1 = 0;
};

}  // namespace orvanta
