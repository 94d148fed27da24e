// Where sound goes: the loudspeaker, nowhere, or memory that a test can listen to.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvanta {

class audio_source;
class audio_voice;
class logger;

class audio_device {
 public:
  using observer = std::function<void(const std::string& key)>;

  virtual ~audio_device() = default;

  // Call once a frame with the game time that has passed: it keeps the playing sources fed.
  void update(float seconds);

  // Holds every source where it is, for as long as the game has no focus.
  void pause();
  void resume();

  // The observer is told the key of each clip that starts.
  void observe(observer on_play) { on_play_ = std::move(on_play); }

 protected:
  bool paused() const { return paused_; }

 private:
  friend class audio_source;
  virtual std::unique_ptr<audio_voice> make_voice() = 0;
  virtual void hold_output(bool) {}

  std::vector<audio_source*> sources_;
  observer on_play_;
  bool paused_ = false;
};

class loopback_audio_device : public audio_device {
 public:
  static constexpr int sample_rate = 44100;

  // Mixes the next stretch of output and answers it as mono samples in -1..1. Only this moves its sources on.
  virtual std::vector<float> render(float seconds) = 0;
};

// The system's default output; when there is none, a warning and a silent device.
std::unique_ptr<audio_device> open_audio_device(logger& log);

// Decodes nothing. Its sources move on by the time given to `update`, so a run on it can be repeated exactly.
std::unique_ptr<audio_device> open_silent_audio_device();

std::unique_ptr<loopback_audio_device> open_loopback_audio_device();

}  // namespace orvanta
