/*
 * Turns one element of an XML layout into settings and components on an object that already
 * exists. check_element refuses unknown elements and attributes, apply_element places the object
 * and gives it its picture, fill or text, and add_widget adds what reacts to touch and resolves
 * the clip. The read overloads leave a value alone when its attribute is absent, so defaults come
 * from the object or component itself. A value that cannot be read ends in a layout_fault.
 */
#include "platform/scene/layout_element.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <utility>

#include <fmt/core.h>

#include "platform/scene/asset_store.h"
#include "platform/scene/stage.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"

namespace orvanta {
namespace {

using std::string_view;

// An attribute has to stand here or in its element's list below, or check_element refuses it.
constexpr string_view common_attributes =
    "name at anchor scale rotation size pivot active alpha layer order mask clip block component style";
constexpr std::pair<string_view, string_view> element_attributes[] = {
    {"object", ""},
    {"use", "template"},
    {"image", "sprite fit colour"},
    {"fill", "colour"},
    {"text", "box colour align valign spacing wrap shrink outline outline_colour"},
    {"button", "sprite fit colour sink dims"},
    {"slider", "range"},
    {"input", "sprite fit colour length"},
};

// A button's caption keeps this far from its edges.
constexpr vec2 caption_padding{20, 10};

[[noreturn]] void reject(pugi::xml_attribute attribute) {
  throw layout_fault(fmt::format("cannot read {}=\"{}\"", attribute.name(), attribute.value()));
}

// Compares whole words. A plain search of the text would also accept "rot", because "rotation"
// contains it.
bool lists(string_view list, string_view word) {
  const auto words = split_words(list);
  return std::ranges::find(words, word) != words.end();
}

// The word "screen" stands for the screen's width or height, by its place.
vec3 numbers(pugi::xml_attribute attribute, std::size_t fewest, std::size_t most, vec2 screen = vec2{0}) {
  const auto words = split_words(attribute.value());
  if (words.size() < fewest || words.size() > most) reject(attribute);
  vec3 values{0};
  for (int i = 0; i < std::ssize(words); ++i) {
    const char* end = words[i].data() + words[i].size();
    // With a view 1280 wide, "screen 200" gives (1280, 200). Where the caller passes no screen
    // size the word falls through to from_chars, which cannot read it, and is refused. So is a
    // word with a tail, such as "12px".
    if (words[i] == "screen" && i < 2 && screen[i] > 0) {
      values[i] = screen[i];
    } else if (std::from_chars(words[i].data(), end, values[i]).ptr != end) {
      reject(attribute);
    }
  }
  // A single number counts for both axes, so a scale of "2" keeps the proportions.
  if (words.size() == 1) values.y = values.x;
  return values;
}

void read(pugi::xml_attribute attribute, float& value) {
  if (attribute) value = numbers(attribute, 1, 1).x;
}

void read(pugi::xml_attribute attribute, colour& value) {
  if (!attribute) return;
  const auto parsed = colour::parse(attribute.value());
  if (!parsed) reject(attribute);
  value = *parsed;
}

// `names` are in the order of the values.
template <class Choice>
void read(pugi::xml_attribute attribute, Choice& value, std::initializer_list<string_view> names) {
  if (!attribute) return;
  const auto match = std::ranges::find(names, attribute.value());
  if (match == names.end()) reject(attribute);
  value = static_cast<Choice>(match - names.begin());
}

// Only these two words are accepted; "1" or "yes" is refused.
void read(pugi::xml_attribute attribute, bool& value) {
  read(attribute, value, {"false", "true"});
}

// For settings that are passed to a call: `value` is the answer when the attribute is absent.
bool flag(pugi::xml_attribute attribute, bool value) {
  read(attribute, value);
  return value;
}

// An axis that no word names stays at 0, the middle, and the last word wins when two name the same
// axis. The margin is kept at the top and bottom only.
vec2 anchor_point(pugi::xml_attribute attribute, const camera& view) {
  vec2 point{0};
  for (const string_view side : split_words(attribute.value())) {
    if (side == "left" || side == "right") {
      point.x = side == "left" ? -view.half_size.x : view.half_size.x;
    } else if (side == "top" || side == "bottom") {
      point.y = (view.half_size.y - view.margin) * (side == "top" ? 1 : -1);
    } else {
      reject(attribute);
    }
  }
  return point;
}

void apply_common(object& made, pugi::xml_node node) {
  const camera& view = made.world().view;
  const bool is_text = string_view(node.name()) == "text";

  if (const auto name = node.attribute("name")) made.name = name.value();
  if (const auto at = node.attribute("at")) made.position = numbers(at, 2, 3);
  // Added after `at`, which would otherwise overwrite it. With a half size of 640 by 360 and a
  // margin of 20, the anchor "right top" and `at` "-50 -30" end at (590, 310).
  made.position += vec3{anchor_point(node.attribute("anchor"), view), 0};
  if (const auto scale = node.attribute("scale")) made.scale = numbers(scale, 1, 2);
  // On a text, "size" sets the size in its style, so its rectangle comes from "box" instead.
  if (const auto size = node.attribute(is_text ? "box" : "size")) made.size = numbers(size, 2, 2, view.view().size());
  if (const auto pivot = node.attribute("pivot")) made.pivot = numbers(pivot, 2, 2);
  read(node.attribute("rotation"), made.rotation);
  read(node.attribute("alpha"), made.group_alpha);
  made.set_active(flag(node.attribute("active"), made.active()));

  const auto order = node.attribute("order");
  if (const auto layer = node.attribute("layer")) {
    // An absent order counts as 0 here, so naming a layer alone also resets the order.
    made.set_sorting(layer.value(), order.as_int());
  } else if (order) {
    made.set_sorting_order(order.as_int());
  }
  if (const auto shape = node.attribute("mask")) {
    read(shape, made.add<mask>(mask_shape::rectangle).shape, {"rectangle", "ellipse", "hole"});
  }
}

void add_image(object& made, pugi::xml_node node) {
  image& added = made.add<image>();
  // A name that no sheet has leaves the picture null, which draws nothing, and the asset store
  // notes it as missing.
  if (const auto name = node.attribute("sprite")) added.picture = made.world().assets.find_sprite(name.value());
  if (node.attribute("size")) added.fit = image_fit::stretch;
  // Read last, so that an explicit fit wins over the stretch that a size implies.
  read(node.attribute("fit"), added.fit, {"native", "stretch", "contain"});
}

// The lines of the element's content, without the indentation that the file gives them.
std::string content(pugi::xml_node node) {
  std::string joined;
  bool line_start = true;
  for (const char byte : string_view(node.text().get())) {
    // Drops the spaces that open a line and the line breaks before the first text, but keeps blank
    // lines further down. A line break, four spaces, "Hello", a line break, six spaces and "world"
    // become "Hello" and "world" on two lines.
    if (line_start && (byte == ' ' || (byte == '\n' && joined.empty()))) continue;
    line_start = byte == '\n';
    joined += byte;
  }
  while (joined.ends_with('\n')) joined.pop_back();
  return joined;
}

void add_text(object& made, pugi::xml_node node) {
  text& added = made.add<text>();
  const bool is_caption =
      string_view(node.parent().name()) == "button" && !node.attribute("box") && !node.attribute("at");
  // A caption takes its size from the button, which must have its own by now: 200 by 60 leaves 180
  // by 40. These defaults come before the reads below, so a caption's own wrap and shrink still
  // win.
  if (is_caption) {
    made.size = made.parent()->size - caption_padding;
    made.position.y = 3;  // The face of a button lies above its lip.
    added.style.wrap = false;
    added.style.shrink = true;
  }
  read(node.attribute("size"), added.style.size);
  read(node.attribute("spacing"), added.style.line_spacing);
  read(node.attribute("align"), added.style.align, {"left", "centre", "right"});
  read(node.attribute("valign"), added.style.valign, {"top", "middle", "bottom"});
  read(node.attribute("wrap"), added.style.wrap);
  read(node.attribute("shrink"), added.style.shrink);
  read(node.attribute("outline"), added.outline);
  read(node.attribute("outline_colour"), added.outline_tint);
  added.set(content(node));
}

}  // namespace

// Only spaces separate words, and runs of them count as one. The words are views into `list`, so
// its text must outlive them. After the last word find gives npos, and substr then stops at the
// end of the text.
std::vector<string_view> split_words(string_view list) {
  std::vector<string_view> words;
  for (auto first = list.find_first_not_of(' '); first != list.npos; first = list.find_first_not_of(' ', first)) {
    words.push_back(list.substr(first, list.find(' ', first) - first));
    first += words.back().size();
  }
  return words;
}

void check_element(pugi::xml_node node) {
  const auto known = std::ranges::find(element_attributes, node.name(), &std::pair<string_view, string_view>::first);
  if (known == std::end(element_attributes)) throw layout_fault(fmt::format("unknown element <{}>", node.name()));
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (!lists(common_attributes, attribute.name()) && !lists(known->second, attribute.name())) {
      throw layout_fault(fmt::format("<{}> has no attribute \"{}\"", node.name(), attribute.name()));
    }
  }
}

