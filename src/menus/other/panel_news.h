// One entry of the backend's news, "prefab/pf_panel_news".
#pragma once

#include "platform/scene/object.h"
#include "state/tables/parameters.h"

namespace orvanta {

class data;
class device_services;
class image;
class sprite_sheets;
class text;

class panel_news : public component {
 public:
  panel_news(object& owner, data& state, const sprite_sheets& sheets, device_services& device);

  void on_update() override;

  news_parameter news_prm1;

  // Answers the places it takes in the list: 1, or 0 when it has hidden itself.
  int disp();
  void jump_link();
  // An entry whose link would open nothing never shows the button.
  void btn_onoff(bool onoff);

 private:
  data& data1;
  const sprite_sheets& sheets_;
  device_services& device_;
  image& back1;
  text& text_center;
  text& text_under;
  text& text_left;
  object& win_time;
  text& text_time;
  object& win_live;
  image& win_live_img;
  object& btn_go;
  int cnt1 = 0;
};

}  // namespace orvanta
