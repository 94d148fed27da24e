// The rewarded-advert service, and the listener through which it reports on the main thread.
#pragma once

#include <string_view>

namespace orvanta {

enum class advert_result { FAILED, SKIPPED, FINISHED };

enum class placement_state { READY, NOT_AVAILABLE, WAITING };

constexpr std::string_view placement_state_name(placement_state state) {
  switch (state) {
    case placement_state::READY: return "READY";
    case placement_state::NOT_AVAILABLE: return "NOT_AVAILABLE";
    case placement_state::WAITING: return "WAITING";
  }
  return {};
}

class advert_listener {
 public:
  virtual ~advert_listener() = default;

  virtual void on_ready(std::string_view placement) = 0;
  virtual void on_did_error(std::string_view message) = 0;
  virtual void on_did_start(std::string_view placement) = 0;
  virtual void on_did_finish(std::string_view placement, advert_result result) = 0;
};

class advert_service {
 public:
  virtual ~advert_service() = default;

  // The listener must live for as long as the service may report.
  virtual void initialise(std::string_view game_id, bool test_mode, advert_listener& listener) = 0;

  // Whether any advert can be shown now.
  virtual bool is_ready() const = 0;
  virtual placement_state state_of(std::string_view placement) const = 0;

  // The listener hears of the start, and then of the finish or of an error.
  virtual void show(std::string_view placement) = 0;
};

}  // namespace orvanta
