/*
 * Builds the array that turns a color_name into a colour: each slot starts transparent, then the
 * listed pairs write theirs at the number of their name.
 */
#include "state/text/colour_table.h"

#include "state/tables/text_types.h"

namespace orvanta {

std::array<colour, 30> colour_table() {
  using enum color_name;
  // The order is free, since each pair is placed by its name.
  constexpr std::pair<color_name, std::uint32_t> codes[] = {
      {NONE, 0x000000},           {WHITE, 0xFFFFFF},          {GRAY, 0x808080},           {CREAM, 0xFFF3D9},
      {CREAM_DARK, 0x999388},     {BACK_BLUE, 0x2A728C},      {BACK_YELLOW, 0xCC8914},    {BACK_BROWN, 0xA6865B},
      {BACK_GREEN, 0x3D995B},     {BACK_PURPLE, 0x793D99},    {BACK_RED, 0x99331F},       {BACK_PINK, 0xF26D6D},
      {HP_GREEN, 0x00BF20},       {HP_YELLOW, 0xEFB518},      {HP_RED, 0xBF272D},         {TREASURE_RANK1, 0x666666},
      {TREASURE_RANK2, 0x1A804F}, {TREASURE_RANK3, 0x1F7A99}, {TREASURE_RANK4, 0xCC8914}, {TREASURE_BTN, 0xD9CDAE},
      {RECENT_VOICE, 0xFFFFFF},   {OLD_VOICE, 0xE6E0CF},      {SHINE_PINK, 0xFF9898},     {SHINE_BLUE, 0x73BFE5},
      {SHINE_GREEN, 0xAED87A},    {SHINE_YELLOW, 0xFFF1B2},
  };
  std::array<colour, 30> table;
  // A name missing from the list keeps this value, so a new color_name needs a pair too.
  table.fill(colours::clear);
  for (const auto& [name, code] : codes) table[to_int(name)] = colour::rgb(code);
  return table;
}

}  // namespace orvanta
