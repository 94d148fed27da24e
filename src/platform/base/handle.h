// A reference that can tell when the thing it refers to is gone.
#pragma once

#include <memory>

namespace orvanta {

// Shared by an object and everything that refers to it; false from the moment the object is told to go.
using life_sign = std::shared_ptr<const bool>;

// T is an object or a component.
template <class T>
class handle {
 public:
  handle() = default;
  handle(T& target) : target_(&target), alive_(target.life()) {}
  handle(T* target) : handle(target ? handle(*target) : handle()) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  life_sign alive_;
};

}  // namespace orvanta
