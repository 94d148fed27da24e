// The other menu, "mode_other": the news, and below it the settings, the credits, the inquiry mail and the web pages.
#pragma once

#include <string>

#include "menus/panels/drag_scroll.h"
#include "platform/scene/object.h"

namespace orvanta {

class data;
class device_services;
class sound_controller;
class text;
struct settings;

class mode_other : public component {
 public:
  mode_other(object& owner, data& state, sound_controller& sound, device_services& device, const settings& chosen);

  void on_start() override;
  void on_update() override;

  float CONTENT_HEIGHT = 976;

  void open_sound_settings();
  void push_staff();
  void push_mail_question();
  void push_guideline();
  void push_policy();

 private:
  // Answers how many panels are shown.
  int lay_out_news();
  void open_page(const std::string& address);

  data& data1;
  sound_controller& sound1;
  device_services& device_;
  const settings& chosen_;
  object& scroll_root;
  object& setting_root;
  text& text_version;
  handle<object> staff_panel_;
  drag_scroll limits_;
};

// The credits, "prefab/pf_panel_staff".
class script_panel_staff : public component {
 public:
  script_panel_staff(object& owner, sound_controller& sound);

  void push_close();

 private:
  sound_controller& sound1;
};

}  // namespace orvanta
