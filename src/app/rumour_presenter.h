// Lets the rumour service be heard and seen.
#pragma once

#include "platform/scene/object.h"
#include "rumours/voice_presenter.h"

namespace orvanta {

class game;

class rumour_presenter final : public voice_presenter {
 public:
  explicit rumour_presenter(game& played) : game_(played) {}

  void play_sound(se_name sound) override;
  void show_banner(const voice_data& rumour, float hold_seconds) override;
  void show_notice(const std::string& text) override;
  bool is_showing() const override;

 private:
  game& game_;
  handle<object> pf_voice_type3;  // The banner or notice last made.
};

}  // namespace orvanta
