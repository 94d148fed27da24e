/*
 * Runs a small message window step by step. set_mode() rewinds the step counter and playnext()
 * moves the story on. message_disp() types a text out, then shows the blinking mark and enables
 * btn_enter, whose press leads back to playnext(). Tweens left over from an earlier call are
 * killed before new ones start, so that their callbacks cannot act on the later step.
 */
#include "flow/story/tuto_mes.h"

#include "flow/main/main_controller.h"
#include "platform/scene/frame_time.h"
#include "platform/text/markup.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {

namespace {

constexpr float window_shown_y = 48;
constexpr float window_hidden_y = -400;
constexpr float slide_seconds = 0.2f;
constexpr int characters_per_second = 50;
constexpr int pause_frames = 48;  // Before and after the typing together.

}  // namespace

tuto_mes::tuto_mes(object& owner, main_controller& hub)
    : component(owner),
      main1(hub),
      data1(hub.data1),
      sound1(hub.sound1),
      window(owner.find("window")),
      text1(owner.find<text>("text1")),
      img_cursor(owner.find("img_cursor")),
      btn_enter(owner.find("btn_enter")),
      img_control(owner.find("img_control")),
      btn_ok(owner.find("btn_ok")),
      text_exp1(owner.find("text_exp1")) {
  window.position.y = window_hidden_y;
  btn_enter.get<button>().on_click = [this] { push_enter(); };
  btn_ok.get<button>().on_click = [this] { push_enter(); };
}

// This only rewinds and clears. No step is played until playnext() is called.
void tuto_mes::set_mode(tuto_mode mode) {
  count = 0;
  tmode = mode;
  text1.set("");
  data1.end_tuto_mes = false;
}

void tuto_mes::push_enter() {
  sound1.PlaySound(se_name::BTN1, 1);
  wait_cursor_disp(false);
  img_control_onoff(false);
  // What the finished step left on goes off before playnext(), because the next step may turn it
  // on again.
  btn_enter.set_active(false);
  main1.touch_reset(0);
  playnext();
}

void tuto_mes::message_disp(const std::string& message) {
  // Markup is not typed, so it must not count. A text of 100 characters takes 2 seconds, and the
  // 48 extra frames match the waits of 0.6 and 0.2 seconds at 60 frames per second.
  const int length = count_characters(strip_markup(message));
  main1.touch_reset(length * frames_per_second / characters_per_second + pause_frames);
  // An older message still being typed would otherwise reach its end and call wait_enter() in the
  // middle of this one.
  kill_tweens(text1);
  text1.set(" ");
  sequence(text1)
      .wait(0.6f)
      .then([this] { sound1.PlaySound(se_name::MESSAGE, 1.2f); })
      .append(reveal(text1, message, static_cast<float>(length) / characters_per_second).ease(ease::linear))
      .wait(0.2f)
      .then([this] {
        wait_cursor_disp(true);
        wait_enter();
      });
}

void tuto_mes::window_onoff(bool onoff) {
  // A slide out that is still running would switch the window off at its end, even if it had just
  // been shown again.
  kill_tweens(window);
  if (onoff) {
    window.set_active(true);
    play(move_y(window, window_shown_y, slide_seconds).delay(0.2f));
  } else {
    play(move_y(window, window_hidden_y, slide_seconds).on_complete([this] { window.set_active(false); }));
  }
}

// A hint already shown, or already on its way, stays as it is.
void tuto_mes::text_exp1_onoff(bool onoff) {
  if (onoff && (text_exp1.active() || seq_textonoff.running())) return;
  // This also cancels a hint still inside its 0.7 second delay, which would otherwise appear after
  // being turned off.
  seq_textonoff.kill();
  text_exp1.set_active(false);
  if (onoff) seq_textonoff = after(self, 0.7f, [this] { text_exp1.set_active(true); });
}

void tuto_mes::img_control_onoff(bool onoff) {
  img_control.set_active(onoff);
  if (!onoff) return;
  btn_ok.set_active(false);
  after(self, 3, [this] { btn_ok.set_active(true); });
}

void tuto_mes::wait_cursor_disp(bool onoff) {
  // The blinking may have stopped in either phase, so the mark is set afresh below. One round is
  // 0.3 seconds on and 0.3 off.
  seq1.kill();
  img_cursor.set_active(onoff);
  if (!onoff) return;
  seq1 = sequence(img_cursor)
             .wait(0.3f)
             .then([this] { img_cursor.set_active(false); })
             .wait(0.3f)
             .then([this] { img_cursor.set_active(true); })
             .loops(forever);
}

void tuto_mes::wait_enter() {
  main1.touch_pos_sys_reset(until_lifted);
  btn_enter.set_active(true);
}

void tuto_mes::end_tutorial() {
  // The progress is set before the save is requested, and neither waits for the slide to finish.
  data1.player1.progress = game_progress::PLAY;
  main1.anytime_save();
  kill_tweens(window);
  play(move_y(window, -256, slide_seconds).on_complete([this] {
    window.set_active(false);
    main1.tuto_system_set(false);
  }));
}

}  // namespace orvanta