void apply_element(object& made, pugi::xml_node node) {
  apply_common(made, node);
  const string_view element = node.name();
  if (element == "text") {
    add_text(made, node);
  } else if (element == "fill") {
    made.add<fill>();
  } else if (element == "image" || element == "button" || element == "input") {
    add_image(made, node);
  }
  // Read after the component is added, because an element without a graphic has no tint to set.
  if (made.look()) read(node.attribute("colour"), made.look()->tint);
}

void add_widget(object& made, pugi::xml_node node) {
  const string_view element = node.name();
  if (element == "button") {
    button& added = made.add<button>();
    read(node.attribute("sink"), added.sink);
    read(node.attribute("dims"), added.dims);
  } else if (element == "slider") {
    // At least two numbers are demanded even when the attribute is absent, so a slider without a
    // range is refused. An input without a length fails in the same way.
    const vec3 range = numbers(node.attribute("range"), 2, 2);
    made.add<slider>(static_cast<int>(range.x), static_cast<int>(range.y));
  } else if (element == "input") {
    made.add<input_field>(static_cast<int>(numbers(node.attribute("length"), 1, 1).x));
  } else if (flag(node.attribute("block"), false)) {
    made.add<touch_area>();
  }
  // The clip is looked up by name, so the object it names must already be in the scene and have
  // its name.
  if (const auto clip = node.attribute("clip")) made.clipped_by = made.scene().find(clip.value());
}

}  // namespace orvanta
