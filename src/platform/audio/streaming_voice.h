// An OpenAL source that decodes its clip about a second ahead of what is heard, a little in each frame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/audio/audio_voice.h"
#include "platform/audio/clip_decoder.h"
#include "platform/audio/openal_context.h"

namespace orvanta {

class streaming_voice final : public audio_voice {
 public:
  explicit streaming_voice(const openal_context& context);
  ~streaming_voice() override;

  void start(std::shared_ptr<const audio_clip> clip, float position, bool loop) override;
  void stop() override;
  void set_volume(float volume) override;
  void set_pitch(float pitch) override;
  void update(float seconds) override;
  bool playing() const override;
  float position() const override;

 private:
  static constexpr int buffer_count = 12;
  static constexpr int buffer_frames = 4096;
  static constexpr int buffers_per_step = 3;

  ALint source_value(ALenum name) const;
  bool sounding() const { return source_value(AL_SOURCE_STATE) == AL_PLAYING; }
  void take_back_played_buffers();
  void queue_more();

  const openal_context& context_;
  ALuint source_ = 0;
  std::array<ALuint, buffer_count> buffers_{};  // Queued in turn, as a ring.
  int next_buffer_ = 0;
  int queued_ = 0;

  std::optional<clip_decoder> decoder_;  // Nothing while stopped.
  std::int64_t queue_start_ = 0;         // The frame at the head of the queue, counting on through repeats.
  bool loop_ = false;
  bool all_queued_ = false;
};

}  // namespace orvanta
