// An open OpenAL device with its mixer. Several may exist in one process, so each use selects its own first.
#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace orvanta {

class openal_context {
 public:
  // Takes over the device, which may be null.
  openal_context(ALCdevice* device, const ALCint* attributes)
      : device_(device), context_(device ? alcCreateContext(device, attributes) : nullptr) {}
  openal_context(const openal_context&) = delete;
  openal_context& operator=(const openal_context&) = delete;

  ~openal_context() {
    alcSetThreadContext(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
  }

  bool ok() const { return context_ != nullptr; }
  ALCdevice* device() const { return device_; }
  void select() const { alcSetThreadContext(context_); }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

}  // namespace orvanta
