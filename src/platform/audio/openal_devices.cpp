// The audio devices that really mix: to the loudspeaker, and to memory.
#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/audio/streaming_voice.h"
#include "platform/base/fatal_error.h"
#include "platform/base/logger.h"

namespace orvanta {
namespace {

// Plays through the system's default output. OpenAL mixes by itself here, so `update` only has to
// keep the voices' queues filled.
class speaker_device final : public audio_device {
 public:
  bool ok() const { return context_.ok(); }

 private:
  // The sounds have no place in space, so the headphone filter would only colour them.
  static constexpr ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};

  std::unique_ptr<audio_voice> make_voice() override { return std::make_unique<streaming_voice>(context_); }

  // Holding the device stops its mixing as a whole, so the sources keep their queues and go on
  // from the same point.
  void hold_output(bool held) override {
    if (held) {
      alcDevicePauseSOFT(context_.device());
    } else {
      alcDeviceResumeSOFT(context_.device());
    }
  }

  openal_context context_{alcOpenDevice(nullptr), attributes};
};

// Mixes only when `render` asks for samples, so its sources follow the sound that was drawn and
// not the clock.
class memory_device final : public loopback_audio_device {
 public:
  memory_device() {
    if (!context_.ok()) throw fatal_error("cannot open the loopback audio device");
  }

  std::vector<float> render(float seconds) override {
    // Half a second makes 22050 samples. They begin as zeros, so a paused device answers silence
    // of the full length.
    std::vector<float> mono(std::lround(seconds * sample_rate));
    if (paused()) return mono;
    // A step is 44100 / 60 = 735 frames and the last may be shorter: 2000 frames go as 735, 735
    // and 530. Updating after each step refills the queues, which a long stretch would otherwise
    // run dry.
    for (std::size_t done = 0; done < mono.size(); done += step_frames) {
      const std::size_t count = std::min(step_frames, mono.size() - done);
      std::array<float, step_frames * 2> stereo;
      alcRenderSamplesSOFT(context_.device(), stereo.data(), static_cast<ALCsizei>(count));
      for (std::size_t i = 0; i < count; ++i) mono[done + i] = (stereo[i * 2] + stereo[i * 2 + 1]) / 2;
      update(static_cast<float>(count) / sample_rate);
    }
    return mono;
  }

 private:
  static constexpr std::size_t step_frames = sample_rate / 60;  // The sources are fed as often as in play.
  // A loopback device mixes in the format it is given, and this one must match the `stereo` array
  // in `render`.
  static constexpr ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sample_rate, 0};

  std::unique_ptr<audio_voice> make_voice() override { return std::make_unique<streaming_voice>(context_); }

  openal_context context_{alcLoopbackOpenDeviceSOFT(nullptr), attributes};
};

}  // namespace

std::unique_ptr<audio_device> open_audio_device(logger& log) {
  auto speaker = std::make_unique<speaker_device>();
  if (speaker->ok()) return speaker;
  log.warning("there is no audio device; the game runs silent");
  return open_silent_audio_device();
}

std::unique_ptr<loopback_audio_device> open_loopback_audio_device() {
  return std::make_unique<memory_device>();
}

}  // namespace orvanta
