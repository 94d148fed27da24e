/*
 * Puts a whole game among simulated surroundings and plays it one frame at a time. The playing
 * methods change the one input frame and leave it to step() to run the game on it, so a finger
 * stays down until another touch or a change of focus replaces it. The looking methods arrange the
 * stage anew at each call, so their answers hold only until the next frame. press() joins the two:
 * it finds a button as buttons() does and taps its centre.
 */
#include "driver/driver.h"

#include <algorithm>
#include <map>

#include "platform/audio/audio_device.h"
#include "platform/net/title_data.h"
#include "platform/scene/placement.h"
#include "platform/store/memory_save_store.h"
#include "platform/text/text.h"
#include "platform/ui/event_system.h"

namespace orvanta {
namespace {

constexpr int tap_frames = 3;

std::vector<placement> arranged(stage& world) {
  std::vector<placement> places;
  arrange(world.root(), places);
  return places;
}

bool is_in_sight(const placement& place, vec2 point) {
  return place.target->world().view.view().contains(point) && (!place.clip || place.clip->keeps(point));
}

}  // namespace

// Made for the first picture, since most runs take none.
struct driver::camera_rig {
  explicit camera_rig(game& played)
      : screen("orvanta_drive", played.outside.screen, window::kind::offscreen), painter(played.fonts) {}

  window screen;
  renderer painter;
};

driver::driver(const driver_options& options)
    : log([this](log_level level, std::string_view line) {
        // lines is declared before log, so it is ready for whatever the members made after log
        // have to report.
        lines.push_back({level, std::string(line)});
      }),
      clock(options.time),
      device(log),
      chosen(load_settings(options.find_assets(), options.settings_file)),
      server(clock, load_title_data(shipped_title_data_path(options.find_assets()))),
      audio_(open_silent_audio_device()),
      waits_for_disk_(options.waits_for_disk) {
  if (!options.store) {
    own_store_ =
        options.save_folder.empty() ? std::make_unique<memory_save_store>() : open_save_store(options.save_folder, log);
  }
  // Set before the game is made, so that sounds from its very start are recorded.
  audio_->observe([this](const std::string& key) { sounds.push_back(key); });
  game_ = std::make_unique<game>(game_environment{log, chosen, clock, options.store ? *options.store : *own_store_,
                                                  device, server, *audio_, options.house_adverts ? nullptr : &adverts,
                                                  options.find_assets(), options.screen, options.seed});
}

// Defined here because unique_ptr needs the full camera_rig to delete it.
driver::~driver() = default;

void driver::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock.advance_frame();
    if (!focused_) continue;
    // Before the game's frame, so an advert shown during one frame ends at the start of the next.
    adverts.run_frame();
    game_->run_frame(input_);
    // Typed text counts for one frame only; fingers are kept.
    input_.typed.clear();
    if (waits_for_disk_) game_->outside.store.finish_writes();
  }
}

// The condition is tested before each step, so one that already holds costs no frame.
bool driver::step_until(const std::function<bool()>& condition, int most_frames) {
  for (int i = 0; i < most_frames && !condition(); ++i) step();
  return condition();
}

void driver::tap(vec2 point) {
  touch({point});
  step(tap_frames);
  touch({});
  step();
}

// Both ends are touched: with 4 frames the finger is at 0, 0.25, 0.5, 0.75 and 1 of the way, five
// steps in all, and a sixth step lifts it. frames is a divisor, so it must be above 0.
void driver::drag(vec2 from, vec2 to, int frames) {
  for (int i = 0; i <= frames; ++i) {
    touch({from + (to - from) * (static_cast<float>(i) / frames)});
    step();
  }
  touch({});
  step();
}

bool driver::press(std::string_view name) {
  const std::optional<vec2> centre = button_centre(name);
  if (centre) tap(*centre);
  return centre.has_value();
}

void driver::type(std::string_view typed) {
  input_.typed = typed;
  step();
}

void driver::set_focus(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  // Fingers and text from before the change are dropped, so none carries over into the game's next
  // frame.
  input_ = {};
  game_->set_focus(focused);
  if (waits_for_disk_) game_->outside.store.finish_writes();
}

void driver::place(int block, event_type event, int param) {
  block_data& target = data1().current_area().block.at(block);
  target.status = block_status::CLOSE;
  target.event1 = event;
  target.ev_param = param;
  target.ev_buf = 0;
  data1().make_block_tmp(data1().player1.area);
}

std::vector<shown_text> driver::texts() const {
  std::vector<shown_text> found;
  for (const placement& place : arranged(game_->stage1)) {
    const auto* label = dynamic_cast<const text*>(place.target->look());
    if (!label || !label->enabled() || label->tint.a * place.alpha <= 0 || place.transform.determinant() == 0) continue;
    const auto seen = [&](const placed_character& each) {
      return is_in_sight(place, place.transform.apply(each.centre()));
    };
    const std::string shown = label->shown_text();
    // One character with its centre in sight is enough, and then the whole text is given, even if
    // the rest is cut off.
    if (!shown.empty() && std::ranges::any_of(label->layout().characters, seen)) {
      found.push_back({shown, label->layout().overflow});
    }
  }
  return found;
}

std::vector<reachable_button> driver::buttons() const {
  std::vector<reachable_button> found;
  if (!game_->stage1.events().enabled) return found;
  const std::vector<placement> places = arranged(game_->stage1);
  std::map<std::string, int> namesakes;
  for (const placement& place : places) {
    const auto* candidate = dynamic_cast<const button*>(place.target->touch());
    if (!candidate || !candidate->interactable()) continue;
    const vec2 centre = place.transform.apply(place.target->local_rect().centre());
    // A touch at the centre must land on this very button, so one covered there is left out even
    // if its edges are free.
    if (!is_in_sight(place, centre) || touch_area_at(places, centre) != candidate) continue;
    const std::string& name = place.target->name;
    // Counts reachable buttons only: of three called "ok" with the first covered, the second is
    // "ok" and the third "ok#2".
    const int number = ++namesakes[name];
    found.push_back({number == 1 ? name : fmt::format("{}#{}", name, number), centre});
  }
  return found;
}

bool driver::has_scene(std::string_view name) const {
  return std::ranges::count(scenes(), name) > 0;
}

bool driver::shows_text(std::string_view part) const {
  return std::ranges::any_of(texts(), [part](const shown_text& each) { return each.text.find(part) != part.npos; });
}

std::optional<vec2> driver::button_centre(std::string_view name) const {
  const std::vector<reachable_button> reachable = buttons();
  const auto found = std::ranges::find(reachable, name, &reachable_button::name);
  if (found == reachable.end()) return std::nullopt;
  return found->centre;
}

bool driver::shot(const std::string& file) {
  if (!camera_) camera_ = std::make_unique<camera_rig>(*game_);
  return camera_->painter.save_picture(game_->stage1, camera_->screen.game_area(), file);
}

}  // namespace orvanta
