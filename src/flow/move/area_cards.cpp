// The area window's stack of cards: the record of the last visit, and the rumours told of the area.
#include <fmt/core.h>

#include "flow/main/main_controller.h"
#include "flow/move/area_view.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "rumours/voice_controller.h"
#include "rumours/voice_views.h"
#include "state/data.h"

namespace orvanta {
namespace {

// Indexed by whole hours since the visit. The length is also the limit: from six hours on, the
// visit counts as no record.
constexpr std::string_view age_words[] = {"最近", "１時間前に", "２時間前に", "３時間前に", "４時間前に", "５時間前に"};
constexpr int rumours_per_card = 4;
constexpr int icon_columns = 6;
// The last icon is kept for what is always worth showing.
constexpr std::size_t ordinary_icons = 17;
// Places in the stack, front card first; each card behind sits 8 higher so that its edge shows.
constexpr vec3 panel_pos[] = {{0, 96, 0}, {0, 104, 0}, {0, 112, 0}, {0, 120, 0}};

// Animals and humans bring their own icon, chosen by the number. Other events have two, the first
// while the event is still enabled and the second for every other status. The reference points
// into the tables of data1.
const std::string& found_picture(const data& data1, event_type event, block_status status, int number) {
  if (event == event_type::ANIMAL) return data1.animal_p[wrapped(number, data::ANIMAL_MAX)].icon;
  if (event == event_type::HUMAN) return data1.human_p[wrapped(number, data::HUMAN_MAX)].icon;
  const event_parameter& row = data1.event_p[event];
  return status == block_status::EVENT_ENABLE ? row.map_icon1 : row.map_icon2;
}

}  // namespace

// Builds every icon and row once and keeps pointers to them; the display methods only fill, show
// and hide them, so this has to run first. Card 1 holds the icons, the cards after it four rumours
// each.
void area_view::make_cards() {
  for (std::size_t p = 0; p < ppp.size(); ++p) ppp[p] = &self.find(fmt::format("canvas_info{}", p + 1));
  for (int k = 0; k < std::ssize(item_find); ++k) {
    object& icon = ppp[0]->instantiate("prefab/pf_item_icon");
    icon.position = {k % icon_columns * 92 - 230, 28 - k / icon_columns * 88, 0};
    icon.set_scale(1.1f);
    icon.set_active(false);
    item_find[k] = &icon.get<script_item_icon>();
  }
  for (int k = 0; k < std::ssize(pf_voice); ++k) {
    // Rows 0 to 3 go on the second card and 4 to 7 on the third; row 5 is the second on its card,
    // at y 120 - 76 = 44.
    object& row = ppp[1 + k / rumours_per_card]->instantiate("prefab/pf_voice_type2");
    row.position = {0, 120 - 76 * (k % rumours_per_card), 0};
    pf_voice[k] = &row.get<script_voice_type2>();
  }
}

void area_view::disp_find_items() {
  const area_data& area = selected();
  const int hours = data1.what_hours_ago(area.visit_time);
  // A negative answer also counts as no record, and the test keeps hours within age_words below.
  exist_result = hours >= 0 && hours < std::ssize(age_words);
  if (!exist_result) return disp_no_record();

  // Must be set before the first take_icon, which greys the icons by it.
  info1_diff_hour = hours;
  text_sp_area_name.set(area.special_name.empty() ? "ふつうのジャングル" : area.special_name);
  img_sp_area.picture = area.special_img.empty() ? nullptr : main1.sprite_data(area.special_img);
  obj_text_good.position = {0, 96, 0};
  const std::string result =
      area.last_good <= 0 ? "たんさく完了" : fmt::format("たんさくした/良いもの残り{}コ", area.last_good);
  text_good.set(data::replace_text_color(std::string(age_words[hours]) + result));

  std::size_t slot = 0;
  // Events take their icons first and move slot on; the items share what is left of the ordinary
  // ones.
  disp_found_events(slot);
  for (int i = 0; i < area_data::FIND_MAX && slot < ordinary_icons; ++i) {
    if (area.find_item[i] != item_type::NONE) take_icon(slot).disp_item(area.find_item[i], area.find_val[i]);
  }
}

void area_view::disp_no_record() {
  text_good.set(data::replace_text_color("きろくなし"));
  obj_text_good.position = {0, 0, 0};
  const int group = selected().event_group;
  // The name and picture show only for a group that the player has marked. The test for a negative
  // group comes first, so it is never used as an index.
  const bool known = group >= 0 && data1.player1.marking[group];
  text_sp_area_name.set(known ? data1.event_group[group].name : "");
  img_sp_area.set_active(known);
  if (known) img_sp_area.picture = main1.sprite_data(data1.event_group[group].icon);
}

void area_view::disp_found_events(std::size_t& slot) {
  const area_data& area = selected();
  for (int i = 0; i < area_data::FIND_MAX; ++i) {
    const event_parameter& row = data1.event_p[area.find_event[i]];
    const block_status status = area.find_event_status[i];
    // Only these events may go past the ordinary icons, so one of them still finds room when 17
    // are taken.
    if (row.displevel == disp_in_areaview::ALWAYS && slot < item_find.size()) {
      take_icon(slot).disp_event(
          main1.sprite_data(found_picture(data1, area.find_event[i], status, area.find_event_prm[i])));
    } else if (row.displevel == disp_in_areaview::ONLY_ENABLE && status == block_status::EVENT_ENABLE &&
               slot < ordinary_icons) {
      take_icon(slot).disp_event(main1.sprite_data(row.map_icon1));
    }
  }
}

// Hands out the next icon and moves slot on. It does not check the range, so callers must test
// slot first. Finds of the present hour keep their colours, older ones turn grey.
script_item_icon& area_view::take_icon(std::size_t& slot) {
  script_item_icon& icon = *item_find[slot++];
  icon.set_active(true);
  main1.set_monochrome(icon.img_item, info1_diff_hour != 0);
  return icon;
}

void area_view::disp_panels() {
  // Rows of the area shown before would otherwise stay visible when this one has fewer rumours.
  for (script_voice_type2* row : pf_voice) row->set_active(false);
  int rows = 0;
  for (const voice_data& v : voice1.voicepool) {
    if (v.area != area_select_ || v.form != voice_form::TALK || rows == std::ssize(pf_voice)) continue;
    script_voice_type2& row = *pf_voice[rows++];
    row.vcdata1 = v;
    row.disp();
    row.set_active(true);
  }
  exist_voice = rows > 0;
  // The first card always counts, and the rumours are rounded up to whole cards: 0 rows give 1
  // card, 4 give 2 and 5 give 3.
  panel_max = 1 + (rows + rumours_per_card - 1) / rumours_per_card;
  for (int p = 0; p < std::ssize(ppp); ++p) ppp[p]->set_active(p < panel_max);
  canvas_btn.set_active(panel_max > 1);
}

void area_view::sort_voice_panel(float seconds) {
  for (int p = 0; p < panel_max; ++p) {
    object& panel = *ppp[p];
    // Distance behind the top card, counted round: with three cards and card 1 on top, card 2 gets
    // place 1 and card 0 place 2. Place 0 gets the highest sorting order.
    const int place = wrapped(p - panel_topnum, panel_max);
    panel.set_sorting_order(panel_max - 1 - place);
    // Stops a slide still running, such as the one that carried the old top card out, before the
    // new place is given.
    kill_tweens(panel);
    if (seconds == 0 || panel_max == 1) {
      panel.position = panel_pos[place];
    } else {
      play(move_to(panel, panel_pos[place], seconds));
    }
  }
}

// The card must leave before topnum_change, because panel_out_animation moves whichever card is on
// top. After 0.2 seconds the order changes, and sorting brings the old card back in at the rear.
void area_view::push_panel_btn() {
  sound1.PlaySound(se_name::PAPER, 1);
  sequence(self).then([this] { panel_out_animation(); }).wait(0.2f).then([this] {
    topnum_change();
    sort_voice_panel(0.3f);
  });
}

void area_view::panel_out_animation() {
  play(move_to(*ppp[panel_topnum], {640, 136, 0}, panel_max == 2 ? 0.2f : 0.3f).ease(ease::out_circ));
}

void area_view::topnum_change() {
  // Wraps from the last card to the first: with three cards, 2 is followed by 0.
  panel_topnum = (panel_topnum + 1) % panel_max;
}

}  // namespace orvanta
