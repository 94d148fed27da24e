// From a tap to the opened block, into its event and back, and out of the area.
#include "flow/look/field_mist.h"
#include "flow/look/mode_look.h"
#include "flow/main/main_controller.h"
#include "menus/panels/panel_good.h"
#include "platform/scene/stage.h"
#include "platform/tween/tween.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {

namespace {

constexpr colour forest_dusk{0, 0.15f, 0.1f, 0};

const std::string& name_of(const data& data1, const block_data& block) {
  if (block.event1 == event_type::HUMAN) return data1.human_p[block.ev_param].name;
  if (block.event1 == event_type::ANIMAL) return data1.animal_p[block.ev_param].name;
  return data1.event_p[block.event1].name;
}

}  // namespace

// The area at rest, where taps on the field are read. The block at cnt1 == 1 runs on the first
// step after each entry, so coming back from an opened block shows the good-things panel again and
// replays its effect with the current count.
void mode_look::normal() {
  if (cnt1 == 1) {
    main1.tuto_play_next();
    panel_good_onoff(true);
    main1.touch_reset(5);
    panel_good.effect_start(number_of_good_close());
  }
  // True on the first step and then once every 60 steps: 1, 61, 121 and so on.
  if (cnt1 % 60 == 1) mist_.mist_control(false);
  if (data1.sub_now == submode::OFF) judge_map_touch();
}

// The cursor appears at the touched point even where no block lies. A block that is hit becomes
// the selected one before judge_open runs, since judge_open reads the selection back out of data1.
void mode_look::judge_map_touch() {
  if (!data1.map_touch) return;
  const vec2 point = data1.touch_pos[0];
  effect1.cursor1({point, 0}, 0.5f, 0.5f, root, "EFF_FIELD");
  if (const std::optional<int> pos = tapped_block(data1.current_area(), point)) {
    select_block(*pos);
    judge_open();
  }
}

// Copies what the block holds into the current fields of data1. The later states work from these
// fields and take no position of their own, so this must come before judge_open, open_closed_block
// and the event states.
void mode_look::select_block(int pos) {
  const block_data block = data1.block(pos);
  const block_data_tmp& contents = data1.block_tmp[data1.player1.area][pos];
  data1.block_pos = pos;
  data1.current_event = block.event1;
  data1.current_ev_param = block.ev_param;
  data1.current_name1.clear();
  data1.event_cnt = 0;
  data1.current_evname = name_of(data1, block);
  data1.get_item1 = contents.item1;
  data1.val_item1 = contents.value1;
  data1.get_item2 = contents.item2;
  data1.val_item2 = contents.value2;
}

// A closed block has to be paid for and is then opened. A forbidden one ignores the tap. Any other
// leads straight into its event, free of charge, provided the event has a class to run.
void mode_look::judge_open() {
  // Kept until event_after1, which compares it with the status after the event to decide whether
  // the block should pop.
  before_status = data1.current_block().status;
  if (before_status == block_status::FORBIDDEN) return;
  if (before_status == block_status::CLOSE) {
    data1.log.trace("{}", enum_name(data1.current_event));
    if (pay_for_opening()) open_closed_block();
  } else if (event_at(data1.block_pos).class_name != "NONE") {
    sound1.PlaySound(se_name::BTN1, 1);
    mode_next = lookmode::EVENT;
  }
}

// Health equal to the cost is enough: with a cost of 3, a health of 3 passes and falls to 0, while
// a health of 2 is refused and sets the shake flag. Nothing is deducted on refusal.
bool mode_look::pay_for_opening() {
  const int cost = hp_minus_jungle[data1.current_area().jungle];
  if (data1.player1.health < cost) {
    data1.flg_hp_shake = true;
    return false;
  }
  // The tutorial still needs enough health for the check above but is charged nothing.
  if (data1.player1.progress != game_progress::TUTORIAL) {
    data1.player1.health -= cost;
    effect1.number_down(pos_vec(data1.block_pos), -cost, "UI_MAIN", root);
  }
  return true;
}

// Chooses between three openings. A block with an attribute waits for its event, an event type
// without an attribute opens as already finished, and a block with neither opens a whole patch of
// empty blocks.
void mode_look::open_closed_block() {
  const int pos = data1.block_pos;
  const bool holds_event = event_at(pos).attribute != attribute::NONE;
  if (!holds_event && data1.current_event == event_type::NONE) {
    // Gives the positions in the order in which open_empty uncovers them, closed by a negative
    // entry. The index must restart at 0 here, or the new list would be read from where the
    // previous one ended.
    empty_open_pos_buf = flood_open(data1.current_area(), pos, data1.player1.empty_open_power(), data1.random);
    empty_open_cnt = 0;
    mode_next = lookmode::OPEN_EMPTY;
    return;
  }
  data1.set_current_block_status(holds_event ? block_status::EVENT_ENABLE : block_status::EVENT_FINISH);
  effect1.glass_explode_groupe(pos_vec(pos), 0);
  mode_next = holds_event ? lookmode::OPEN_EVENT : lookmode::OPEN1;
}

void mode_look::open1() {
  if (cnt1 == 1) {
    sound1.PlaySound(se_name::TANSAKU, 1);
    disp_update_one(data1.block_pos);
  } else if (cnt1 == 20) {
    mode_next = lookmode::NORMAL;
  }
}

