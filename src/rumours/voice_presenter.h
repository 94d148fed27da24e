// What the rumour service needs in order to be seen and heard.
#pragma once

#include <string>

#include "state/tables/sound_types.h"

namespace orvanta {

struct voice_data;

class voice_presenter {
 public:
  virtual ~voice_presenter() = default;

  // At normal pitch.
  virtual void play_sound(se_name sound) = 0;

  // The banner of one rumour. The record is only valid during the call.
  virtual void show_banner(const voice_data& rumour, float hold_seconds) = 0;

  virtual void show_notice(const std::string& text) = 0;

  // Whether the last banner or notice still exists. Announcements wait for it.
  virtual bool is_showing() const = 0;
};

}  // namespace orvanta
