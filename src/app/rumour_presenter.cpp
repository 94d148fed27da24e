#include "app/rumour_presenter.h"

#include "app/game.h"

namespace orvanta {

void rumour_presenter::play_sound(se_name sound) {
  game_.sound1.PlaySound(sound, 1);
}

void rumour_presenter::show_banner(const voice_data&, float) {}

void rumour_presenter::show_notice(const std::string&) {}

bool rumour_presenter::is_showing() const {
  return false;
}

}  // namespace orvanta
