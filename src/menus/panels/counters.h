// The counters that drop in at the top right whenever they are activated, and then roll towards the amount held:
// "prefab/pf_panel_gold", "prefab/pf_panel_frog" and "prefab/pf_panel_item".
#pragma once

#include "platform/scene/object.h"
#include "state/tables/item_type.h"

namespace orvanta {

class data;
class image;
class sprite_sheets;
class text;

class rolling_counter : public component {
 public:
  void on_enable() override { disp(); }
  void on_update() override;

  // Jumps to the amount held and drops in.
  virtual void disp();

  item_type item1;
  int disp_value = 0;

 protected:
  rolling_counter(object& owner, data& state, item_type counted, std::string_view text_name, float world_x);

  data& data1;

 private:
  text& number_;
  float world_x_;
};

class panel_gold : public rolling_counter {
 public:
  panel_gold(object& owner, data& state);
};

class panel_frog : public rolling_counter {
 public:
  panel_frog(object& owner, data& state);
};

// Set `item1` before activating it, or call disp() afterwards.
class panel_item : public rolling_counter {
 public:
  panel_item(object& owner, data& state, sprite_sheets& sheets);

  void disp() override;

 private:
  sprite_sheets& sheets_;
  image& img_item;
};

}  // namespace orvanta
