/*
 * Lets libsndfile read a clip's bytes in memory as if they were a file. The constructor opens the
 * sound through callbacks that move `cursor_`, a byte offset, while `seek` and `read` count in
 * frames and reach the bytes through the same callbacks. The shared clip keeps the bytes alive
 * meanwhile.
 */
#include "platform/audio/clip_decoder.h"

#include <algorithm>
#include <cstdio>

#include "platform/audio/audio_clip.h"

namespace orvanta {
namespace {

clip_decoder& decoder_at(void* self) {
  return *static_cast<clip_decoder*>(self);
}

}  // namespace

clip_decoder::clip_decoder(std::shared_ptr<const audio_clip> clip) : clip_(std::move(clip)) {
  SF_VIRTUAL_IO memory{
      .get_filelen = [](void* self) { return decoder_at(self).file_size(); },
      .seek = [](sf_count_t offset, int origin, void* self) { return decoder_at(self).seek_bytes(offset, origin); },
      .read = [](void* into, sf_count_t count, void* self) { return decoder_at(self).read_bytes(into, count); },
      .write = nullptr,
      .tell = [](void* self) { return decoder_at(self).cursor_; },
  };
  // The callbacks get `this` back as `self`, already during this call, so the decoder must stay at
  // one address.
  file_ = sf_open_virtual(&memory, SFM_READ, &format_, this);
}

clip_decoder::~clip_decoder() {
  if (file_) sf_close(file_);
}

bool clip_decoder::ok() const {
  // The greatest count stands for an unknown length, as of a stream that was cut off.
  return file_ && channels() <= 2 && sample_rate() > 0 && frames() > 0 && frames() != SF_COUNT_MAX;
}

bool clip_decoder::seek(std::int64_t frame) {
  return sf_seek(file_, frame, SEEK_SET) == frame;
}

std::int64_t clip_decoder::read(std::span<float> samples, bool loop) {
  const std::int64_t wanted = std::ssize(samples) / channels();
  std::int64_t done = sf_readf_float(file_, samples.data(), wanted);
  // A clip shorter than the span goes round several times: 1000 frames fill 4096 as four whole
  // passes and 96 more.
  while (loop && done < wanted && seek(0)) {
    const std::int64_t more = sf_readf_float(file_, samples.data() + done * channels(), wanted - done);
    if (more <= 0) break;
    done += more;
  }
  return done;
}

sf_count_t clip_decoder::file_size() const {
  return std::ssize(clip_->bytes_);
}

sf_count_t clip_decoder::seek_bytes(sf_count_t offset, int origin) {
  const sf_count_t base = origin == SEEK_CUR ? cursor_ : origin == SEEK_END ? file_size() : 0;
  // The clamp keeps the cursor in 0..size, as `copy` throws beyond the end: at 90 of 100 bytes, 20
  // onwards becomes 10.
  cursor_ = base + std::clamp(offset, -base, file_size() - base);
  return cursor_;
}

sf_count_t clip_decoder::read_bytes(void* destination, sf_count_t count) {
  const auto copied = static_cast<sf_count_t>(clip_->bytes_.copy(static_cast<char*>(destination), count, cursor_));
  cursor_ += copied;
  return copied;
}

}  // namespace orvanta
