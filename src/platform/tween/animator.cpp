/*
 * Steps timelines forward by a fixed slice of time per frame and lets callers fill them through
 * handles. The animator owns the state of a timeline, while a handle holds a weak reference, so
 * its operations fall away once the state is erased. Builder calls turn tweens and plain calls
 * into tracks sorted by start; advance then runs the tracks that are due. Fill a new timeline
 * before its first step: an empty one has length zero and ends there.
 */
#include "platform/tween/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "platform/scene/frame_time.h"
#include "platform/scene/stage.h"

namespace orvanta {
namespace {

// Durations are single-precision seconds: without this, 0.1 s would end on the seventh frame instead of the sixth.
constexpr double time_slack = 1e-4;

}  // namespace

struct timeline_state {
  // A tween or a plain call, placed in time.
  struct track {
    double start = 0;
    double length = 0;
    std::optional<tween> motion;
    std::function<void()> action;
    // Made at the track's first run and kept over the timeline's rounds, so a repeat starts from
    // the values read the first time.
    tween::applier apply;
    bool at_end = false;
    // Stays set when eased time runs back from the end, unlike at_end, so the action runs at most
    // once a round.
    bool reported = false;
  };

  handle<object> owner;
  animator::kind what = animator::kind::motion;
  std::vector<std::unique_ptr<track>> tracks;  // By start, then in the order they were added.
  double length = 0;
  double last_append = 0;
  double elapsed = 0;
  ease curve = ease::linear;
  int loops_left = 1;
  bool paused = false;
  bool ended = false;

  bool running() const { return !ended && owner; }

  void add(track added) {
    length = std::max(length, added.start + added.length);
    // Starts within the slack count as equal and keep the order of adding, even when sums of
    // floats differ by a hair.
    const auto place = std::ranges::upper_bound(tracks, added.start + time_slack, {}, &track::start);
    tracks.insert(place, std::make_unique<track>(std::move(added)));
  }

  // The delay comes once, before all the plays, and the action waits for the last: added at 1 with
  // a delay of 0.2 and three plays of 0.5 s, the track runs from 1.2 to 2.7. A tween that loops
  // forever makes the length infinite, so nothing appended later is reached.
  void add(double at, tween motion) {
    const double plays = motion.loops_ == forever ? std::numeric_limits<double>::infinity() : motion.loops_;
    const double start = at + motion.delay_;
    // The test keeps zero times infinity, which is NaN, out of the length.
    const double duration = motion.seconds_ > 0 ? motion.seconds_ * plays : 0;
    auto action = std::move(motion.on_complete_);
    add({.start = start, .length = duration, .motion = std::move(motion), .action = std::move(action)});
  }

  // The whole part of the plays is the round, the rest the progress within it, and yoyo runs odd
  // rounds backwards: 0.75 s into a 0.5 s tween is 1.5 plays, so halfway back in round 1. At the
  // end the last round counts as full, so two yoyo plays finish at 0.
  static float progress(const tween& motion, double time, bool at_end) {
    const double plays = at_end ? motion.loops_ : std::max(0.0, time) / motion.seconds_;
    const double round = at_end ? plays - 1 : std::floor(plays);
    const bool backwards = motion.loop_kind_ == loop::yoyo && std::fmod(round, 2) == 1;
    const auto t = static_cast<float>(plays - round);
    return eased(motion.curve_, backwards ? 1 - t : t);
  }

  static void run(track& current, double time) {
    const bool at_end = time >= current.length - time_slack;
    // An easing over the whole timeline may run time backwards, into a tween that had already reached its end.
    if (at_end && current.at_end) return;
    current.at_end = at_end;
    if (current.motion) {
      // A tween whose target is gone skips its action too.
      if (!current.motion->target_) return;
      if (!current.apply) current.apply = current.motion->begin_();
      current.apply(progress(*current.motion, time, at_end));
    }
    if (at_end && !std::exchange(current.reported, true) && current.action) current.action();
  }

  // The tracks are sorted, so the first one not yet due ends the pass. An action may kill the
  // timeline, which is why running() is asked again before the next track.
  void run_until(double time) {
    // By index: a call may add to this timeline.
    for (std::size_t i = 0; i < tracks.size() && running() && tracks[i]->start <= time + time_slack; ++i) {
      run(*tracks[i], time - tracks[i]->start);
    }
  }

