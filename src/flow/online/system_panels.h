// The two panels that stop the game: "prefab/pf_panel_error" when the backend cannot be reached, and
// "prefab/pf_panel_version" when it has published a newer version than this one.
#pragma once

#include <string>

#include "platform/scene/object.h"

namespace orvanta {

class backend_controller;
class data;
class device_services;
class main_controller;
class text;
struct settings;

class script_panel_error : public component {
 public:
  script_panel_error(object& owner, main_controller& main, backend_controller& client);

  void on_start() override;
  void on_update() override;

  void push_retry();

 private:
  void announce(std::string_view message);
  void close();

  text& text_mes;
  object& btn_retry;
  main_controller& main1;
  data& data1;
  backend_controller& backend_cont1;
};

class script_panel_version : public component {
 public:
  script_panel_version(object& owner, main_controller& main, device_services& device, const settings& chosen);

  void push_retry();

 private:
  object& btn_retry;
  device_services& device_;
  std::string store_page_;
};

}  // namespace orvanta
