// The message window, "prefab/pf_message": plays a script, one command a frame. The screen that feeds it hears back
// only through `messege_label` and `messege_end` of `data`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "script/script_compiler.h"

namespace orvanta {

class Adscontrol;
class choice_panel;
class main_controller;
class script_dialog;
class script_panel_ask;
class script_panel_buy;
class script_panel_buyf;
class script_panel_factory;
class script_panel_input;
class script_panel_sell;
class panel_hp;
class panel_item;
class sound_controller;

class script_message : public component, public script_buffer {
 public:
  script_message(object& owner, main_controller& main, Adscontrol& adverts);

  void on_update() override;

  // A new script begins with [OPEN:n]; any other text continues the one that is loaded.
  void add_text(std::string_view script_text);
  void reset();
  // Starts over inside the open window. The next script is added without [OPEN:n].
  void middle_reset();
  void close();
  void push_select2(int option);
  void push_select3(int option);

  handle<object> item4get;  // The event's item icon, hidden by the tap that passes an [ENTER].
  // That tap also ends every effect, the event's reward shown. A window laid over another screen leaves the effects of
  // that screen alone.
  bool resets_effects = true;
  std::string jump_from_panel;  // The open dialog's result; empty until it has one.
  int disp_line = 0;            // The command being run; `cnt_line` when done, beyond it when idle.
  int cnt1 = 0;                 // Frames spent in it, from 1.
  int select_wait = 0;

 private:
  // ---- Moving through the script
  void run(mes_data& command);
  void next();
  void finish();
  void rewind();
  std::optional<int> seek(std::string_view label) const;
  void jump_to(std::string_view label);
  void jump_past(std::string_view label);
  void land(int slot, std::string_view label);
  void jump_if(bool condition, std::string_view label);
  void jump_past_if(bool condition, std::string_view label);

  // ---- The window
  void open_window();
  void show_page(const mes_data& page);
  void start_typing(const std::string& markup);
  void stop_typing();
  void wait_frames(mes_data& wait);
  void wait_for_tap(const mes_data& wait);
  void bring_in_king();
  void send_king_away();
  void offer_choice(choice_panel& panel, const mes_data& choice);
  void choose(choice_panel& panel, int option);

  // ---- Tests and changes of the game's state
  bool branch(const mes_data& command);
  void jump_by_count(int count);
  void jump_by_index(const mes_data& command, int index);
  void locate_group(int group, std::string_view otherwise);
  void apply(const mes_data& command);
  void set_enemies(const mes_data& command);
  void get_hint(const std::string& title);
  void mend_treasures();
  void make_rumour(const mes_data& command);
  void speak_rumour(mes_data& command);
  void show_advert();

  // ---- Dialogs
  void run_dialog(const mes_data& command);
  script_dialog& open_dialog(const mes_data& command);
  std::array<script_dialog*, 6> dialogs() const;

  main_controller& main1;
  data& data1;
  sound_controller& sound1;
  Adscontrol& ads1;

  object& window_;
  text& text_;
  object& cursor_;
  object& name_plate_;
  text& name_;
  object& king_;
  choice_panel& select2_;
  choice_panel& select3_;
  orvanta::panel_item& panel_item;
  orvanta::panel_hp& panel_hp;
  script_panel_sell& sell_;
  script_panel_ask& ask_;
  script_panel_buy& buy_;
  script_panel_buyf& buyf_;
  script_panel_factory& factory_;
  script_panel_input& input_;
  script_dialog* dialog_ = nullptr;  // The one opened last.
  int unattended_jumps_ = 0;         // Since the player last had a say.

  timeline typing_;
  timeline mes_seq;  // Holds the typing at each line break.
  timeline close_seq;
};

}  // namespace orvanta