  void advance() {
    elapsed += 1.0 / frames_per_second;
    while (running() && elapsed >= length - time_slack) {
      const double played = length;
      run_until(played);
      // A call has made the timeline longer, so this round is not over; what it added runs below
      // or in later frames.
      if (length > played) break;
      // A length of zero must end here, or the subtraction would change nothing and the loop would
      // not stop.
      if (length <= 0 || (loops_left != forever && --loops_left <= 0)) ended = true;
      // Time past the end carries over: 0.51 s in a round of 0.5 s leaves 0.01 s for the next.
      elapsed -= length;
      for (const auto& each : tracks) each->at_end = each->reported = false;
    }
    // An infinite length has no fraction to ease. Otherwise, 0.5 s into a 2 s timeline on
    // out_quad, 0.25 eases to 0.4375 and the tracks run at 0.875 s.
    const bool shaped = curve != ease::linear && std::isfinite(length) && length > 0;
    run_until(shaped ? length * eased(curve, static_cast<float>(elapsed / length)) : elapsed);
  }
};

timeline animator::start(object& owner, kind what) {
  auto& state = timelines_.emplace_back(std::make_shared<timeline_state>());
  state->owner = owner;
  state->what = what;
  return timeline(state);
}

// Marks the timelines and leaves the erasing to advance, so an action may call this while they are
// being stepped.
void animator::kill_motions(const object& owner) {
  for (const auto& each : timelines_) {
    if (each->owner.get() == &owner && each->what == kind::motion) each->ended = true;
  }
}

void animator::advance() {
  // Timelines that a call starts now take their first step next frame.
  for (std::size_t i = 0, count = timelines_.size(); i < count; ++i) {
    timeline_state& state = *timelines_[i];
    if (state.running() && !state.paused) state.advance();
  }
  std::erase_if(timelines_, [](const auto& each) { return !each->running(); });
}

tween::tween(object& target, float seconds, std::function<applier()> begin)
    : target_(target), begin_(std::move(begin)), seconds_(seconds) {}

tween tween::ease(orvanta::ease curve) && {
  curve_ = curve;
  return std::move(*this);
}

tween tween::delay(float seconds) && {
  delay_ = seconds;
  return std::move(*this);
}

tween tween::loops(int count, loop kind) && {
  loops_ = count;
  loop_kind_ = kind;
  return std::move(*this);
}

tween tween::on_complete(std::function<void()> action) && {
  on_complete_ = std::move(action);
  return std::move(*this);
}

timeline& timeline::append(tween motion) {
  if (const auto state = state_.lock()) {
    state->last_append = state->length;
    state->add(state->length, std::move(motion));
  }
  return *this;
}

// A wait counts as appended: after a tween of 0.3 s and wait(1), a joined tween starts at 0.3 and
// an appended one at 1.3.
timeline& timeline::wait(float seconds) {
  if (const auto state = state_.lock()) {
    state->last_append = state->length;
    state->length += seconds;
  }
  return *this;
}

timeline& timeline::then(std::function<void()> action) {
  if (const auto state = state_.lock()) {
    state->last_append = state->length;
    state->add({.start = state->length, .action = std::move(action)});
  }
  return *this;
}

// Leaves last_append alone, so several joined tweens share one start. One that outlasts the rest
// pushes the next append later.
timeline& timeline::join(tween motion) {
  if (const auto state = state_.lock()) state->add(state->last_append, std::move(motion));
  return *this;
}

timeline& timeline::insert(float at, tween motion) {
  if (const auto state = state_.lock()) state->add(at, std::move(motion));
  return *this;
}

timeline& timeline::call_at(float at, std::function<void()> action) {
  if (const auto state = state_.lock()) state->add({.start = at, .action = std::move(action)});
  return *this;
}

timeline& timeline::ease(orvanta::ease curve) {
  if (const auto state = state_.lock()) state->curve = curve;
  return *this;
}

timeline& timeline::loops(int count) {
  if (const auto state = state_.lock()) state->loops_left = count;
  return *this;
}

void timeline::pause() {
  if (const auto state = state_.lock()) state->paused = true;
}

void timeline::play() {
  if (const auto state = state_.lock()) state->paused = false;
}

void timeline::kill() {
  if (const auto state = state_.lock()) state->ended = true;
}

bool timeline::running() const {
  const auto state = state_.lock();
  return state && state->running();
}

timeline sequence(object& owner) {
  return owner.world().tweens().start(owner, animator::kind::motion);
}

timeline play(tween motion) {
  object* target = motion.target_.get();
  return target ? sequence(*target).append(std::move(motion)) : timeline();
}

timeline after(object& owner, float seconds, std::function<void()> action) {
  return owner.world().tweens().start(owner, animator::kind::delayed_call).call_at(seconds, std::move(action));
}

void kill_tweens(object& owner) {
  owner.world().tweens().kill_motions(owner);
  // A punch or shake that is cut short would leave its last jolt in place.
  owner.jolt = vec2{0};
}

}  // namespace orvanta
