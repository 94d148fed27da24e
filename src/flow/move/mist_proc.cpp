/*
 * Runs the mist show as a chain of timed states driven by on_update. start_mist lowers the
 * curtain, records what is broken or perishable and then renews the data, so that the later pages
 * can show the state before the renewal. Each step function acts on set values of cnt1, which
 * go_to clears at each change of state. The repair and withering pages are passed over when they
 * have nothing to show, and the choice of bonus leads through its flight to the fade-out. The map
 * is switched in under the full curtain and wakes again when the fade begins.
 */
#include "flow/move/mist_proc.h"

#include <fmt/core.h>

#include "flow/main/main_controller.h"
#include "flow/move/mode_move.h"
#include "menus/panels/panel_hp.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/effect_controller.h"
#include "presentation/script_item_icon.h"
#include "presentation/sound_controller.h"
#include "rumours/voice_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

// A float, so that dividing the integer frame count by it gives a fraction and not zero.
constexpr float curtain_frames = 60;
constexpr int icon_interval = 10;
constexpr int bonus_interval = 6;
constexpr float bonus_pitch = 192;

// The parts named <stem>1, <stem>2 and so on.
template <class T, std::size_t N>
void bind_numbered(std::array<T*, N>& parts, object& under, std::string_view stem) {
  // Numbering in the scene starts at 1 and in the array at 0: parts[0] is page1.
  for (std::size_t i = 0; i < N; ++i) {
    object& part = under.find(fmt::format("{}{}", stem, i + 1));
    // An object is its own part, while any other type is a component that must be fetched from it.
    if constexpr (std::same_as<T, object>) {
      parts[i] = &part;
    } else {
      parts[i] = &part.get<T>();
    }
  }
}

// Tweens still running on the target are dropped first, or an older one would go on changing the
// scale set here.
void spring_up(object& target, float seconds) {
  kill_tweens(target);
  target.set_active(true);
  target.set_scale(0.8f);
  play(scale_to(target, 1, seconds).ease(ease::out_elastic));
}

// An earlier show leaves its icons enlarged.
void put_away(auto& icons) {
  for (script_item_icon* icon : icons) {
    icon->set_active(false);
    icon->self.set_scale(1);
  }
}

}  // namespace

mist_proc::mist_proc(object& owner, main_controller& main, object& canvas)
    : component(owner),
      main1(main),
      data1(main.data1),
      sound1(main.sound1),
      voice1(main.voice1),
      effect1(main.effect1),
      canvas_mist(canvas),
      img_mistcome(canvas.find<image>("img_mistcome")),
      btn_skip(canvas.find<button>("btn_skip")),
      text3(canvas.find<text>("text3")),
      text4(canvas.find<text>("text4")),
      best_treasure(canvas.find<script_item_icon>("best_treasure")),
      recent_tre_name(canvas.find<text>("recent_tre_name")),
      pf_panel_hp(canvas.find<panel_hp>("pf_panel_hp")),
      pf_treasure_root(canvas.find("pf_treasure_root")),
      pf_flower_root(canvas.find("pf_flower_root")),
      bonus_captions_(canvas.find("bonus_captions")),
      item_box(canvas.find("item_box")) {
  // The array sizes fix how many numbered parts are looked up: six pages, three panels, six
  // treasures, eight flowers and three buttons.
  bind_numbered(page, canvas, "page");
  bind_numbered(panel, canvas, "panel");
  bind_numbered(pf_treasure, canvas, "pf_treasure");
  bind_numbered(pf_flower, canvas, "pf_flower");
  bind_numbered(btn_bonus, canvas, "btn_bonus");
  btn_skip.on_click = [this] { skip(); };
  for (int n = 0; n < std::ssize(btn_bonus); ++n) btn_bonus[n]->on_click = [this, n] { push_bonus(n); };
}

// Begins the show. The flag comes first, because mode_move stops stepping the map while it is set.
void mist_proc::start_mist() {
  data1.flg_mist_active = true;
  // An overlay asked for in this very frame would open unseen behind the curtain.
  data1.sub_next = submode::OFF;
  canvas_mist.set_active(true);
  // The canvas becomes active fully transparent, and step_start then raises its opacity frame by
  // frame.
  canvas_mist.group_alpha = 0;
  go_to(mistmode::START);
  main1.touch_reset(20);
  sound1.bgm_fadeout();
  // Both panels stay hidden until step_end brings them back.
  main1.disp_panel_lefttop(false);
  main1.disp_panel_mist(false);

  take_stock();
  data1.data_renew_in_mist();
  main1.disp_text_now();
  // Raised before the choice page is reached, so offer_of_mist is given a count that includes this
  // mist.
  ++data1.player1.mist_count;
}

