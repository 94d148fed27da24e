/*
 * Loads a clip's file whole and measures it once with a temporary decoder, so a clip that is
 * handed out has a known length and rate.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/clip_decoder.h"
#include "platform/store/files.h"

namespace orvanta {

std::shared_ptr<audio_clip> audio_clip::open(const std::string& path, std::string key) {
  std::optional<std::string> bytes = read_file(path);
  if (!bytes) return nullptr;
  std::shared_ptr<audio_clip> clip(new audio_clip);
  clip->key_ = std::move(key);
  clip->bytes_ = std::move(*bytes);

  // The decoder reads `bytes_` through the clip, so they must be in place first.
  const clip_decoder header(clip);
  if (!header.ok()) return nullptr;
  clip->frames_ = header.frames();
  clip->sample_rate_ = header.sample_rate();
  return clip;
}

}  // namespace orvanta
