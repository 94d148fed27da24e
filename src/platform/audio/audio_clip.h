// A sound or a piece of music. It is held as its file's bytes and decoded only while it plays, so it is cheap to open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace orvanta {

class audio_clip {
 public:
  // Opens a mono or stereo OGG or WAV file, on any thread. Null when it is missing, empty or no such sound.
  static std::shared_ptr<audio_clip> open(const std::string& path, std::string key);

  const std::string& key() const { return key_; }
  float length() const { return static_cast<float>(frames_) / static_cast<float>(sample_rate_); }  // In seconds.

 private:
  friend class clip_decoder;
  audio_clip() = default;

  std::string key_;
  std::string bytes_;
  std::int64_t frames_ = 0;
  int sample_rate_ = 1;
};

}  // namespace orvanta