// Lists the treasures that are owned but have a count of 0, which marks them as broken, and the
// perishables in hand with their amounts.
void mist_proc::take_stock() {
  const player_status& player = data1.player1;
  break_treasure.clear();
  for (const item_type item : enum_values<item_type>) {
    const bool broken = player.owns(item) && player.item_have[item] == 0;
    // No more are kept than there are icons, six, so step_repairs can index pf_treasure by
    // position in this list.
    if (broken && break_treasure.size() < pf_treasure.size()) break_treasure.push_back(item);
  }
  flower_item.clear();
  for (const item_type item : player_status::perishables) {
    if (player.item_have[item] > 0) flower_item.push_back({item, player.item_have[item]});
  }
}

// The count rises before the step runs, so a state's first frame sees cnt1 at 1. The steps do
// their setting up on that value.
void mist_proc::on_update() {
  if (mistmode1 != mistmode::OFF) ++cnt1;
  switch (mistmode1) {
    case mistmode::OFF: return;
    case mistmode::START: return step_start();
    case mistmode::PHASE1: return step_emblem();
    case mistmode::PHASE2: return step_summary();
    case mistmode::PHASE3: return step_recovery();
    case mistmode::PHASE4: return step_repairs();
    case mistmode::PHASE5: return step_withering();
    case mistmode::PHASE6: return step_choice();
    case mistmode::PHASE6_EFF: return step_bonus_flight();
    case mistmode::FADEOUT: return step_fadeout();
    case mistmode::END: return step_end();
  }
}

// The count restarts at 0 and the next update makes it 1. A step that calls this should return
// without relying on cnt1 afterwards.
void mist_proc::go_to(mistmode next) {
  mistmode1 = next;
  cnt1 = 0;
}

void mist_proc::skip() {
  sound1.PlaySound_one(se_name::BTN1, 1);
  // Hidden at once so that a second press cannot skip the next page too; that page shows it again
  // when it is ready.
  btn_skip.set_active(false);
  const bool turns_page = mistmode1 >= mistmode::PHASE1 && mistmode1 < mistmode::PHASE6;
  // The next page is the next enumerator, PHASE3 after PHASE2 for example, so the phases must stay
  // in order and adjacent in mistmode.
  if (turns_page) return go_to(static_cast<mistmode>(to_int(mistmode1) + 1));
  go_to(mistmode1 == mistmode::PHASE6 ? mistmode::FADEOUT : mistmode1);
}

// Each page carries its own captions.
void mist_proc::all_page_off() {
  for (object* each : page) each->set_active(false);
  btn_skip.set_active(false);
}

// Pages are numbered from 1, as in the scene. The skip button is hidden along with the old page,
// so each page has to show it again for itself.
void mist_proc::show_page(int number) {
  all_page_off();
  page[number - 1]->set_active(true);
}

void mist_proc::step_start() {
  if (cnt1 == 1) {
    show_page(1);
    img_mistcome.tint = colours::white;
    img_mistcome.self.set_scale(1.2f);
    play(scale_to(img_mistcome, 0.8f, 3).ease(ease::in_cubic));
  }
  if (cnt1 == 30) {
    sound1.bgm_stop();
    sound1.PlaySound(se_name::MIST_JINGLE, 1);
  }
  // Opacity grows by a sixtieth each frame: 0.5 at frame 30 and full at frame 60.
  canvas_mist.group_alpha = cnt1 / curtain_frames;
  if (cnt1 == 61) {
    // The mode changes at frame 61, one frame after the curtain has become opaque, so the switch
    // is not seen.
    data1.mode_next = gamemode::MOVE;
    go_to(mistmode::PHASE1);
  }
}

void mist_proc::step_emblem() {
  if (cnt1 == 1) play(fade(img_mistcome, 0, 1.5f).ease(ease::in_cubic));
  if (cnt1 == 90) go_to(mistmode::PHASE2);
}

