// A node of the scene graph, and the base of the components that give it a look and a behaviour.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"

namespace orvanta {

class graphic;
class mask;
class object;
class stage;
class touch_area;

// A component's constructor, which takes its object first, is its creation step. When it comes from a layout, the
// object's whole subtree and the components in it exist by then, so this is where it binds its parts by name.
class component {
 public:
  explicit component(object& owner) : self(owner) {}
  component(const component&) = delete;
  component& operator=(const component&) = delete;
  virtual ~component() = default;

  // Whenever the component becomes both enabled and shown, at once; and whenever that ends.
  virtual void on_enable() {}
  virtual void on_disable() {}
  // Once, before the first per-frame step, and no later than the end of the frame in which it was first enabled.
  virtual void on_start() {}
  // Every frame while enabled and shown, in the order of creation.
  virtual void on_update() {}
  // At the end of the frame in which its object was destroyed. Not called when the whole game shuts down.
  virtual void on_destroy() {}

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);

  // A component stands for its object wherever one is wanted: move_y(btn_close, ...), btn_close.set_active(false).
  operator object&() const { return self; }
  void set_active(bool on);
  life_sign life() const;

  object& self;

 private:
  friend class object;
  friend class stage;

  void refresh();

  bool enabled_ = true;
  bool running_ = false;
  bool started_ = false;
};

// Things are drawn by layer, then order, then from high z to low, then parents before children and elder siblings
// first.
struct sorting {
  int layer = 0;
  int order = 0;
};

class object {
 public:
  object(stage& world, std::string object_name);
  object(const object&) = delete;
  object& operator=(const object&) = delete;
  ~object();

  std::string name;

  // The local transform.
  vec3 position{0};
  vec2 scale{1};
  float rotation = 0;
  vec2 tilt{0};  // Degrees about the x and y axes, which only foreshorten.

  // The rectangle that stretched images, text boxes, masks and touch areas fill; `pivot` is where in it the object's
  // position lies, from (0, 0) at the lower left to (1, 1).
  vec2 size{0};
  vec2 pivot{0.5f};

  // The transparency of the object and everything under it.
  float group_alpha = 1;

  // How it is shown, apart from where it is: shakes and the sinking of a button, and the grey of an unusable one.
  vec2 jolt{0};
  bool dimmed = false;

  // A mask elsewhere in the tree that clips this subtree.
  handle<object> clipped_by;

  // Makes the object a borrowed one: it outlives a destroyed parent, and this must put it under another.
  std::function<void()> on_parent_destroyed;

  void set_scale(float uniform) { scale = vec2{uniform}; }
  rect local_rect() const { return {-size * pivot, size * (vec2{1} - pivot)}; }
  affine local_transform() const;
  affine world_transform() const;
  vec3 world_position() const;
  void set_world_position(vec3 point);
  float world_rotation() const;
  void set_world_rotation(float angle);

  // `active` is the object's own switch; it is `shown` when all its ancestors are active too.
  bool active() const { return active_; }
  bool shown() const { return shown_; }
  void set_active(bool on);

  // An object without a sorting of its own is drawn in its parent's, z included.
  const std::optional<sorting>& own_sorting() const { return sorting_; }
  void set_sorting(std::string_view layer, int order);
  void set_sorting_order(int order);

  stage& world() const { return world_; }
  object* parent() const { return parent_; }
  object& scene();  // The root of the scene that this object is in.
  const std::vector<std::unique_ptr<object>>& children() const { return children_; }
  object& child(std::size_t index) const { return *children_.at(index); }
  object& add_child(std::string child_name);
  // Makes a child from a template such as "prefab/pf_sprite".
  object& instantiate(std::string_view path);
  // The object becomes the last child and keeps its local transform.
  void set_parent(object& new_parent);
  void set_first_sibling();

  // The nearest descendant of that name; "a/b" looks for b under a. `find` fails at once, naming the layout file.
  object* try_find(std::string_view path);
  object& find(std::string_view path);
  template <class T>
  T& find(std::string_view path) {
    return find(path).get<T>();
  }

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto made = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& result = *made;
    constexpr bool idle = requires {
      requires std::same_as<decltype(&T::on_update), void (component::*)()>;
    };
    attach(std::move(made), !idle);
    return result;
  }
  template <class T>
  T* try_get() const {
    for (const auto& each : components_) {
      if (auto* match = dynamic_cast<T*>(each.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& get() const {
    if (T* match = try_get<T>()) return *match;
    fail_without(typeid(T));
  }

  // An object has at most one of each of these.
  graphic* look() const { return graphic_; }
  touch_area* touch() const { return touch_area_; }
  mask* own_mask() const { return mask_; }

  // From this call on the subtree takes no more steps, its tweens, delayed calls and loads never run, and handles to
  // it are empty. Its memory stays good until the end of the frame.
  void destroy();
  bool alive() const { return *alive_; }
  life_sign life() const { return alive_; }

 private:
  friend class graphic;
  friend class layout_library;
  friend class mask;
  friend class stage;
  friend class touch_area;

  void attach(std::unique_ptr<component> made, bool updates);
  std::unique_ptr<object> detach();
  void refresh();
  void condemn();
  void run_destroy_steps();
  std::string_view layout_file() const;
  [[noreturn]] void fail_without(const std::type_info& wanted) const;

  stage& world_;
  object* parent_ = nullptr;
  std::vector<std::unique_ptr<object>> children_;
  std::vector<std::unique_ptr<component>> components_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::optional<sorting> sorting_;
  std::string_view layout_file_;
  graphic* graphic_ = nullptr;
  touch_area* touch_area_ = nullptr;
  mask* mask_ = nullptr;
  bool active_ = true;
  bool shown_ = false;
  bool under_construction_ = false;
};

}  // namespace orvanta
