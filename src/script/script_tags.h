// The tags of the script language: what each takes, and the commands it stands for.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "script/mes_data.h"

namespace orvanta {

// How an argument is read, and where in the command it goes.
enum class tag_argument {
  none,
  // Text, as written.
  label,
  sel1,
  sel2,
  sel3,
  sel4,
  sel5,
  vparam1,
  vparam2,
  // Into `prm1`. Digits are picked out of whatever surrounds them; an integer is read as written.
  digits,
  integer,
  block,
  gold_row,
  frog_row,
  // The highest member whose name occurs in the text.
  item1,
  item2,
  item3,
  // A member's exact name.
  exact_item,
  event,
  sound,
  music,
};

struct script_tag {
  std::string_view key;
  mesmode mode;  // NONE ends the text.
  std::array<tag_argument, 5> arguments{};
  int optional = 0;  // How many of the last arguments may be left out.

  // What the command holds where no argument says otherwise. No event means the one being played.
  int prm1 = 0;
  std::string_view label;
  std::optional<event_type> event1 = event_type::NONE;

  // Script that is compiled around the command. In `after`, "{}" stands for the name of the command's item.
  std::string_view before;
  std::string_view after;
};

std::span<const script_tag> script_tags();

}  // namespace orvanta
