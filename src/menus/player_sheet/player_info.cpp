/*
 * Fills and turns the three pages of the player sheet. disp writes the texts and icons of the page
 * in page_num, and only of that page, so each page is written just before it is shown. The buttons
 * lead to turn_to_neighbour, which moves page_num, calls disp and then slides the old page out and
 * the new one in. close only asks for the submode to end, through data1.sub_next.
 */
#include "menus/player_sheet/player_info.h"

#include <fmt/core.h>

#include "menus/player_sheet/advice.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

using enum item_type;

// Ties the name of an icon object under this component to the item it stands for.
struct icon_place {
  std::string_view name;
  item_type item;
};

constexpr icon_place flower_icons[] = {{"p2flower_h", FLOWERH}, {"p2flower_g", FLOWERG}, {"p2flower_b", FLOWERB}};

// Two for each line of bonuses.
constexpr icon_place treasure_icons[] = {
    {"p3tre_kame", ANCIENT_KAME},    {"p3tre_candle", LIFE_CANDLE},  {"p3tre_book1", ANCIENT_BOOK},
    {"p3tre_book2", MAJO_BOOK},      {"p3tre_gloves", FROG_GLOVES},  {"p3tre_golem", GOLEM_HEART},
    {"p3tre_ring", ANCIENT_RING},    {"p3tre_cloud", ZENCLOUD},      {"p3tre_stick", ANCIENT_STICK},
    {"p3tre_whistle", WHISTLE_GOLD}, {"p3tre_glass", GLASS_GOURMET}, {"p3tre_dish", DISH_GOURMET},
    {"p3tre_uroko", UROKO_HANGYO},   {"p3tre_shuriken", SHURIKEN},   {"p3tre_mask", ANCIENT_MASK},
    {"p3tre_hat", FROG_HAT},         {"p3tre_medal", ANCIENT_MEDAL}, {"p3tre_eye", DEVILEYE},
};

// Whole, so that a sum such as 0.95 - 0.1 never shows its rounding error.
long percent(float ratio) {
  return std::lround(ratio * 100);
}

}  // namespace

player_info::player_info(object& owner, data& state, sound_controller& sound)
    : component(owner),
      data1(state),
      sound1(sound),
      canvas1(owner.find("canvas1")),
      pages_{&owner.find("page1"), &owner.find("page2"), &owner.find("page3")},
      text_p1_title(owner.find<text>("text_p1_title")),
      text_p1(owner.find<text>("text_p1")),
      text_p1_advice(owner.find<text>("text_p1_advice")),
      text_p2(owner.find<text>("text_p2")),
      text_p3(owner.find<text>("text_p3")),
      page_number_(owner.find<text>("text_page_number")) {
  owner.find<button>("btn_page_minus").on_click = [this] { push_page_minus(); };
  owner.find<button>("btn_page_plus").on_click = [this] { push_page_plus(); };
  owner.find<button>("btn_close").on_click = [this] { close(); };
  // The canvas stays hidden until on_start has written the first page.
  canvas1.set_active(false);
}

void player_info::on_start() {
  disp();
  canvas1.set_active(true);
  // This matches the starting page_num of 0.
  for (object* page : pages_) page->set_active(page == pages_.front());
}

void player_info::disp() {
  show_page_number(page_number_, page_num, page_count);
  switch (page_num) {
    case 0: return disp_strength();
    case 1: return disp_flowers();
    default: return disp_bonuses();
  }
}

void player_info::disp_strength() {
  const player_status& player = data1.player1;
  text_p1_title.set(data1.playername_markup());
  // The level is shown one higher than mainlevel() gives it, so 0 reads as 1.
  text_p1.set(fmt::format("{}\n{}\n{}\n{}\n{}", player.mainlevel() + 1, player.health_max(), player.attack_point(),
                          player.defense_point(), data1.total_gold_of_treasure()));
  // replace_item comes first, to deal with the "ITEM_" placeholders in the advice, and its result
  // then goes through the colour replacement.
  text_p1_advice.set(data::replace_text_color(data1.replace_item(std::string(advice_for(player)))));
}

void player_info::disp_flowers() {
  const player_status& player = data1.player1;
  text_p2.set(
      fmt::format("{}秒おき\n{}倍\n{}%", player.heal_interval(), player.multi_gold(), percent(player.battle_powup())));
  for (const auto& [name, flower] : flower_icons) {
    // A flower with a count of 0 is passed as NONE, and not as the flower itself.
    self.find<script_item_icon>(name).disp_item_have(player.item_have[flower] > 0 ? flower : NONE);
  }
}

void player_info::disp_bonuses() {
  const player_status& player = data1.player1;
  // Nine values stand on nine lines, in step with the nine pairs of treasure_icons, so a change in
  // one order needs the same change in the other. The two ratios with 100 taken off are shown as a
  // difference from normal: 1.2 reads as 20%. The .7g format drops trailing zeros, so 1.5 reads as
  // "1.5" and 2 as "2".
  text_p3.set(fmt::format("+{}\n{}回\n{:.7g}\n{}%\n{:.7g}/area\n+{}\n{}%\n{}秒\n{}か所", player.recover_of_mist(),
                          player.magic_level(), player.empty_open_power(), percent(player.weapon_hard_break()) - 100,
                          player.walk_dec_health(), player.food_recover_plus(),
                          percent(player.run_trap_damage_percent()) - 100, player.radar_speed(),
                          player.farsight_level()));
  for (const auto& [name, treasure] : treasure_icons) self.find<script_item_icon>(name).disp_treasure(treasure);
}

void player_info::turn_to_neighbour(turn way) {
  // Taken before turn_page, because afterwards page_num stands for the page that slides in.
  object& left = *pages_[page_num];
  // With no neighbour on that side the page is only bumped, with no sound and no rewriting.
  if (!turn_page(page_num, page_count, way)) return bump_page(left, way);
  sound1.PlaySound(se_name::SELECT, 1);
  disp();
  // This hides a page that an earlier, quick turn may have left on its way out.
  for (object* page : pages_) page->set_active(page == &left);
  slide_page_out(left, way);
  slide_page_in(*pages_[page_num], way);
}

void player_info::close() {
  sound1.PlaySound(se_name::WIN_CLOSE, 1);
  data1.sub_next = submode::OFF;
}

}  // namespace orvanta
