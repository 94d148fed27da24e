// The audio device that only keeps time.
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_voice.h"

namespace orvanta {
namespace {

// Works out by arithmetic where the clip would be. It needs only the clip's length, so it does not
// hold on to the clip.
class silent_voice final : public audio_voice {
 public:
  void start(std::shared_ptr<const audio_clip> clip, float position, bool loop) override {
    length_ = clip->length();
    position_ = position;
    loop_ = loop;
    playing_ = true;
  }

  void update(float seconds) override {
    if (!playing_) return;
    position_ += seconds * pitch_;
    if (position_ < length_) return;
    // The remainder carries the overshoot into the next round: in a clip of 2 seconds, 0.3 seconds
    // on from 1.9 is 0.2. Without looping the voice stops here, and the source then answers its
    // own start position.
    position_ = std::fmod(position_, length_);
    playing_ = loop_;
  }

  void stop() override { playing_ = false; }
  void set_volume(float) override {}
  void set_pitch(float pitch) override { pitch_ = pitch; }
  bool playing() const override { return playing_; }
  float position() const override { return static_cast<float>(position_); }

 private:
  // Doubles, so that adding up many short frames loses little to rounding.
  double length_ = 0;
  double position_ = 0;
  double pitch_ = 1;
  bool loop_ = false;
  bool playing_ = false;
};

class silent_device final : public audio_device {
  std::unique_ptr<audio_voice> make_voice() override { return std::make_unique<silent_voice>(); }
};

}  // namespace

std::unique_ptr<audio_device> open_silent_audio_device() {
  return std::make_unique<silent_device>();
}

}  // namespace orvanta
