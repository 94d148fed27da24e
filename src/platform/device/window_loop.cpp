/*
 * Turns SDL events into per-frame input and runs the game at a fixed rate. Each pass of the loop
 * empties the event queue, asks the pacer how many frames are due, runs that many and then draws
 * once. Between frames the events collect in `touches_` and `input_`. Focus gates it all: without
 * it the loop mostly waits for events, and a change of focus drops held input and restarts the
 * pacer.
 */
#include "platform/device/window_loop.h"

#include <thread>
#include <utility>

#include <SDL.h>

#include "platform/base/logger.h"
#include "platform/device/touch_tracker.h"
#include "platform/device/window.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/stage.h"
#include "platform/ui/event_system.h"

namespace orvanta {
namespace {

using namespace std::chrono_literals;

constexpr auto frame_period = std::chrono::nanoseconds(1s) / frames_per_second;
// A frame may run this much early, so that a 60 Hz display's jitter never gives one refresh two frames and the next
// none.
constexpr auto frame_leeway = 2ms;
// At sixty frames a second, catching up covers at most about 100 ms of lost time.
constexpr int most_frames_at_once = 6;
constexpr int idle_wait_ms = 250;
constexpr touch_tracker::finger_id mouse_finger = -1;

class window_loop {
 public:
  window_loop(window& screen, application& game, logger& log)
      : screen_(screen), game_(game), log_(log), renderer_(game.world().fonts) {}

  void run() {
    while (open_) {
      SDL_Event event;
      // Without focus the thread sleeps here until an event comes or the wait runs out, instead of
      // spinning on an empty queue.
      if (!focused_ && SDL_WaitEventTimeout(&event, idle_wait_ms)) handle(event);
      while (open_ && SDL_PollEvent(&event)) handle(event);
      if (focused_) run_due_frames();
    }
  }

 private:
  void run_due_frames() {
    const int due = pacer_.frames_due(frame_pacer::clock::now());
    // Nothing has changed since the last draw, so the thread sleeps until the next frame may run.
    if (due == 0) return std::this_thread::sleep_until(pacer_.next_frame());
    for (int i = 0; i < due; ++i) {
      input_.fingers = touches_.next_frame();
      game_.run_frame(input_);
      // Typed text, backspaces and submission go to the first frame of a batch only; a second one
      // would otherwise type them again. The unfinished composition is a state and not an event,
      // so it carries over.
      input_ = {.composing = std::move(input_.composing)};
    }
    follow_input_field();
    draw();
  }

  void draw() {
    if (!renderer_.try_draw(game_.world(), screen_.game_area())) return;
    screen_.present();
    if (!std::exchange(has_drawn_, true)) log_.trace("first frame shown");
  }

  // The input method is on only while there is a field to type into, and shows its candidates beside it.
  void follow_input_field() {
    const input_field* field = game_.world().events().typing_into();
    if (!field) {
      if (SDL_IsTextInputActive()) SDL_StopTextInput();
      input_.composing.clear();
      return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const rect area = field->self.world_transform().bounds(field->self.local_rect());
    // The world's y axis points up and the window's points down, so the upper left corner pairs
    // the low x with the high y.
    const vec2 corner = screen_.to_window({area.low.x, area.high.y}, view());
    const vec2 extent = screen_.to_window({area.high.x, area.low.y}, view()) - corner;
    const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(extent.x),
                         static_cast<int>(extent.y)};
    SDL_SetTextInputRect(&place);
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        // The focus goes first, so that the game is told before the loop ends.
        set_focus(false);
        open_ = false;
        break;
      case SDL_WINDOWEVENT: return handle_window(event.window);
      case SDL_FINGERDOWN: return touches_.press(event.tfinger.fingerId, point_of(event.tfinger));
      case SDL_FINGERMOTION: return touches_.move(event.tfinger.fingerId, point_of(event.tfinger));
      case SDL_FINGERUP: return touches_.lift(event.tfinger.fingerId);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return handle_mouse_button(event.button);
      case SDL_MOUSEMOTION: return touches_.move(mouse_finger, point_at(event.motion.x, event.motion.y));
      case SDL_MOUSEWHEEL:
        return touches_.turn_wheel(event.wheel.preciseY, point_at(event.wheel.mouseX, event.wheel.mouseY));
      case SDL_TEXTEDITING: input_.composing = event.edit.text; break;
      case SDL_TEXTINPUT:
        // Several texts can arrive before the next frame, so they are appended. Committed text
        // also ends the composition it came from.
        input_.typed += event.text.text;
        input_.composing.clear();
        break;
      case SDL_KEYDOWN: return handle_key(event.key.keysym.sym);
    }
  }

  void handle_window(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) set_focus(false);
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) set_focus(true);
    // A paused game still repaints a window that was uncovered or resized.
    if (event.event == SDL_WINDOWEVENT_EXPOSED && !focused_) draw();
  }

  void handle_mouse_button(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
      touches_.press(mouse_finger, point_at(event.x, event.y));
    } else {
      touches_.lift(mouse_finger);
    }
  }

  void handle_key(SDL_Keycode key) {
    if (!input_.composing.empty()) return;  // The input method is using the keys.
    if (key == SDLK_BACKSPACE) ++input_.backspaces;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input_.submitted = true;
  }

  void set_focus(bool focused) {
    // A repeated state is ignored, so quitting while already out of focus does not tell the game
    // twice.
    if (std::exchange(focused_, focused) == focused) return;
    touches_.lift_all();
    input_ = {};
    // A fresh pacer starts from now, so the time spent away is not made up for with extra frames.
    pacer_ = frame_pacer(frame_pacer::clock::now());
    game_.set_focus(focused);
  }

  rect view() const { return game_.world().view.view(); }
  vec2 point_at(int x, int y) const { return screen_.to_world({x, y}, view()); }
  // SDL gives finger positions as fractions of the window, from 0 to 1, and mouse positions in
  // window units; hence the scaling here.
  vec2 point_of(const SDL_TouchFingerEvent& finger) const {
    return screen_.to_world(vec2{finger.x, finger.y} * screen_.size(), view());
  }

  window& screen_;
  application& game_;
  logger& log_;
  renderer renderer_;
  touch_tracker touches_;
  frame_pacer pacer_{frame_pacer::clock::now()};
  input_frame input_;
  bool open_ = true;
  bool focused_ = true;
  bool has_drawn_ = false;
};

}  // namespace

// With `next_` at T and `now` at T + 50 ms, the frames planned for T, T + 16.7, T + 33.3 and T +
// 50 ms are due, so the answer is 4 and `next_` moves to T + 66.7 ms.
int frame_pacer::frames_due(clock::time_point now) {
  int due = 0;
  for (; due < most_frames_at_once && next_frame() <= now; ++due) next_ += frame_period;
  // Still behind after the full batch: the rest of the delay is forgotten and the schedule
  // restarts one period from now.
  if (next_frame() <= now) next_ = now + frame_period;
  return due;
}

frame_pacer::clock::time_point frame_pacer::next_frame() const {
  return next_ - frame_leeway;
}

void run_in_window(window& screen, application& game, logger& log) {
  window_loop(screen, game, log).run();
}

}  // namespace orvanta
