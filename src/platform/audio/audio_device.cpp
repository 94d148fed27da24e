/*
 * Passes time on to the voice of each registered source, except while paused, when the device's
 * output is held as well.
 */
#include "platform/audio/audio_device.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_voice.h"

namespace orvanta {

void audio_device::update(float seconds) {
  if (paused_) return;
  for (audio_source* source : sources_) source->voice_->update(seconds);
}

void audio_device::pause() {
  paused_ = true;
  hold_output(true);
}

void audio_device::resume() {
  paused_ = false;
  hold_output(false);
}

}  // namespace orvanta
