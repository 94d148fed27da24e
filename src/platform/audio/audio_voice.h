// The half of an audio source that each kind of device supplies.
#pragma once

#include <memory>

namespace orvanta {

class audio_clip;

class audio_voice {
 public:
  virtual ~audio_voice() = default;

  // Replaces whatever was playing. The position lies within the clip.
  virtual void start(std::shared_ptr<const audio_clip> clip, float position, bool loop) = 0;
  virtual void stop() = 0;
  virtual void set_volume(float volume) = 0;
  virtual void set_pitch(float pitch) = 0;
  virtual void update(float seconds) = 0;

  virtual bool playing() const = 0;
  // Meaningful only while playing.
  virtual float position() const = 0;
};

}  // namespace orvanta
