// Meeting an animal. With the notebook the player also surveys it and hears how the survey stands.
#pragma once

#include "events/event_kind.h"

namespace orvanta {

struct animal_parameter;

ORVANTA_ENUM(event_mode_animal, INIT, FIRST, REPORT, RECOVER, AFTER_FINISH, END);

class event_animal final : public event_machine<event_mode_animal> {
 public:
  explicit event_animal(object& owner);

  // These show the sprite centred on the point, and standing on it.
  static void sprite_set_and_sizefit(object& target, float x, float y, float z, const sprite& picture);
  static void sprite_set_and_sizefit_under(object& target, float x, float y, float z, const sprite& picture);

 private:
  void begin() override;
  void step() override;
  void init();
  void first();
  void report();
  void recover();
  void after_finish();

  void tell_goals(int surveyed);
  const animal_parameter& animal() const;
  bool holds(item_type item) const;

  object& ev_npc;
  object* img_tree = nullptr;
  bool flg_new_animal = false;
};

}  // namespace orvanta