// The panels come up one at a time. The skip button arrives with the last of them, at frame 50 if
// there is a recent treasure and at frame 30 if not, and the page then waits for it.
void mist_proc::step_summary() {
  const bool has_recent = data1.player1.recent_treasure != item_type::NONE;
  if (cnt1 == 1) fill_summary();
  if (cnt1 == 10) pop_panel(0);
  if (cnt1 == 30) pop_panel(1);
  if (cnt1 == 50 && has_recent) pop_panel(2);
  if (cnt1 == (has_recent ? 50 : 30)) btn_skip.set_active(true);
}

void mist_proc::fill_summary() {
  show_page(2);
  // The panels may still be showing from an earlier mist, and pop_panel needs them hidden to make
  // them appear in turn.
  for (object* each : panel) each->set_active(false);
  const int held = data1.player1.amount_treasure();
  text3.set(held == 0 ? "なし" : std::to_string(held));
  text4.set(data1.total_gold_of_treasure());
  const item_type recent = data1.player1.recent_treasure;
  best_treasure.disp_treasure(recent);
  recent_tre_name.set(recent == item_type::NONE ? "" : data1.item_p[recent].dispname);
}

void mist_proc::pop_panel(int index) {
  sound1.PlaySound(se_name::ATTENTION, 1);
  spring_up(*panel[index], 0.5f);
}

void mist_proc::step_recovery() {
  if (cnt1 == 1) {
    show_page(3);
    pf_panel_hp.set_first();
  }
  // The skip button appears in the same frame as the healing, so the page cannot be left before
  // the health has been added.
  if (cnt1 == 30) {
    btn_skip.set_active(true);
    const int recovery = data1.player1.recover_of_mist();
    data1.player1.health_add(recovery);
    effect1.hp_plus({60, 130, 0}, recovery);
  }
}

// Shows the recorded treasures as broken and then mends them one after another. With three, the
// animations start at frames 30, 40 and 50, and the skip button follows at 60.
void mist_proc::step_repairs() {
  constexpr int first_repair = 30;
  const int count = static_cast<int>(break_treasure.size());
  if (cnt1 == 1) {
    effect1.reset_all();
    put_away(pf_treasure);
    // Leaves before the page is shown, so a mist with nothing to repair goes straight on to the
    // withering.
    if (count == 0) return go_to(mistmode::PHASE5);
    show_page(4);
    // The row starts 50 further left for each additional icon: x is 0 for one icon and -100 for
    // three.
    pf_treasure_root.position = {50 - 50 * count, 100, 0};
    for (int i = 0; i < count; ++i) {
      pf_treasure[i]->disp_item_have(break_treasure[i]);
      pf_treasure[i]->mark_break_onoff(true);
    }
  }
  for (int i = 0; i < count; ++i) {
    if (cnt1 == first_repair + icon_interval * i) pf_treasure[i]->recover_animation();
  }
  if (cnt1 == first_repair + icon_interval * count) btn_skip.set_active(true);
}

// Works like the repairs, on the perishables recorded before the renewal. Two of them wither at
// frames 20 and 30, the skip button comes at 40, and the row starts at x -40.
void mist_proc::step_withering() {
  constexpr int first_withering = 20;
  const int count = static_cast<int>(flower_item.size());
  if (count == 0) return go_to(mistmode::PHASE6);
  if (cnt1 == 1) {
    put_away(pf_flower);
    show_page(5);
    pf_flower_root.position = {40 - 40 * count, 100, 0};
    for (int i = 0; i < count; ++i) pf_flower[i]->disp_item(flower_item[i].item, flower_item[i].val);
  }
  for (int i = 0; i < count; ++i) {
    if (cnt1 == first_withering + icon_interval * i) pf_flower[i]->spoil_animation();
  }
  if (cnt1 == first_withering + icon_interval * count) btn_skip.set_active(true);
}

// Sets out the choice, then brings the buttons in at frames 6, 12 and 18, at x -192, 0 and 192. No
// time limit applies: the state lasts until a bonus is pressed.
void mist_proc::step_choice() {
  if (cnt1 == 1) {
    itembox_onoff(false);
    show_page(6);
    bonus_captions_.set_active(true);
    reset_bonus();
  }
  for (int n = 0; n < std::ssize(btn_bonus); ++n) {
    if (cnt1 != bonus_interval * (n + 1)) continue;
    // The last mist left the buttons disabled, and the chosen one moved to the item box, so both
    // are put right before the button appears.
    btn_bonus[n]->set_enabled(true);
    btn_bonus[n]->self.position = {(n - 1) * bonus_pitch, 0, 0};
    spring_up(*btn_bonus[n], 0.3f);
    sound1.PlaySound_one(se_name::ACT1, 1);
  }
}

