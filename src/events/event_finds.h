// The two kinds that hand over what lies in a block: a heap of gold, and a box or a plant. Either may be locked.
#pragma once

#include <string>

#include "events/event_kind.h"

namespace orvanta {

ORVANTA_ENUM(event_mode_find, INIT, USE_BUTTON, WAIT_BUTTON, GET, AFTER_FINISH, END);
using event_mode_gold = event_mode_find;
using event_mode_item = event_mode_find;

class event_find : public event_machine<event_mode_find> {
 protected:
  event_find(object& owner, std::string_view class_name, std::string open_tag);

  virtual void get() = 0;
  virtual void push_use_item();
  virtual void push_cansel_item();

  object& ev_npc;
  const std::string open_tag_;

 private:
  void step() final;
  void init();
  void use_button();
  void after_finish();
  void end();
};

class event_get_gold final : public event_find {
 public:
  explicit event_get_gold(object& owner) : event_find(owner, "event_get_gold", "[OPEN:60]") {}

 private:
  void begin() override;
  void get() override;
  void push_use_item() override;

  int value1 = 0;  // Before the player's luck multiplies it.
  int getvalue = 0;
};

class event_get_item final : public event_find {
 public:
  explicit event_get_item(object& owner) : event_find(owner, "event_get_item", "[OPEN:40]") {}

 private:
  void get() override;
  void push_use_item() override;
  void push_cansel_item() override;
};

}  // namespace orvanta
