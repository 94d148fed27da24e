/*
 * Keeps a source's settings and hands them to the voice that its device made, which does the
 * playing. A source is registered with the device for as long as it lives, so that the device can
 * update its voice. `start_position_` counts only while nothing plays; otherwise the voice knows
 * the position.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_voice.h"

namespace orvanta {
namespace {

constexpr float lowest_pitch = 0.01f;
constexpr float highest_pitch = 8;

// Unlike std::clamp, this also takes NaN to the low end.
float within(float value, float low, float high) {
  return value > low ? std::min(value, high) : low;
}

}  // namespace

audio_source::audio_source(audio_device& device) : device_(device), voice_(device.make_voice()) {
  device_.sources_.push_back(this);
}

audio_source::~audio_source() {
  std::erase(device_.sources_, this);
}

void audio_source::set_clip(std::shared_ptr<const audio_clip> clip) {
  // This also sets the start position to 0, so one chosen for the old clip is not carried over.
  stop();
  clip_ = std::move(clip);
}

void audio_source::set_volume(float volume) {
  volume_ = within(volume, 0, 1);
  voice_->set_volume(volume_);
}

void audio_source::set_pitch(float pitch) {
  pitch_ = within(pitch, lowest_pitch, highest_pitch);
  voice_->set_pitch(pitch_);
}

void audio_source::set_loop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  // The voice has read ahead under the old rule.
  if (playing()) voice_->start(clip_, position(), loop_);
}

float audio_source::position() const {
  return playing() ? voice_->position() : start_position_;
}

void audio_source::set_position(float seconds) {
  // Without a clip the range is 0..0, so a position set before the clip is lost.
  seconds = within(seconds, 0, clip_ ? clip_->length() : 0);
  if (playing()) {
    voice_->start(clip_, seconds, loop_);
  } else {
    start_position_ = seconds;
  }
}

void audio_source::play() {
  if (!clip_) return;
  // Taking the start position also clears it, so `position` answers 0 once the clip has ended.
  voice_->start(clip_, std::exchange(start_position_, 0), loop_);
  if (device_.on_play_) device_.on_play_(clip_->key());
}

void audio_source::stop() {
  voice_->stop();
  start_position_ = 0;
}

bool audio_source::playing() const {
  return voice_->playing();
}

}  // namespace orvanta