// Uncovers the listed blocks one at a time. After each, a fresh random wait is drawn; a wait of 8
// means that the next block opens eight steps later.
void mode_look::open_empty() {
  // The first step skips the countdown, so the tapped patch starts at once whatever wait an
  // earlier patch has left behind.
  if (cnt1 > 1 && --empty_open_wait > 0) return;
  const int pos = empty_open_pos_buf[empty_open_cnt++];
  if (pos < 0) {
    mode_next = lookmode::NORMAL;
    return;
  }
  effect1.glass_explode_groupe(pos_vec(pos), 0);
  disp_update_one(pos);
  sound1.PlaySound(se_name::TANSAKU, 1);
  empty_open_wait = data1.random.range(8, 10);
}

void mode_look::open_event() {
  if (cnt1 == 1) {
    data1.set_current_block_status(block_status::EVENT_ENABLE);
    sound1.PlaySound(se_name::TANSAKU, 1);
    // The picture gives way to the light. It comes back with the next redraw, because show_block
    // switches the block on again.
    block_sp[data1.block_pos]->set_active(false);
    effect1.discover_light(pos_vec(data1.block_pos), root);
  } else if (cnt1 == 10) {
    sound1.PlaySound(se_name::DISCOVER, 1.2f);
    mode_next = lookmode::EVENT;
  }
}

void mode_look::event() {
  if (cnt1 == 1) {
    hud_onoff(false);
    data1.event_on_going = true;
  } else if (cnt1 == 20) {
    panel_good.mask_off();
    self.world().add_scene("event");
  }
  // The request is seen here before step takes it up, so the field's effects are cleared while
  // this state is still the current one.
  if (mode_next != lookmode::NONE) effect1.reset_all();
}

// Saves first, then shows the result on the field. If the block's status is unchanged, or it pops,
// the state lasts until step 20; an event wider or higher than one block skips both the pop and
// the wait.
void mode_look::event_after1() {
  if (cnt1 == 1) {
    data1.saves.together([this] {
      data1.save_player_status();
      data1.save_area_data();
    });
    const event_parameter& played = data1.event_p[data1.current_event];
    if (played.map_w > 1 || played.map_h > 1) {
      mode_next = mode_after_event;
    } else if (data1.current_block().status != before_status) {
      pop_block(data1.block_pos);
    }
  } else if (cnt1 == 20) {
    mode_next = mode_after_event;
  }
}

// The block shrinks to 0.3 and springs back to full size, by which time disp_update_one has
// already given it its new picture.
void mode_look::pop_block(int pos) {
  object& block = *block_sp[pos];
  block.set_scale(0.3f);
  play(scale_to(block, 1, 1).ease(ease::out_elastic));
  sound1.PlaySound(se_name::FIND, 1.5f);
  effect1.smoke_event_finish(pos_vec(pos));
  disp_update_one(pos);
}

void mode_look::event_after2() {
  if (cnt1 == 1) {
    // last_good is the count stored by the last disp_update_all, so it must be read before the
    // redraw below overwrites it. With 1 stored and 0 left now, the message appears; the redraw
    // then stores 0, and the next event does not announce it again.
    const bool last_good_just_found = data1.current_area().last_good >= 1 && number_of_good_close() == 0;
    if (!last_good_just_found) {
      mode_next = lookmode::EVENT_AFTER3;
      return;
    }
    data1.set_submode_text(window_type::TANSAKU_COMPLETE, "たんさく完了", "良いものはすべて発見");
    main1.touch_reset(120);
    disp_update_all();
    // The tutorial leaves on this first step; otherwise the state stays until step 120.
    if (data1.player1.progress == game_progress::TUTORIAL) mode_next = lookmode::END_OF_TUTORIAL;
  } else if (cnt1 == 120) {
    mode_next = lookmode::EVENT_AFTER3;
  }
}

void mode_look::event_after3() {
  sound1.bgm_play_area();
  data1.event_on_going = false;
  hud_onoff(true);
  disp_update_all();
  mode_next = lookmode::NORMAL;
}

void mode_look::back_to_move() {
  if (cnt1 == 1) {
    close_field();
    cover_field(forest_dusk);
    // The qualified name is needed because the member fade hides the tween function of the same
    // name.
    play(orvanta::fade(fade, 1, 0.3f));
  } else if (cnt1 == 24) {
    data1.flg_map_zoom_return_movemode = true;
    data1.mode_next = gamemode::MOVE;
  }
}

// The mode request is made on the first step and not repeated on later ones. Unlike back_to_move
// it clears the zoom flag and hides the fade object.
void mode_look::go_ending() {
  if (cnt1 != 1) return;
  close_field();
  fade.set_active(false);
  data1.flg_map_zoom_return_movemode = false;
  data1.mode_next = gamemode::ENDING;
}

void mode_look::close_field() {
  panel_good.set_active(false);
  effect1.window_close(root);
  data1.add_event_find();
}

// The two timed steps and the player's taps drive the tutorial independently of each other. The
// state ends when data1 reports the last message as done, however many steps that takes.
void mode_look::end_of_tutorial() {
  if (cnt1 == 1) main1.tuto_mode_reset(tuto_mode::ALL_FIND);
  if (cnt1 == 80) main1.tuto_play_next();
  if (data1.touch_cnt == 1) main1.tuto_play_next();
  if (data1.end_tuto_mes) mode_next = lookmode::BACK_TO_MOVE;
}

}  // namespace orvanta
