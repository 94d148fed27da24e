// The state of a screen that counts the steps it has spent in it. A step is
//
//   ++cnt1;  switch (mode_now) { ... }  take_request();
//
// so the first step of a state sees 1, and a request, from within or from another screen, waits for the step's end.
#pragma once

namespace orvanta {

// State::NONE stands for no request.
template <class State>
struct state_counter {
  State mode_now = State::NONE;
  State mode_next = State::NONE;
  int cnt1 = 0;

  // True when a state has been entered.
  bool take_request() {
    if (mode_next == State::NONE) return false;
    mode_now = mode_next;
    mode_next = State::NONE;
    cnt1 = 0;
    return true;
  }
};

}  // namespace orvanta
