// When an item can be used from the item box, and what using it does.
#pragma once

#include <string_view>

#include "state/screen_types.h"
#include "state/tables/item_type.h"

namespace orvanta {

struct player_status;

enum class use_effect { none, eat, cast_on_area, equip_weapon, equip_shield, cast_in_battle, switch_radar };

use_effect effect_of_using(item_type item);

// What lies under the open item box.
struct use_situation {
  gamemode screen = gamemode::NONE;
  bool in_event = false;  // Of any kind, a battle included.
  bool in_battle = false;
  int remain_magic = 0;
};

struct use_button {
  enum class form { absent, no_magic_notice, greyed, usable };

  form shown = form::absent;
  std::string_view label{};

  bool operator==(const use_button&) const = default;
};

use_button use_button_for(item_type item, use_type usetype, const player_status& player, const use_situation& where);

}  // namespace orvanta
