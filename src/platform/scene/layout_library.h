// Reads the layout files of scenes and templates, once each, and builds objects from them.
// assets/prefab/README.md describes the format.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace orvanta {

class object;

class layout_library {
 public:
  explicit layout_library(std::string asset_folder);
  ~layout_library();

  void define_component(std::string name, std::function<void(object&)> factory);
  int layer_index(std::string_view layer) const;
  object& instantiate(std::string_view path, object& parent);

  // Reads every scene and template now, so that a faulty file stops the game at launch and not when it is first
  // opened. Names bound by components are checked only when an object is built.
  void read_all();

 private:
  using document_map = std::map<std::string, std::unique_ptr<pugi::xml_document>, std::less<>>;

  const document_map::value_type& document(std::string_view path);
  std::unique_ptr<pugi::xml_document> read(const std::string& file) const;
  void prepare(pugi::xml_node node, const std::string& file);
  void build(object& made, pugi::xml_node node);
  void describe(object& made, pugi::xml_node node, std::vector<pugi::xml_node>& sources);
  void add_components(object& made, pugi::xml_node node) const;

  std::string folder_;
  std::unique_ptr<pugi::xml_document> theme_;
  std::vector<std::string> layers_;
  document_map documents_;
  std::vector<std::string> being_read_;
  std::map<std::string, std::function<void(object&)>, std::less<>> factories_;
};

}  // namespace orvanta
