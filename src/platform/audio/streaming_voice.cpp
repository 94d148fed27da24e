/*
 * Plays a clip through an OpenAL source by filling a ring of short buffers ahead of the sound.
 * `start` opens the decoder and queues the first buffers; each `update` takes back those that were
 * heard and queues more, until `all_queued_` marks the clip's end. `queue_start_` and `queued_`
 * describe the queue and must change along with it. OpenAL calls act on the selected context, so
 * it is selected before them.
 */
#include "platform/audio/streaming_voice.h"

#include <cmath>

namespace orvanta {

streaming_voice::streaming_voice(const openal_context& context) : context_(context) {
  context_.select();
  alGenSources(1, &source_);
  alGenBuffers(buffer_count, buffers_.data());
  // Stereo music goes to the loudspeakers as it was mixed, not through the positional panner.
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

streaming_voice::~streaming_voice() {
  context_.select();
  // The source goes first, since OpenAL does not delete a buffer that is still queued on one.
  alDeleteSources(1, &source_);
  alDeleteBuffers(buffer_count, buffers_.data());
}

void streaming_voice::start(std::shared_ptr<const audio_clip> clip, float position, bool loop) {
  stop();
  decoder_.emplace(std::move(clip));
  if (!decoder_->ok()) return stop();

  loop_ = loop;
  queue_start_ = std::llround(static_cast<double>(position) * decoder_->sample_rate());
  // A source may ask for the clip's very end: a loop then begins again, and a single play has
  // nothing left.
  if (queue_start_ >= decoder_->frames()) {
    if (!loop) return stop();
    queue_start_ = 0;
  }
  if (queue_start_ > 0 && !decoder_->seek(queue_start_)) return stop();
  queue_more();
  alSourcePlay(source_);
}

void streaming_voice::stop() {
  context_.select();
  // The queue can be cleared only once the source has stopped, hence this order.
  alSourceRewind(source_);
  alSourcei(source_, AL_BUFFER, 0);
  decoder_.reset();
  queued_ = 0;
  all_queued_ = false;
}

void streaming_voice::set_volume(float volume) {
  context_.select();
  alSourcef(source_, AL_GAIN, volume);
}

void streaming_voice::set_pitch(float pitch) {
  context_.select();
  alSourcef(source_, AL_PITCH, pitch);
}

void streaming_voice::update(float) {
  if (!decoder_) return;
  // A source falls silent at the clip's end, and also when a long frame has let its queue run dry.
  const bool ran_out = !sounding();
  // Running dry earlier than this is only a stall, so the queue is refilled and started again
  // below.
  if (ran_out && all_queued_) return stop();
  take_back_played_buffers();
  queue_more();
  if (ran_out) alSourcePlay(source_);
}

bool streaming_voice::playing() const {
  return decoder_ && (!all_queued_ || sounding());
}

float streaming_voice::position() const {
  if (!decoder_) return 0;
  const ALint offset = source_value(AL_SAMPLE_OFFSET);
  // The offset counts from the head of the queue. A source that ran dry has no useful offset, so
  // the queue's end is taken. The remainder undoes the repeats: frame 150000 of a 100000 frame
  // clip is 50000.
  const std::int64_t frame = queue_start_ + (sounding() ? offset : queued_ * buffer_frames);
  return static_cast<float>(frame % decoder_->frames()) / static_cast<float>(decoder_->sample_rate());
}

ALint streaming_voice::source_value(ALenum name) const {
  context_.select();
  ALint value = 0;
  alGetSourcei(source_, name, &value);
  return value;
}

void streaming_voice::take_back_played_buffers() {
  const ALint played = source_value(AL_BUFFERS_PROCESSED);
  if (played == 0) return;
  std::array<ALuint, buffer_count> names;
  alSourceUnqueueBuffers(source_, played, names.data());
  queued_ -= played;
  queue_start_ += played * buffer_frames;  // Only a clip's last buffer is shorter.
}

void streaming_voice::queue_more() {
  std::array<float, buffer_frames * 2> storage;
  const int channels = decoder_->channels();
  const std::span samples = std::span(storage).first(buffer_frames * channels);
  // Three buffers at most in one call spread the decoding out, so an empty ring of 12 takes four
  // calls to fill.
  for (int step = 0; step < buffers_per_step && queued_ < buffer_count && !all_queued_; ++step) {
    const std::int64_t frames = decoder_->read(samples, loop_);
    all_queued_ = frames < buffer_frames;
    if (frames <= 0) return;

    // Buffers come back in the order they were queued, so with room in the ring this one is free.
    const ALuint buffer = buffers_[next_buffer_];
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(float)), decoder_->sample_rate());
    alSourceQueueBuffers(source_, 1, &buffer);
    next_buffer_ = (next_buffer_ + 1) % buffer_count;
    ++queued_;
  }
}

}  // namespace orvanta
