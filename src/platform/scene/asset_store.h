// Sheets, single pictures and sound clips by key. A load reports at the start of the next frame, with null when it
// failed, and never reports if its owner has been destroyed meanwhile.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/handle.h"
#include "platform/render/sprite.h"

namespace orvanta {

class audio_clip;
class object;

class asset_store {
 public:
  explicit asset_store(std::string asset_folder);

  const std::string& folder() const { return folder_; }

  void load_sheet(std::string key, object& owner, std::function<void(const sprite_sheet*)> done);
  void load_picture(std::string key, object& owner, std::function<void(const sprite*)> done);
  void load_clip(std::string key, object& owner, std::function<void(std::shared_ptr<audio_clip>)> done);
  void deliver_loads();

  // Forgets the clips that nothing holds. The renderer drops the pixels of pictures that are no longer drawn.
  void release_unreferenced();

  // At once, for layouts and checks; null when there is none.
  const sprite_sheet* sheet(std::string_view key) const;
  const sprite* find_sprite(std::string_view name);

  // The names and keys that were asked for and not found.
  void note_missing(std::string_view name) { missing_.emplace(name); }
  std::set<std::string> take_missing();

 private:
  struct pending_load {
    handle<object> owner;
    std::function<void()> finish;
  };

  std::shared_ptr<audio_clip> clip(const std::string& key);

  std::string folder_;
  std::map<std::string, sprite_sheet, std::less<>> sheets_;
  std::map<std::string, std::shared_ptr<audio_clip>> clips_;
  std::vector<pending_load> pending_;
  std::set<std::string> missing_;
};

}  // namespace orvanta
