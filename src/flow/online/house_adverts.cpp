/*
 * Plays the part of an advert service with a card from the game's own assets. show() creates the
 * card, the card counts its frames down or is skipped, and its on_end passes the result to the
 * listener given to initialise. The handle card_ also serves as the busy mark: while it refers to
 * a card, no second one can be shown.
 */
#include "flow/online/house_adverts.h"

#include <fmt/core.h>

#include "flow/main/main_controller.h"
#include "flow/online/Adscontrol.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/stage.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"

namespace orvanta {
namespace {

constexpr int advert_frames = 5 * frames_per_second;
// Renewed every frame, so that it runs out by itself and no other window's ban has to be lifted with it.
constexpr int field_ban_frames = 2;

}  // namespace

advert_card::advert_card(object& owner, main_controller& main)
    : component(owner),
      main1(main),
      text_remaining_(owner.find<text>("text_remaining")),
      time_bar_(owner.find("time_bar")),
      frames_left_(advert_frames) {
  owner.find<button>("btn_skip_advert").on_click = [this] { end(advert_result::SKIPPED); };
}

void advert_card::on_update() {
  main1.touch_pos_sys_reset(field_ban_frames);
  if (frames_left_ == 0) return end(advert_result::FINISHED);
  // Rounded up, so the text does not reach 0 while the card is up. At 60 frames per second, 241
  // frames left give 5 and 240 give 4.
  text_remaining_.set(fmt::format("あと{}秒", (frames_left_ + frames_per_second - 1) / frames_per_second));
  time_bar_.scale.x = static_cast<float>(frames_left_) / advert_frames;
  --frames_left_;
}

void advert_card::end(advert_result result) {
  self.destroy();
  // on_end must be set by now, as calling an empty std::function throws; show() sets it right
  // after creating the card.
  on_end(result);
}

void house_adverts::initialise(std::string_view, bool, advert_listener& listener) {
  // Stored before on_ready is reported, so a listener that asks is_ready() from there gets true.
  listener_ = &listener;
  listener.on_ready(rewarded_placement);
}

placement_state house_adverts::state_of(std::string_view placement) const {
  if (placement != rewarded_placement) return placement_state::NOT_AVAILABLE;
  return is_ready() ? placement_state::READY : placement_state::WAITING;
}

void house_adverts::show(std::string_view placement) {
  if (state_of(placement) != placement_state::READY) {
    if (listener_) listener_->on_did_error(fmt::format("{} cannot be shown now", placement));
    return;
  }
  card_ = world_.instantiate("prefab/pf_advert_card").get<advert_card>();
  card_->on_end = [this](advert_result result) { listener_->on_did_finish(rewarded_placement, result); };
  listener_->on_did_start(placement);
}

}  // namespace orvanta
