// Shows the rewarded advert and turns the service's reports into flags, which the shop and the scripts poll.
#pragma once

#include "platform/net/advert_service.h"

namespace orvanta {

class logger;
struct settings;

inline constexpr std::string_view rewarded_placement = "Rewarded_Android";

class Adscontrol final : public advert_listener {
 public:
  Adscontrol(advert_service& service, const settings& chosen, logger& log);
  Adscontrol(const Adscontrol&) = delete;
  Adscontrol& operator=(const Adscontrol&) = delete;

  bool success_ads_reward = false;  // Watched to the end. Whoever grants the reward clears it.
  bool adsSkip = false;
  bool adsEnd = false;  // Ended in any way.

  bool is_ready() const { return service_.is_ready(); }
  // After a refusal no flag changes, so do not wait for adsEnd then.
  bool ShowMovieAd();

  void on_ready(std::string_view placement) override;
  void on_did_error(std::string_view message) override;
  void on_did_start(std::string_view placement) override;
  void on_did_finish(std::string_view placement, advert_result result) override;

 private:
  advert_service& service_;
  logger& log_;
};

}  // namespace orvanta
