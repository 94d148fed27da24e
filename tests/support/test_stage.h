// A stage with the shipped pictures, sounds, templates and fonts, whose scenes the test writes itself.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/device/folders.h"
#include "platform/device/settings.h"
#include "platform/scene/asset_store.h"
#include "platform/scene/stage.h"
#include "platform/text/font_set.h"
#include "support/temp_folder.h"

namespace orvanta {

inline std::string shipped_assets() {
  return executable_folder() + "/assets";
}

class test_stage {
 public:
  object& add_scene(const std::string& xml) {
    const std::string name = "scene" + std::to_string(++scenes_written_);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // stage looks for it.
    std::ofstream(folder_.path() + "/scenes/" + name + ".xml") << xml;
    return world.add_scene(name);
  }

  void step(int frames = 1, const input_frame& input = {}) {
    for (int i = 0; i < frames; ++i) world.run_frame(input);
  }

  // One frame with the finger down, then one without, so the scene sees both press and release.
  void tap(vec2 point) {
    step(1, {{point}});
    step();
  }

 private:
  // Only the scenes folder is real; the rest are links, and removing the temporary folder deletes
  // the links, not the shipped files.
  std::string lay_out_assets() const {
    std::filesystem::create_directory(folder_.path() + "/scenes");
    for (const std::string shared : {"/art", "/sound", "/prefab"}) {
      std::filesystem::create_directory_symlink(shipped_assets() + shared, folder_.path() + shared);
    }
    return folder_.path();
  }

  // Must stay declared before `assets`, whose initializer calls lay_out_assets() and needs this
  // folder to exist.
  temp_folder folder_;
  int scenes_written_ = 0;

 public:
  asset_store assets{lay_out_assets()};
  font_set fonts{load_settings(shipped_assets()).font_paths};
  stage world{assets, fonts};
};

}  // namespace orvanta
