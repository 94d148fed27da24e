// What the six kinds of event have in common. All six sit on "script_controller_event"; the one that the event's row
// names plays it, as a state machine that feeds the message window and acts on the labels that its script passes.
#pragma once

#include <optional>
#include <string_view>

#include "events/event_standard.h"
#include "state/tables/item_type.h"

namespace orvanta {

class key_panel;
class script_item_icon;
class script_message;
struct player_status;

// What accompanies an item as it rises.
enum class flourish { none, sound, sound_and_leaves };

class event_kind : public component {
 public:
  void on_start() final;
  void on_update() final;

  int cnt1 = 0;  // Frames in the current state, from 1.

 protected:
  event_kind(object& owner, std::string_view class_name);

  // Once, on the kind that plays the event, when the frame has begun to open.
  virtual void begin() {}
  virtual void step() = 0;

  const event_parameter& row() const { return event_standard1.row(); }
  bool block_finished() const;
  void finish_block();
  void play_event_sound(float pitch = 1);
  // Shows one of the poses of the event's row.
  void pose(object& npc, std::string_view label, float x = 0, float y = 0);

  // ---- The script

  void say(std::string_view script_text);
  // The tags, such as "[OPEN:60][JUMP:AFTER]", and then the event's own text.
  void run_script(std::string_view tags);
  // True, once, when the script has just passed that label.
  bool take_label(std::string_view label);
  bool window_closed() const;

  // ---- Rewards

  // The item rises from `height`, or else from the height that the event's row gives.
  void show_item(item_type item, int amount, flourish with = flourish::none, std::optional<float> height = {});
  void show_item_after(float delay, item_type item, int amount, flourish with);
  // Gives the first item at once and shows it after the delay.
  void give_reward(float delay, flourish with);
  // Gives and shows the first item on "GET1" and the second on "GET2".
  void give_finds(flourish with, std::optional<float> height = {});
  // Hands over what the shop dialog reports as bought. The dialog has taken the payment.
  void hand_over_purchase();

  event_standard& event_standard1;
  main_controller& main1;
  data& data1;
  player_status& player1;
  sound_controller& sound1;
  effect_controller& effect1;
  handle<mode_look> look1;

  script_message& message_script;
  script_item_icon& pf_item;
  object& root_pos;
  key_panel& ui_use_item;

 private:
  std::string_view class_name_;
};

// A kind whose states are State, which has INIT and END.
template <class State>
class event_machine : public event_kind {
 public:
  State mode = State::INIT;

 protected:
  using event_kind::event_kind;

  bool first_frame() const { return cnt1 == 1; }
  void enter(State next) {
    mode = next;
    cnt1 = 0;
  }
  void enter_on_close(State next) {
    if (window_closed()) enter(next);
  }
  void end_on_close() { enter_on_close(State::END); }
};

}  // namespace orvanta