// Called once per choice page. The offer is kept in bonus, so what the buttons show is what
// step_bonus_flight later gives.
void mist_proc::reset_bonus() {
  bonus = offer_of_mist(data1.player1.mist_count, data1.random);
  for (std::size_t n = 0; n < bonus.size(); ++n) {
    object& choice = *btn_bonus[n];
    choice.set_active(false);
    choice.find<script_item_icon>("bonus_item").disp_item(bonus[n].item, bonus[n].val);
    choice.find<text>("bonus_text").set(data1.item_p[bonus[n].item].dispname);
  }
}

// All three buttons are disabled before the state changes, so a second press cannot take another
// bonus. The chosen one is then shown again but stays disabled.
void mist_proc::push_bonus(int n) {
  for (button* choice : btn_bonus) {
    choice->set_enabled(false);
    choice->set_active(false);
  }
  select_num = n;
  spring_up(*btn_bonus[n], 0.5f);
  sound1.PlaySound_one(se_name::ATTENTION, 1);
  go_to(mistmode::PHASE6_EFF);
}

void mist_proc::step_bonus_flight() {
  if (cnt1 == 1) {
    // The bonus is granted on the first frame, ahead of its flight. The animation is for show, and
    // the save at frame 100 already includes the item.
    data1.item_plus(bonus[select_num].item, bonus[select_num].val);
    bonus_captions_.set_active(false);
    itembox_onoff(true);
    // Comes after itembox_onoff, which places the box, because the flight takes its target's x
    // from there.
    throw_bonus();
  }
  if (cnt1 == 100) {
    btn_bonus[select_num]->set_active(false);
    itembox_onoff(false);
    main1.anytime_save();
  }
  if (cnt1 == 120) go_to(mistmode::FADEOUT);
}

void mist_proc::throw_bonus() {
  constexpr float flight_seconds = 0.7f;
  object& chosen = *btn_bonus[select_num];
  // The height is the one the box will rest at, not its present one, as it is still rising when
  // the flight is planned.
  const vec3 target{item_box.world_position().x, itembox_height(), 0};
  sequence(chosen)
      .wait(0.5f)
      .append(world_jump_to(chosen, target, 600, 1, flight_seconds).ease(ease::linear))
      .join(scale_to(chosen, 0.5f, flight_seconds))
      .then([this, target] {
        sound1.PlaySound(se_name::ITEMGET, 1);
        effect1.smoke_ring(target);
      });
}

void mist_proc::itembox_onoff(bool onoff) {
  item_box.set_active(onoff);
  if (!onoff) return;
  // The box starts at y -800 on each showing and slides up to its resting height.
  item_box.position = {data1.pos_under_x1, -800, 0};
  play(world_move_y(item_box, itembox_height(), 0.2f));
}

float mist_proc::itembox_height() const {
  return data1.pos_standard_under.y + 176;
}

// Lets the map go on, then lifts the curtain. Opacity holds until frame 20, where (80 - 20) / 60
// is still 1, and reaches 0 at frame 80.
void mist_proc::step_fadeout() {
  constexpr int last_frame = 80;
  if (cnt1 == 1) {
    voice1.voice_proc_in_mist();
    all_page_off();
    // With the flag down, mode_move steps the map again while the curtain is still closed.
    data1.flg_mist_active = false;
    mode_move* map = mode_move::on(self.world());
    // The rumours were processed just above, so the map's marks are redrawn, provided that a map
    // exists and is the current mode.
    if (map && data1.mode_now == gamemode::MOVE) map->disp_voice();
  }
  if (cnt1 >= 20) canvas_mist.group_alpha = (last_frame - cnt1) / curtain_frames;
  if (cnt1 == 60) sound1.bgm_play_area_mistout();
  if (cnt1 == last_frame) go_to(mistmode::END);
}

void mist_proc::step_end() {
  data1.check_live_mark_disp();
  main1.disp_panel_lefttop(true);
  main1.disp_panel_mist(true);
  canvas_mist.set_active(false);
  // In OFF the count stands still and no step runs until start_mist is called again.
  go_to(mistmode::OFF);
}

}  // namespace orvanta
