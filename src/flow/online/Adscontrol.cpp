/*
 * Starts the rewarded advert on request and learns how it went from callbacks. The constructor
 * hands this object to the service as its listener, ShowMovieAd refuses or starts a show, and
 * on_did_finish or on_did_error ends the wait. adsSkip and adsEnd describe the latest show, while
 * success_ads_reward outlives it.
 */
#include "flow/online/Adscontrol.h"

#include "platform/base/logger.h"
#include "platform/device/settings.h"

namespace orvanta {

Adscontrol::Adscontrol(advert_service& service, const settings& chosen, logger& log) : service_(service), log_(log) {
  service_.initialise(chosen.advert_game_id, chosen.advert_test_mode, *this);
}

bool Adscontrol::ShowMovieAd() {
  if (!service_.is_ready()) {
    log_.warning("動画広告の準備が出来ていません");
    return false;
  }
  if (const placement_state state = service_.state_of(rewarded_placement); state != placement_state::READY) {
    log_.warning("{}の準備が出来ていません。現在の状態 : {}", rewarded_placement, placement_state_name(state));
    return false;
  }
  // Reset before show(), because a service may report an error from inside that call, as
  // house_adverts does; a later reset would wipe out adsEnd.
  adsSkip = false;
  adsEnd = false;
  service_.show(rewarded_placement);
  return true;
}

void Adscontrol::on_ready(std::string_view placement) {
  log_.trace("{}の準備が完了", placement);
}

void Adscontrol::on_did_error(std::string_view message) {
  log_.trace("広告でエラー発生 : {}", message);
  adsEnd = true;
}

void Adscontrol::on_did_start(std::string_view placement) {
  log_.trace("{}の広告が開始", placement);
}

void Adscontrol::on_did_finish(std::string_view placement, advert_result result) {
  log_.trace("{}の表示終了", placement);
  adsEnd = true;
  switch (result) {
    case advert_result::FAILED: log_.warning("広告の表示失敗"); break;
    case advert_result::SKIPPED:
      log_.trace("広告スキップ");
      adsSkip = true;
      break;
    case advert_result::FINISHED:
      log_.trace("広告の表示成功");
      success_ads_reward = true;
      break;
  }
}

}  // namespace orvanta
