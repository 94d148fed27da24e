// The health gauge, "prefab/pf_panel_hp": a bar and a number that follow the player's health, and a heart that fills as
// the next point comes due.
#pragma once

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace orvanta {

class data;
class image;
class sprite_sheets;

class panel_hp : public component {
 public:
  panel_hp(object& owner, data& state, sprite_sheets& sheets);

  void on_start() override;
  void on_update() override;

  // Jumps to the present health without rolling.
  void set_first();
  // Slides in to the row above the menu, or out below the screen.
  void disp(bool onoff);

  int hp_tmp = 0;  // The number shown.
  float par1 = 0;  // How full the bar is, 0..1.

 private:
  float health_ratio() const;
  void show_recovery();
  void spread_ring();
  void show_bar();

  data& data1;
  sprite_sheets& sheets_;
  text& text_hp;
  image& img_bar;
  image& effect1;  // The ring that spreads as a point is regained.
  image& img_heart;
  int cnt = 0;
  timeline slide_;
};

}  // namespace orvanta
