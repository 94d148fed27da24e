// Turns a clip's bytes into samples, a stretch at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <sndfile.h>

namespace orvanta {

class audio_clip;

class clip_decoder {
 public:
  explicit clip_decoder(std::shared_ptr<const audio_clip> clip);
  clip_decoder(const clip_decoder&) = delete;
  clip_decoder& operator=(const clip_decoder&) = delete;
  ~clip_decoder();

  // False when the bytes are not a mono or stereo sound; nothing else may be called then.
  bool ok() const;

  int channels() const { return format_.channels; }
  int sample_rate() const { return format_.samplerate; }
  std::int64_t frames() const { return format_.frames; }

  bool seek(std::int64_t frame);

  // Fills `samples` with interleaved frames, going round the clip's end when looping. Answers the number of frames.
  std::int64_t read(std::span<float> samples, bool loop);

 private:
  sf_count_t file_size() const;
  sf_count_t seek_bytes(sf_count_t offset, int origin);
  sf_count_t read_bytes(void* destination, sf_count_t count);

  std::shared_ptr<const audio_clip> clip_;
  sf_count_t cursor_ = 0;
  SF_INFO format_{};
  SNDFILE* file_ = nullptr;
};

}  // namespace orvanta
