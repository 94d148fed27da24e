/*
 * Turns layout XML into objects. A file is parsed on first use, has the theme's styles written
 * into its elements and is kept, so later objects are built from the prepared tree. Building goes
 * depth first: an element's attributes, then its children, then its widgets and components. The
 * theme must load before any other file, since preparing one reads its styles.
 */
#include "platform/scene/layout_library.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "platform/base/fatal_error.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/object.h"

namespace orvanta {
namespace {

// Attributes already on the node win, so of several calls the earliest has precedence. A node with
// width 5 given a style with width 8 and height 3 ends with 5 and 3.
void inherit(pugi::xml_node node, pugi::xml_node style) {
  for (const pugi::xml_attribute attribute : style.attributes()) {
    if (!node.attribute(attribute.name())) node.append_copy(attribute);
  }
}

}  // namespace

// `read` uses `folder_`, so that member has to stay declared before `theme_`. A layer's place in
// the theme becomes its index, and lower indices are drawn further back.
layout_library::layout_library(std::string asset_folder)
    : folder_(std::move(asset_folder)), theme_(read("prefab/theme.xml")) {
  for (const pugi::xml_node layer : theme_->document_element().child("layers").children("layer")) {
    layers_.emplace_back(layer.attribute("name").value());
  }
}

// Defined here because the header only forward-declares the XML document that the unique_ptr
// members delete.
layout_library::~layout_library() = default;

void layout_library::define_component(std::string name, std::function<void(object&)> factory) {
  factories_[std::move(name)] = std::move(factory);
}

int layout_library::layer_index(std::string_view layer) const {
  const auto match = std::ranges::find(layers_, layer);
  if (match == layers_.end()) throw fatal_error(fmt::format("prefab/theme.xml: no sorting layer \"{}\"", layer));
  return static_cast<int>(match - layers_.begin());
}

std::unique_ptr<pugi::xml_document> layout_library::read(const std::string& file) const {
  auto parsed = std::make_unique<pugi::xml_document>();
  if (const auto result = parsed->load_file((folder_ + '/' + file).c_str()); !result) {
    throw fatal_error(fmt::format("{}: {} (at byte {})", file, result.description(), result.offset));
  }
  return parsed;
}

// Entries are never erased and a map does not move its nodes, so objects can keep views of the key
// as their `layout_file_`.
const layout_library::document_map::value_type& layout_library::document(std::string_view path) {
  const std::string file = std::string(path) + ".xml";
  if (const auto known = documents_.find(file); known != documents_.end()) return *known;
  // `being_read_` is the chain of files now being prepared. If a uses b and b uses a, it holds a
  // and b when a is asked for again.
  if (std::ranges::find(being_read_, file) != being_read_.end()) throw fatal_error(file + ": the template uses itself");
  auto parsed = read(file);
  being_read_.push_back(file);
  prepare(parsed->document_element(), file);
  being_read_.pop_back();
  return *documents_.emplace(file, std::move(parsed)).first;
}

// Checks the elements and writes their styles into them, so that building an object looks nothing up.
void layout_library::prepare(pugi::xml_node node, const std::string& file) {
  const pugi::xml_node styles = theme_->document_element().child("styles");
  const auto style_named = [&](const char* name) { return styles.find_child_by_attribute(node.name(), "style", name); };

  if (const auto own = node.attribute("style")) {
    if (!style_named(own.value())) {
      throw fatal_error(fmt::format("{}: no style \"{}\" for <{}>", file, own.value(), node.name()));
    }
    inherit(node, style_named(own.value()));
  } else {
    // A name taken from the parent may have no style for this element; that is no error, and
    // nothing is copied. Where there is one, its `style` attribute is copied too, so the name
    // passes on to the children.
    inherit(node, style_named(node.parent().attribute("style").value()));
  }
  inherit(node, style_named("default"));

  try {
    check_element(node);
  } catch (const layout_fault& fault) {
    throw fatal_error(fmt::format("{}: {}", file, fault.what()));
  }
  // Loaded while this file is still in `being_read_`, which is how a cycle is noticed.
  if (const auto used = node.attribute("template")) document(used.value());
  for (const pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) prepare(child, file);
  }
}

void layout_library::read_all() {
  for (const std::string folder : {"scenes", "prefab"}) {
    std::error_code failure;
    for (const auto& file : std::filesystem::directory_iterator(folder_ + '/' + folder, failure)) {
      const std::filesystem::path& path = file.path();
      if (path.extension() == ".xml" && path.stem() != "theme") document(folder + '/' + path.stem().string());
    }
    // A folder that cannot be opened gives an empty loop, so the error shows only here.
    if (failure) {
      throw fatal_error(fmt::format("cannot read the layouts in {}/{}: {}", folder_, folder, failure.message()));
    }
  }
}

object& layout_library::instantiate(std::string_view path, object& parent) {
  const auto& [file, parsed] = document(path);
  object& made = parent.add_child(std::string(path));
  made.layout_file_ = file;
  // No enable step runs until every creation step has had its say on what is shown.
  made.under_construction_ = true;
  // The new child copied its parent's `shown_`. This clears it before any descendants exist, so
  // they start hidden as well; the last refresh then shows the whole subtree at once.
  made.refresh();
  build(made, parsed->document_element());
  made.under_construction_ = false;
  made.refresh();
  return made;
}

void layout_library::build(object& made, pugi::xml_node node) {
  try {
    std::vector<pugi::xml_node> sources;
    describe(made, node, sources);
    for (const pugi::xml_node source : sources) {
      for (const pugi::xml_node child : source.children()) {
        if (child.type() == pugi::node_element) build(made.add_child({}), child);
      }
    }
    // The children of all sources exist by now, and their own components are already made.
    for (const pugi::xml_node source : sources) {
      add_widget(made, source);
      add_components(made, source);
    }
  } catch (const layout_fault& fault) {
    throw fatal_error(fmt::format("{}: \"{}\": {}", made.layout_file(), made.name, fault.what()));
  }
}

// A <use> is its template's root element, with its own attributes and children added.
void layout_library::describe(object& made, pugi::xml_node node, std::vector<pugi::xml_node>& sources) {
  if (std::string_view(node.name()) == "use") {
    const auto& [file, parsed] = document(node.attribute("template").value());
    made.layout_file_ = file;
    // Templates nest: a use of A, whose root is a use of B, gives the sources B's root, A's root,
    // then the use itself. The outermost attributes are therefore applied last, and `layout_file_`
    // ends as B's.
    describe(made, parsed->document_element(), sources);
  }
  apply_element(made, node);
  sources.push_back(node);
}

void layout_library::add_components(object& made, pugi::xml_node node) const {
  for (const std::string_view name : split_words(node.attribute("component").value())) {
    const auto factory = factories_.find(name);
    // Thrown without the file or object, which `build` adds.
    if (factory == factories_.end()) throw layout_fault(fmt::format("unknown component \"{}\"", name));
    factory->second(made);
  }
}

}  // namespace orvanta
