// The components that take touches. The topmost touch area under a finger gets it, and nothing beneath does.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/input_frame.h"
#include "platform/scene/object.h"

namespace orvanta {

class text;

// The object's rectangle. On its own it only swallows touches, as a panel does. Points are in the object's space.
class touch_area : public component {
 public:
  explicit touch_area(object& owner) : component(owner) { owner.touch_area_ = this; }

  virtual void press(vec2 /*point*/) {}
  virtual void drag(vec2 /*point*/, bool /*over*/) {}
  // `over` is false when the finger lifted elsewhere or the touch was called off.
  virtual void release(bool /*over*/) {}
};

// Sinks while pressed and clicks when the finger lifts on it. A disabled button lets touches through and looks as ever;
// one that is not interactable swallows them and turns grey.
class button : public touch_area {
 public:
  using touch_area::touch_area;

  std::function<void()> on_click;
  float sink = 4;
  bool dims = true;

  bool interactable() const { return interactable_; }
  void set_interactable(bool usable);

  void press(vec2 point) override;
  void drag(vec2 point, bool over) override;
  void release(bool over) override;

 private:
  void show_pressed(bool pressed);

  bool interactable_ = true;
  bool held_ = false;
};

// A whole number chosen along the object's width. Its children "fill" and "knob" show the value.
class slider : public touch_area {
 public:
  slider(object& owner, int lowest, int highest);

  // Called whenever the value changes, by a touch or by set_value.
  std::function<void()> on_change;

  int value() const { return value_; }
  void set_value(int value);

  void press(vec2 point) override { drag(point, true); }
  void drag(vec2 point, bool over) override;

 private:
  rect track() const;
  void show_value();

  object& fill_;
  object& knob_;
  int lowest_;
  int highest_;
  int value_;
};

// One line of typed text. It takes the keyboard while it is shown; its children "text", "placeholder" and "caret" show
// it.
class input_field : public touch_area {
 public:
  input_field(object& owner, int max_characters);

  // Called when the enter key is pressed.
  std::function<void()> on_submit;

  const std::string& value() const { return value_; }
  void set_value(std::string_view value);
  void type(const input_frame& input);

  void on_enable() override;
  void on_update() override;

 private:
  void show_value(std::string_view composing);

  text& text_;
  object& placeholder_;
  object& caret_;
  int max_characters_;
  int blink_ = 0;
  std::string value_;
};

}  // namespace orvanta
