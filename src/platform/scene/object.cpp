/*
 * Keeps the state of the object tree consistent as objects are shown, moved and destroyed. Each
 * object caches whether it is shown; a change runs down through `refresh` to the components, which
 * start or stop accordingly. Transforms are not cached but worked out from the parents on each
 * call. Destruction has two stages: the subtree is marked dead at once, and its destroy steps and
 * removal come later.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/fatal_error.h"
#include "platform/scene/stage.h"

namespace orvanta {

void component::set_enabled(bool on) {
  enabled_ = on;
  refresh();
}

void component::set_active(bool on) {
  self.set_active(on);
}

life_sign component::life() const {
  return self.life();
}

void component::refresh() {
  const bool should_run = enabled_ && self.shown();
  if (should_run == running_) return;
  // Set before the step runs, so that a refresh from within the step finds nothing left to change.
  running_ = should_run;
  if (!running_) return on_disable();
  if (!started_) self.world().await_start(*this);
  on_enable();
}

object::object(stage& world, std::string object_name) : name(std::move(object_name)), world_(world) {}

object::~object() {
  *alive_ = false;
  // Later components may refer to earlier ones, and all of them to the children.
  while (!components_.empty()) components_.pop_back();
}

// Tilt about y narrows x and tilt about x shortens y: a tilt.y of 60 degrees halves the width.
// `jolt` is left out, so it does not affect world positions.
affine object::local_transform() const {
  vec2 stretch = scale;
  if (tilt != vec2{0}) stretch *= vec2{std::cos(radians(tilt.y)), std::cos(radians(tilt.x))};
  const vec2 along = rotation == 0 ? vec2{1, 0} : vec2{direction(rotation)};
  return {along * stretch.x, vec2{-along.y, along.x} * stretch.y, vec2{position}};
}

affine object::world_transform() const {
  return parent_ ? parent_->world_transform() * local_transform() : local_transform();
}

// Only x and y go through the transforms; z just adds up. A child at (1, 0, 2) under an unrotated
// root at (10, 0, 5) with scale 3 is at (13, 0, 7).
vec3 object::world_position() const {
  vec3 point = position;
  for (const object* above = parent_; above; above = above->parent_) {
    point = vec3{above->local_transform().apply(point), point.z + above->position.z};
  }
  return point;
}

void object::set_world_position(vec3 point) {
  position = parent_ ? vec3{parent_->world_transform().unapply(point), point.z - parent_->world_position().z} : point;
}

float object::world_rotation() const {
  return rotation + (parent_ ? parent_->world_rotation() : 0);
}

void object::set_world_rotation(float angle) {
  rotation = angle - (parent_ ? parent_->world_rotation() : 0);
}

void object::set_active(bool on) {
  active_ = on;
  refresh();
}

void object::refresh() {
  const bool should_show = active_ && !under_construction_ && (!parent_ || parent_->shown_);
  // An unchanged object ends the walk, since its children depend on it only through `shown_`. Dead
  // objects keep their state, so hiding them here runs no disable step.
  if (should_show == shown_ || !alive()) return;
  // Must be set before the children refresh, because they read it. They go before this object's
  // components, whose enable steps thus find the children up to date.
  shown_ = should_show;
  // By index: an enable step may add children and components.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refresh();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
}

void object::set_sorting(std::string_view layer, int order) {
  sorting_ = sorting{world_.layer_index(layer), order};
}

// Keeps the layer of the nearest object with a sorting, itself included, or else layer 0. Under a
// parent at layer 2, order 5, an order of 7 gives layer 2, order 7. The layer is copied, so later
// changes to the parent's do not follow.
void object::set_sorting_order(int order) {
  const object* sorted = this;
  while (sorted && !sorted->sorting_) sorted = sorted->parent_;
  sorting_ = sorting{sorted ? sorted->sorting_->layer : 0, order};
}

// The ancestor directly below the root, or the root when called on it.
object& object::scene() {
  return parent_ && parent_->parent_ ? parent_->scene() : *this;
}

object& object::add_child(std::string child_name) {
  object& made = *children_.emplace_back(std::make_unique<object>(world_, std::move(child_name)));
  made.parent_ = this;
  // Copied without a refresh, as a new object has no components or children to tell. A child added
  // to a dead object is dead from the start.
  made.shown_ = shown_;
  *made.alive_ = alive();
  return made;
}

object& object::instantiate(std::string_view path) {
  return world_.instantiate(path, *this);
}

// Needs a parent, and leaves `parent_` pointing at it, which `set_first_sibling` relies on. The
// caller must put the object back into a tree.
std::unique_ptr<object> object::detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<object>::get);
  std::unique_ptr<object> owned = std::move(*place);
  siblings.erase(place);
  return owned;
}

void object::set_parent(object& new_parent) {
  if (!alive()) return;
  new_parent.children_.push_back(detach());
  parent_ = &new_parent;
  refresh();
}

void object::set_first_sibling() {
  std::unique_ptr<object> owned = detach();
  parent_->children_.insert(parent_->children_.begin(), std::move(owned));
}

object* object::try_find(std::string_view path) {
  if (const auto slash = path.find('/'); slash != path.npos) {
    // Settles on the nearest match for the first part: if that one has no b, "a/b" fails even when
    // another a has one.
    object* head = try_find(path.substr(0, slash));
    return head ? head->try_find(path.substr(slash + 1)) : nullptr;
  }
  // Breadth first, so that a screen's own part wins over a namesake inside one of its widgets.
  std::vector<object*> queue{this};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& each : queue[i]->children_) {
      if (each->name == path) return each.get();
      if (!each->children_.empty()) queue.push_back(each.get());
    }
  }
  return nullptr;
}

object& object::find(std::string_view path) {
  if (object* found = try_find(path)) return *found;
  throw fatal_error(fmt::format("{}: no object \"{}\" under \"{}\"", layout_file(), path, name));
}

std::string_view object::layout_file() const {
  return layout_file_.empty() && parent_ ? parent_->layout_file() : layout_file_;
}

void object::fail_without(const std::type_info& wanted) const {
  throw fatal_error(fmt::format("{}: object \"{}\" has no component {}", layout_file(), name, wanted.name()));
}

void object::attach(std::unique_ptr<component> made, bool updates) {
  component& added = *components_.emplace_back(std::move(made));
  // Registered before the refresh, which may run the enable step at once.
  if (updates) world_.step_every_frame(added);
  added.refresh();
}

void object::destroy() {
  if (!alive()) return;
  condemn();
  world_.bury_later(*this);
}

void object::condemn() {
  *alive_ = false;
  // Backwards, because a borrowed child leaves the list.
  for (std::size_t i = children_.size(); i-- > 0;) {
    object& each = *children_[i];
    // A borrowed child is not marked dead, because `set_parent` ignores dead objects and the
    // callback has to move it. Calling `destroy` on the child itself does not ask the callback.
    if (each.on_parent_destroyed) {
      each.on_parent_destroyed();
    } else {
      each.condemn();
    }
  }
}

void object::run_destroy_steps() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Gives a running component its disable step before its destroy step; `object::refresh` no
    // longer does so for a dead object.
    components_[i]->set_enabled(false);
    components_[i]->on_destroy();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->run_destroy_steps();
}

}  // namespace orvanta
