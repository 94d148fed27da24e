// Plays one clip at a time on an audio device, which must outlive it.
#pragma once

#include <memory>

namespace orvanta {

class audio_clip;
class audio_device;
class audio_voice;

class audio_source {
 public:
  explicit audio_source(audio_device& device);
  audio_source(const audio_source&) = delete;
  audio_source& operator=(const audio_source&) = delete;
  ~audio_source();

  const std::shared_ptr<const audio_clip>& clip() const { return clip_; }
  // Stops what was playing.
  void set_clip(std::shared_ptr<const audio_clip> clip);

  float volume() const { return volume_; }
  // Kept within 0..1.
  void set_volume(float volume);

  float pitch() const { return pitch_; }
  // The speed of play: 1 is normal, 2 an octave higher.
  void set_pitch(float pitch);

  bool loop() const { return loop_; }
  void set_loop(bool loop);

  // Seconds into the clip. While nothing plays it is where the next `play` begins, which is 0 again after a `stop` or
  // the clip's end.
  float position() const;
  void set_position(float seconds);

  // Starts the clip, over again if it was playing. Without a clip nothing happens.
  void play();
  void stop();
  bool playing() const;

 private:
  friend class audio_device;

  audio_device& device_;
  std::unique_ptr<audio_voice> voice_;
  std::shared_ptr<const audio_clip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  float start_position_ = 0;
};

}  // namespace orvanta
