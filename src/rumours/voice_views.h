// The four ways in which one rumour is shown. The holder gives a view its own copy of the record, then has it drawn.
#pragma once

#include "platform/scene/object.h"
#include "rumours/voice_data.h"

namespace orvanta {

class data;
class effect_controller;
class image;
class sound_controller;
class sprite_sheets;
class text;

class voice_view : public component {
 public:
  voice_data vcdata1;

 protected:
  voice_view(object& owner, const data& state, const sprite_sheets& sheets);

  // An animal keeps its looks secret until it has been surveyed.
  void show_icon();

  const data& data1;
  const sprite_sheets& sheets_;
  image& img_icon;
};

// The bubble on the world map, "prefab/pf_voice".
class script_voice : public voice_view {
 public:
  static constexpr float resting_scale = 0.8f;

  script_voice(object& owner, const data& state, const sprite_sheets& sheets, effect_controller& effects,
               sound_controller& sound);

  void disp();
  void disp_with_plus();
  void change_alpha(float alpha);
  void anim(float delay);
  // Also calls off a pop-in that is still to come.
  void hide();

 private:
  void show_frame(std::string_view sprite_name);
  bool place_holds_new_item() const;
  void pulse();

  effect_controller& effect1;
  sound_controller& sound1;
  image& sp_waku;
  image& sp_eff;
};

// The row of the area window, "prefab/pf_voice_type2".
class script_voice_type2 : public voice_view {
 public:
  script_voice_type2(object& owner, const data& state, const sprite_sheets& sheets);

  void disp();

 private:
  text& text1;
  image& img_age;
};

// The banner that announces a rumour and then destroys itself, "prefab/pf_voice_type3".
class script_voice_type3 : public voice_view {
 public:
  script_voice_type3(object& owner, const data& state, const sprite_sheets& sheets, sound_controller& sound);

  void disp_start(float time1);

 private:
  sound_controller& sound1;
  text& text1;
  image& img_source;
};

// The row of the rumour list, "prefab/pf_voice_type4".
class script_voice_type4 : public voice_view {
 public:
  script_voice_type4(object& owner, const data& state, const sprite_sheets& sheets);

  void disp();

 private:
  text& text1;
  image& img_source;
};

}  // namespace orvanta
