/*
 * Makes, finds and lists the objects of a scene tree and runs its frames. Layouts are instantiated
 * under root_ or another parent; new components and destroyed objects are queued in unstarted_,
 * steppers_ and destroyed_, and run_frame works through those lists in a fixed order. A step may
 * add to a list while it is being walked, so the loops go by index or swap the list out first.
 */
#include "platform/scene/stage.h"

#include <ranges>
#include <utility>

#include "platform/scene/asset_store.h"
#include "platform/scene/layout_library.h"
#include "platform/tween/animator.h"
#include "platform/ui/event_system.h"

namespace orvanta {

stage::stage(asset_store& asset_source, font_set& font_source)
    : assets(asset_source),
      fonts(font_source),
      layouts_(std::make_unique<layout_library>(asset_source.folder())),
      tweens_(std::make_unique<animator>()),
      events_(std::make_unique<event_system>(*this)),
      root_(*this, "root") {
  root_.refresh();
}

// Defined here, where the types behind the unique_ptr members are complete. root_ is declared last
// and so is destroyed first, while the lists and services still exist.
stage::~stage() = default;

void stage::define_factory(std::string name, std::function<void(object&)> factory) {
  layouts_->define_component(std::move(name), std::move(factory));
}

void stage::check_layouts() {
  layouts_->read_all();
}

object& stage::add_scene(std::string_view name) {
  object& added = instantiate("scenes/" + std::string(name), root_);
  scenes_.push_back({std::string(name), added});
  return added;
}

std::vector<std::string> stage::scene_names() const {
  std::vector<std::string> names;
  for (const added_scene& each : scenes_) {
    // A destroyed scene stays listed until bury_destroyed, so an empty handle is passed over.
    if (each.root) names.push_back(each.name);
  }
  return names;
}

object& stage::instantiate(std::string_view path, object& parent) {
  return layouts_->instantiate(path, parent);
}

object* stage::find_object(std::string_view name) {
  for (const auto& top : root_.children() | std::views::reverse) {
    object* found = top->name == name ? top.get() : top->try_find(name);
    if (found && found->alive()) return found;
  }
  return nullptr;
}

int stage::layer_index(std::string_view layer) const {
  return layouts_->layer_index(layer);
}

void stage::run_frame(const input_frame& input) {
  fingers_ = input.fingers;
  assets.deliver_loads();
  events_->process(input);
  tweens_->advance();
  run_starts();
  run_updates();
  // What this frame made is set up before it is first drawn.
  run_starts();
  bury_destroyed();
}

void stage::run_starts() {
  // By index: a start step may make further components.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    component* waiting = unstarted_[i].get();
    // Marked before the call, so that a component queued twice starts once; one that is not
    // running stays unmarked.
    if (waiting && waiting->running_ && !std::exchange(waiting->started_, true)) waiting->on_start();
  }
  unstarted_.clear();
}

void stage::run_updates() {
  for (std::size_t i = 0; i < steppers_.size(); ++i) {
    component* stepper = steppers_[i].get();
    // One added during this loop must have its start step before its first update.
    if (stepper && stepper->running_ && stepper->started_) stepper->on_update();
  }
}

void stage::bury_destroyed() {
  if (destroyed_.empty()) return;
  // Nothing is freed until every destroy step has run: one may touch, or destroy, another's objects.
  std::vector<std::unique_ptr<object>> grave;
  while (!destroyed_.empty()) {
    // Destroy steps can refill destroyed_, so each round runs only its own objects: after a round
    // of two, the next begins at first = 2.
    const std::size_t first = grave.size();
    for (object* each : std::exchange(destroyed_, {})) {
      each->condemn();  // Again, for whatever was hung under it since.
      grave.push_back(each->detach());
    }
    for (std::size_t i = first; i < grave.size(); ++i) grave[i]->run_destroy_steps();
  }
  std::erase_if(steppers_, [](const handle<component>& each) { return !each; });
  std::erase_if(scenes_, [](const added_scene& each) { return !each.root; });
}

}  // namespace orvanta
