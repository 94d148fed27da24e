// The game's own advert service. Its one advert is a card, "prefab/pf_advert_card", that covers the screen for five
// seconds unless it is skipped.
#pragma once

#include <functional>

#include "platform/net/advert_service.h"
#include "platform/scene/object.h"

namespace orvanta {

class main_controller;
class text;

class advert_card : public component {
 public:
  advert_card(object& owner, main_controller& main);

  void on_update() override;

  std::function<void(advert_result)> on_end;

 private:
  void end(advert_result result);

  main_controller& main1;
  text& text_remaining_;
  object& time_bar_;
  int frames_left_;
};

class house_adverts final : public advert_service {
 public:
  explicit house_adverts(stage& world) : world_(world) {}

  void initialise(std::string_view game_id, bool test_mode, advert_listener& listener) override;
  bool is_ready() const override { return listener_ && !card_; }
  placement_state state_of(std::string_view placement) const override;
  void show(std::string_view placement) override;

 private:
  stage& world_;
  advert_listener* listener_ = nullptr;
  handle<advert_card> card_;
};

}  // namespace orvanta
