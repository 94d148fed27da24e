// An advert service that ends each advert on the next frame, in the way it has been told to.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/net/advert_service.h"

namespace orvanta {

class scripted_adverts final : public advert_service {
 public:
  // Nothing: no advert is ready.
  std::optional<advert_result> outcome = advert_result::FINISHED;

  void initialise(std::string_view, bool, advert_listener& listener) override { listener_ = &listener; }
  bool is_ready() const override { return outcome && !showing_; }
  placement_state state_of(std::string_view) const override {
    return is_ready() ? placement_state::READY : placement_state::NOT_AVAILABLE;
  }
  void show(std::string_view placement) override {
    showing_ = placement;
    listener_->on_did_start(placement);
  }

  void run_frame() {
    if (const auto shown = std::exchange(showing_, {}))
      listener_->on_did_finish(*shown, outcome.value_or(advert_result::FAILED));
  }

 private:
  advert_listener* listener_ = nullptr;
  std::optional<std::string> showing_;
};

}  // namespace orvanta
