// The animal notebook inside the item box: a row for each of the kingdom's animals, filled in once it is surveyed.
#pragma once

#include "menus/panels/drag_scroll.h"
#include "platform/scene/object.h"

namespace orvanta {

class data;
class image;
class sprite_sheets;
class text;

class animal_note : public component {
 public:
  static constexpr float CONTENT_HEIGHT = 2880;

  animal_note(object& owner, data& state);

  void on_start() override;
  void on_update() override { scroll(); }

  void scroll();

 private:
  data& data1;
  object& scroll_root;
  text& text_total;
  drag_scroll limits_;
};

// One row, "prefab/pf_animal_one".
class animal_one : public component {
 public:
  animal_one(object& owner, data& state, const sprite_sheets& sheets);

  void disp(int num);

 private:
  data& data1;
  const sprite_sheets& sheets_;
  text& text_name;
  text& text_num;
  object& text_rare;
  image& img1;
  image& panel;
};

}  // namespace orvanta
