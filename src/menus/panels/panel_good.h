// The count of good things left in the area, "prefab/pf_panel_good", with the shine that crosses it when one is found.
#pragma once

#include "platform/scene/object.h"

namespace orvanta {

class image;
class sprite_sheets;
class text;

class panel_good : public component {
 public:
  panel_good(object& owner, sprite_sheets& sheets);

  void disp_renew(int number_good);
  // Shines only when the count has fallen since the last call.
  void effect_start(int number_good);
  void mask_off();

 private:
  sprite_sheets& sheets_;
  image& eff;
  text& text_good;
  object& mask;
  int last_good = 100;
};

}  // namespace orvanta
