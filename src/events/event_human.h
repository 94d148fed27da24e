// Meeting a person, who talks from the people table and may give or sell something.
#pragma once

#include "events/event_kind.h"

namespace orvanta {

struct human_parameter;

ORVANTA_ENUM(event_mode_human, INIT, FIRST, AFTER_FINISH, END);

class event_human final : public event_machine<event_mode_human> {
 public:
  explicit event_human(object& owner);

 private:
  void step() override;
  void init();
  void first();
  void after_finish();

  void speak(std::string_view tags);
  const human_parameter& person() const;

  object& ev_npc;
  object& ev_npc_back;
};

}  // namespace orvanta
