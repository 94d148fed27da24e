// Everything on screen: the scenes, the camera, and the order of work within a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/input_frame.h"
#include "platform/scene/object.h"

namespace orvanta {

class animator;
class asset_store;
class event_system;
class font_set;
class layout_library;

// The orthographic camera, centred on the world's origin.
struct camera {
  vec2 half_size{320, 568};
  float margin = 0;  // Kept clear at the top and the bottom by the layouts' anchors.

  rect view() const { return {-half_size, half_size}; }
};

class stage {
 public:
  stage(asset_store& asset_source, font_set& font_source);
  ~stage();

  asset_store& assets;
  font_set& fonts;
  camera view;

  // Lets layouts say component="name"; T is made from its object and these services.
  template <class T, class... Services>
  void define_component(std::string name, Services&... services) {
    define_factory(std::move(name), [&services...](object& owner) { owner.add<T>(services...); });
  }
  void define_factory(std::string name, std::function<void(object&)> factory);

  // Reads every scene and template file, and throws fatal_error, naming the file, for the first that is faulty.
  void check_layouts();

  // Adds scenes/<name>.xml above the others. A scene is removed by destroying the object that this answers.
  object& add_scene(std::string_view name);
  std::vector<std::string> scene_names() const;

  // Makes an object from a template such as "prefab/pf_sprite", under `parent` or under no scene at all.
  object& instantiate(std::string_view path, object& parent);
  object& instantiate(std::string_view path) { return instantiate(path, root_); }

  // The object of that name in the newest scene that has one, or its component; null when there is none.
  object* find_object(std::string_view name);
  template <class T>
  T* find(std::string_view object_name) {
    object* found = find_object(object_name);
    return found ? found->try_get<T>() : nullptr;
  }

  // One frame: finished loads, buttons, tweens, start steps, per-frame steps, start steps again, destruction.
  void run_frame(const input_frame& input);
  const std::vector<vec2>& fingers() const { return fingers_; }

  object& root() { return root_; }
  animator& tweens() { return *tweens_; }
  event_system& events() { return *events_; }
  int layer_index(std::string_view layer) const;

 private:
  friend class component;
  friend class object;

  struct added_scene {
    std::string name;
    handle<object> root;
  };

  void await_start(component& waiting) { unstarted_.emplace_back(waiting); }
  void step_every_frame(component& stepper) { steppers_.emplace_back(stepper); }
  void bury_later(object& destroyed) { destroyed_.push_back(&destroyed); }
  void run_starts();
  void run_updates();
  void bury_destroyed();

  std::unique_ptr<layout_library> layouts_;
  std::unique_ptr<animator> tweens_;
  std::unique_ptr<event_system> events_;
  std::vector<vec2> fingers_;
  std::vector<added_scene> scenes_;
  std::vector<handle<component>> unstarted_;
  std::vector<handle<component>> steppers_;
  std::vector<object*> destroyed_;
  object root_;
};

}  // namespace orvanta
