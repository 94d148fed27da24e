/*
 * Turns the rumour service's requests into sounds and into prefabs on the main controller's voice
 * canvas, keeping a handle to the newest one.
 */
#include "app/rumour_presenter.h"

#include "app/game.h"
#include "rumours/voice_views.h"
#include "script/widgets/script_notification.h"

namespace orvanta {

void rumour_presenter::play_sound(se_name sound) {
  game_.sound1.PlaySound(sound, 1);
}

void rumour_presenter::show_banner(const voice_data& rumour, float hold_seconds) {
  pf_voice_type3 = game_.main1.canvas4voice.instantiate("prefab/pf_voice_type3");
  // The banner gets its rumour before disp_start, so that the display starts with its data in
  // place.
  script_voice_type3& banner = pf_voice_type3->get<script_voice_type3>();
  banner.vcdata1 = rumour;
  banner.disp_start(hold_seconds);
}

void rumour_presenter::show_notice(const std::string& text) {
  pf_voice_type3 = game_.main1.canvas4voice.instantiate("prefab/pf_notification");
  script_notification& notice = pf_voice_type3->get<script_notification>();
  notice.messarge = text;
  notice.disp_start();
}

// Banner and notice share one handle, so after two in a row only the later one counts here.
bool rumour_presenter::is_showing() const {
  return static_cast<bool>(pf_voice_type3);
}

}  // namespace orvanta
