// What each block gives and how a rumour names it. No draws are made here, so a loaded save hides what it hid before.
#include "state/data.h"
#include "state/text/substitution.h"
#include "state/world/item_pools.h"

namespace orvanta {
namespace {

using enum event_type;
using kind = voice_type;

// Matters only for a rule without a pool: item and amount, the item with amount 0, or neither.
enum class reward { of_event, of_event_without_amount, none };
enum class word { own, event_name, item, item_and_amount };
enum class picture { own, item, icon1, icon2 };

// How the events first..last are described. One with a pool takes its items and its importance from there.
struct contents_rule {
  event_type first = NONE;
  // Inclusive, and the range follows the order of event_type, so an event inserted between first
  // and last falls under the rule as well.
  event_type last = NONE;
  kind vc_type = kind::NONE;
  word word_from = word::own;
  picture picture_from = picture::own;
  // Read only when the rule has no pool; otherwise the chosen row of the pool brings its own.
  int important = 0;
  std::span<const itemgroup> pool = {};
  std::string_view own_word = {};  // stands before an item's name
  std::string_view own_picture = {};
  reward gives = reward::of_event;
};

// The first rule must stay first, because an event that no range covers keeps the number 0. Where
// ranges overlap, the later rule wins.
constexpr contents_rule rules[] = {
    {},  // for every event that is not listed
    {BOXGOLD2,
     BOXGOLD2,
     kind::BOX,
     word::own,
     picture::own,
     2,
     {},
     "<color=item_name_color>多くのゴールド</color>",
     "chip07"},
    {BOXGOLD3,
     BOXGOLD3,
     kind::BOX,
     word::own,
     picture::own,
     4,
     {},
     "<color=item_name_color>大量のゴールド</color>",
     "chip07"},
    {FAIRY, FAIRY, kind::SPIRIT, word::event_name, picture::icon2, 1},
    {BOXCOM1, BOXCOM1, kind::BOX, word::item_and_amount, picture::item, 0, item_pools::common_chest},
    {BOXCOM2, BOXCOM2, kind::BOX, word::item_and_amount, picture::item, 0, item_pools::silver_chest, "銀の箱に"},
    {BOXCOM3, BOXCOM3, kind::BOX, word::own, picture::own, 0, item_pools::gold_chest, "金の箱", "chip20"},
    {ICEBOX1, ICEBOX1, kind::BOX, word::own, picture::own, 0, item_pools::ice_chest,
     "<color=dark_green>氷におおわれた箱</color>", "chip31"},
    {BOX_KEYG, BOX_KEYG, kind::BOX, word::event_name, picture::item, 2},
    {BOX_TUTO1, BOX_TUTO7, kind::BOX, word::event_name, picture::item, 1},
    {TREECOM, TREECOM, kind::PLANT, word::item, picture::item, 0, item_pools::tree},
    {GRASSCOM, GRASSCOM, kind::PLANT, word::item, picture::item, 0, item_pools::grass},
    {TREE_NUTS1, TREE_SMOKE, kind::PLANT, word::event_name, picture::item, 0},
    {FLOWERG, NUTS3, kind::PLANT, word::event_name, picture::item, 2},
    {GHOST3, GHOST3, kind::BOX, word::event_name, picture::icon1, 0, item_pools::ghost},
    {GOLEM1, GOLEM2, kind::SPIRIT, word::event_name, picture::icon1, 1},
    {DRAGON1, DRAGON1, kind::SPIRIT, word::event_name, picture::icon1, 1},
    {KENSHI, KENSHI, kind::HUMAN, word::event_name, picture::icon1, 2},
    {OLDROCK, OLDROCK, kind::ANCIENT, word::own, picture::own, 0, item_pools::old_rock,
     "<color=dark_green>古代の岩</color>", "chip25"},
    {HARDROCK, HARDROCK, kind::ANCIENT, word::own, picture::own, 0, item_pools::hard_rock,
     "<color=dark_green>超カタイ岩</color>", "chip32"},
    {FROGZOU, FROGZOU, kind::SPIRIT, word::event_name, picture::icon2, 1, {}, {}, {}, reward::of_event_without_amount},
    {OLDSPRING, OLDSPRING, kind::ANCIENT, word::event_name, picture::icon1, 1, {}, {}, {}, reward::none},
    {.first = VLGSPRING, .last = VLGSPRING, .gives = reward::none},
    {.first = R01_UNICORN, .last = R18_DORVENSK, .gives = reward::none},
    {TALKTREE, TALKTREE, kind::PLANT, word::event_name, picture::icon2, 1},
    {ANI_LEADER, ANI_LEADER, kind::HUMAN, word::event_name, picture::icon2, 2},
    {GOURMET1, GOURMET1, kind::HUMAN, word::event_name, picture::icon2, 2},
    {FAMILY_PAPA, SAKURACLUB5, kind::HUMAN, word::event_name, picture::icon2, 2},
    {STONEMAN1, STONEMAN3, kind::HUMAN, word::event_name, picture::icon1, 0, item_pools::stone_man},
    {GOLEMHUNTER, GOLEMHUNTER, kind::HUMAN, word::event_name, picture::icon2, 1},
    {SENNIN, SENNIN, kind::SPIRIT, word::event_name, picture::icon1, 2},
    {SHOPFROG, SHOPFROG, kind::SPIRIT, word::event_name, picture::icon2, 1},
};

// Turns the ranges into a table from event to rule number while compiling, so contents_of finds a
// rule with one lookup. BOX_TUTO1 to BOX_TUTO7 all lead to the same rule.
constexpr auto rule_numbers = [] {
  enum_array<event_type, std::size_t> numbers{};
  for (std::size_t i = 0; i < std::size(rules); ++i) {
    for (event_type event = rules[i].first; event <= rules[i].last; event = enum_after(event, 1)) numbers[event] = i;
  }
  return numbers;
}();

itemgroup items_by(const contents_rule& rule, const event_parameter& event, int param) {
  // The parameter picks the row and goes round: 27 in a pool of ten rows takes row 7. Adding,
  // removing or reordering rows changes what blocks in existing saves hide.
  if (!rule.pool.empty()) return rule.pool[param % rule.pool.size()];
  return {rule.gives == reward::none ? item_type::NONE : event.get_item,
          rule.gives == reward::of_event ? event.get_val : 0, item_type::NONE, 0, rule.important};
}

std::string word_by(const contents_rule& rule, const event_parameter& event, const item_parameter& item, int amount) {
  switch (rule.word_from) {
    case word::event_name: return event.name_rich;
    case word::item: return coloured("dark_green", item.dispname);
    case word::item_and_amount:
      // Here own_word is a prefix and may be empty: BOXCOM2 puts 銀の箱に before the item, BOXCOM1
      // nothing.
      return fmt::format("{}<color=dark_green>{}x{}</color>", rule.own_word, item.dispname, amount);
    // For word::own the text is taken as it stands, colour tags included, and is empty for rules
    // that give none.
    default: return std::string(rule.own_word);
  }
}

std::string picture_by(const contents_rule& rule, const event_parameter& event, const item_parameter& item) {
  switch (rule.picture_from) {
    // This is the picture of the first item; a second item shows in neither the picture nor the
    // word.
    case picture::item: return item.img;
    case picture::icon1: return event.map_icon1;
    case picture::icon2: return event.map_icon2;
    default: return std::string(rule.own_picture);
  }
}

block_data_tmp animal_contents(const data& data1, int number) {
  // Numbers from COMMON_ANIMALS upwards are the rare ones: they give one RAINLEAF and have
  // importance 2, the others give nothing and have 1. fill_block never makes a rare one from a
  // bare ANIMAL, only from a numbered event.
  const bool rare = number >= data::COMMON_ANIMALS;
  return {.item1 = rare ? item_type::RAINLEAF : item_type::NONE,
          .value1 = rare ? 1 : 0,
          .vc_type = kind::ANIMAL,
          .vc_word = data1.animal_p[number].name,
          .vc_img = data1.animal_p[number].icon,
          .important = rare ? 2 : 1};
}

// A person gives no item here, so both items stay NONE with amount 0.
block_data_tmp person_contents(const human_parameter& person) {
  return {.vc_type = kind::HUMAN, .vc_word = coloured("dark_blue", person.name), .vc_img = person.icon, .important = 1};
}

// Works from the block and the fixed tables alone, so the same block gives the same answer each
// time.
block_data_tmp contents_of(const data& data1, const block_data& block) {
  // Animals and people come before the rules because their ev_param is a place in a table and does
  // not select from a pool. Wrapping keeps the number inside the table.
  if (block.event1 == ANIMAL) return animal_contents(data1, wrapped(block.ev_param, data::ANIMAL_MAX));
  if (block.event1 == HUMAN) return person_contents(data1.human_p[wrapped(block.ev_param, data::HUMAN_MAX)]);

  const contents_rule& rule = rules[rule_numbers[block.event1]];
  const event_parameter& event = data1.event_p[block.event1];
  // The items are settled first, since the word, the amount and the picture may all depend on
  // them.
  const itemgroup items = items_by(rule, event, block.ev_param);
  const item_parameter& item = data1.item_p[items.item1];
  return {.item1 = items.item1,
          .value1 = items.value1,
          .item2 = items.item2,
          .value2 = items.value2,
          .vc_type = rule.vc_type,
          .vc_word = word_by(rule, event, item, items.value1),
          .vc_img = picture_by(rule, event, item),
          .important = items.important};
}

// An index before the start or past the end answers an entry with default values, so callers need
// not know how long a list is.
kura_items entry_of(std::span<const kura_items> list, int p) {
  return p >= 0 && p < std::ssize(list) ? list[p] : kura_items{};
}

}  // namespace

// Fills block_tmp for the whole kingdom. It is a copy derived from the blocks: make_block_data
// does not refresh it, so it has to be made again after blocks are laid out or loaded.
void data::make_block_tmp() {
  for (int i = 0; i < AREAMAX; ++i) make_block_tmp(i);
}

void data::make_block_tmp(int area_num) {
  // Replaces each entry as a whole, so nothing of the area's former contents stays behind.
  for (int pos = 0; pos < block_count; ++pos) block_tmp[area_num][pos] = contents_of(*this, area[area_num].block[pos]);
}

// The eight hills share four lists, two hills to each. Any other event answers an entry with
// default values, as does a p outside the list.
kura_items data::item_in_kura(event_type ev, int p) {
  switch (ev) {
    case CHIKEI_HILL_KEMONO:
    case CHIKEI_HILL_BIRD: return entry_of(item_pools::warehouse1, p);
    case CHIKEI_HILL_FISH:
    case CHIKEI_HILL_FIRE: return entry_of(item_pools::warehouse2, p);
    case CHIKEI_HILL_MOON:
    case CHIKEI_HILL_MUSHI: return entry_of(item_pools::warehouse3, p);
    case CHIKEI_HILL_SLEEP:
    case CHIKEI_HILL_LIZARD: return entry_of(item_pools::warehouse4, p);
    default: return {};
  }
}

kura_items data::item_in_tomb(int area_num, int p) {
  // Areas alternate in pairs: 0 and 1 use tomb1, 2 and 3 use tomb2, 4 and 5 use tomb1 again.
  return entry_of(area_num % 4 < 2 ? item_pools::tomb1 : item_pools::tomb2, p);
}

}  // namespace orvanta
