// What the message window shows: pages, waits, choices and the king.
#include "flow/main/main_controller.h"
#include "menus/panels/panel_hp.h"
#include "platform/text/text.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "script/dialogs/choice_panel.h"
#include "script/script_message.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr int typing_frame = 5;
// Taps before this frame do not skip the page, so the tap that ended the last command does not run
// through this one.
constexpr int first_skip_frame = 21;
constexpr float seconds_per_character = 0.02f;
constexpr float line_break_seconds = 0.3f;
constexpr float typing_pitch = 1.2f;

constexpr int cursor_blink_frames = 20;
constexpr int first_tap_frame = 11;
constexpr int first_late_tap_frame = 21;

constexpr int choice_frame = 20;
constexpr int choice_ban_frames = 15;
constexpr int stray_choice_frames = 30;

constexpr vec3 king_offstage{200, 1200, 0};
constexpr float king_high = 300;
constexpr float king_low = 260;
constexpr int king_entrance_frames = 20;
constexpr int king_exit_frames = 10;

}  // namespace

void script_message::open_window() {
  if (cnt1 == 1) name_plate_.set_active(false);
  // With [OPEN:30] the window appears in the 30th frame; 0 and 1 both mean the first.
  if (cnt1 < wait_open) return;
  kill_tweens(window_);
  window_.set_active(true);
  window_.set_scale(0.8f);
  play(scale_to(window_, 1, 0.5f).ease(ease::out_back));
  // The script moves on at once, while the window is still growing.
  next();
}

void script_message::show_page(const mes_data& page) {
  if (cnt1 == 1) mes_seq.kill();
  // Placeholders are filled in when the page is shown, so they reflect the commands that ran
  // before it.
  if (cnt1 == typing_frame) start_typing(data1.replace_text(page.sentence));
  if (cnt1 >= first_skip_frame && data1.touch_on == 1) {
    // The typing has to stop before next(), or its completion would call next() again and skip a
    // command.
    stop_typing();
    text_.show_only(text_.character_count());
    next();
  }
}

void script_message::start_typing(const std::string& markup) {
  const std::vector<styled_character> shown = parse_markup(markup);
  text_.set("");
  sound1.PlaySound(se_name::MESSAGE, typing_pitch);
  // The time counts the characters shown, not the markup: 50 of them take 1 second. A page left
  // alone moves on by itself once it is typed.
  typing_ = play(reveal(text_, markup, shown.size() * seconds_per_character).on_complete([this] { next(); }));

  mes_seq = sequence(self);
  float paused = 0;
  // Leaves out the last character, so a line break at the very end causes no pause.
  for (std::size_t k = 0; k + 1 < shown.size(); ++k) {
    if (shown[k].code != '\n') continue;
    // Breaks at characters 10 and 20 fall at 0.2 and 0.7 seconds: the second comes 0.3 later than
    // its typing time, because the first pause held everything up.
    const float reached = paused + k * seconds_per_character;
    mes_seq.call_at(reached, [this] { typing_.pause(); }).call_at(reached + line_break_seconds, [this] {
      sound1.PlaySound(se_name::MESSAGE, typing_pitch);
      typing_.play();
    });
    paused += line_break_seconds;
  }
}

void script_message::stop_typing() {
  mes_seq.kill();
  typing_.kill();
}

// The wait is used up, so it passes at once when the script comes by again.
void script_message::wait_frames(mes_data& wait) {
  // [WAIT:240] holds the script for 240 updates and moves on in the 241st.
  if (wait.prm1 < 1) return next();
  --wait.prm1;
}

void script_message::wait_for_tap(const mes_data& wait) {
  // An [ENT_T] leaves the reward and its effects on show.
  const bool clears_stage = wait.mode == mesmode::ENTER;
  // Shown in frames 1 to 19, hidden from 20 to 39, and so on.
  cursor_.set_active(cnt1 / cursor_blink_frames % 2 == 0);
  if (cnt1 < (clears_stage ? first_tap_frame : first_late_tap_frame) || data1.touch_on != 1) return;

  sound1.PlaySound(se_name::BTN1, 1);
  if (clears_stage) {
    if (item4get) item4get->set_active(false);
    if (resets_effects) main1.effect1.reset_all();
  }
  cursor_.set_active(false);
  text_.set("");
  data1.messege_label = "ENTER";
  unattended_jumps_ = 0;
  next();
}

void script_message::bring_in_king() {
  if (cnt1 == 1) {
    sound1.PlaySound(se_name::KING_APPEAR, 2);
    kill_tweens(king_);
    king_.position = king_offstage;
    king_.set_active(true);
    // Drops in from above, then sways between the two heights without end.
    sequence(king_)
        .append(move_y(king_, king_high, 1.2f).ease(ease::out_back))
        .append(move_y(king_, king_low, 1).ease(ease::in_out_sine).loops(forever, loop::yoyo));
  }
  // Does not wait for the entrance to finish; the movement goes on behind the next commands.
  if (cnt1 == king_entrance_frames) next();
}

void script_message::send_king_away() {
  if (cnt1 == 1) {
    // The endless sway would otherwise keep moving him against the exit.
    kill_tweens(king_);
    play(move_y(king_, king_offstage.y, 0.4f).ease(ease::in_cubic).on_complete([this] { king_.set_active(false); }));
  }
  if (cnt1 == king_exit_frames) next();
}

void script_message::offer_choice(choice_panel& panel, const mes_data& choice) {
  // Opened once, in this frame. The command then stays current until choose() moves the script.
  if (cnt1 == choice_frame) panel.open(choice.selections(), panel_hp.self.active());
}

void script_message::push_select2(int option) {
  choose(select2_, option);
}

void script_message::push_select3(int option) {
  choose(select3_, option);
}

void script_message::choose(choice_panel& panel, int option) {
  // A panel that takes no answer leaves the script where it is.
  if (!panel.take_answer()) return;
  unattended_jumps_ = 0;
  if (!panel.offers(option)) {
    // An option that is not on offer picks no label: the script steps on but is held for these
    // frames, after which on_update() closes the panels.
    select_wait = stray_choice_frames;
    return next();
  }
  main1.touch_reset(choice_ban_frames);
  text_.set("");
  sound1.PlaySound_one(se_name::BTN1, 1);
  panel.close_on(option);
  // The caption is also the label, so each option's text has to appear as a label in the script.
  jump_to(panel.caption(option));
}

}  // namespace orvanta
