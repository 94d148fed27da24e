/*
 * Reads the sprite sheet indexes once at construction and answers later lookups from memory.
 * Sheets and pictures are looked up when a load is asked for, and clips only on delivery, but all
 * three report through one queue that deliver_loads empties. Names that lead nowhere gather in a
 * set until take_missing. The sheets do not change after construction, so pointers to them and
 * their sprites hold as long as the store.
 */
#include "platform/scene/asset_store.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/base/fatal_error.h"
#include "platform/scene/object.h"
#include "platform/store/files.h"
#include "platform/store/json_reader.h"

namespace orvanta {
namespace {

constexpr std::string_view single_pictures = "pictures";

float number(json_value list, std::size_t index) {
  return list[index].as_float().value_or(0);
}

vec2 pair_at(json_value list, std::size_t first = 0) {
  return {number(list, first), number(list, first + 1)};
}

// The index measures from the top left, as the pictures' sources do; the game measures from the bottom left.
sprite read_sprite(json_value entry, const sheet_page& page) {
  // On a 1024 by 1024 page, the pixels 256, 128, 64, 32 give a corner of (0.25, 0.125) and an
  // extent of (0.0625, 0.03125). uv.low becomes (0.25, 0.15625) and uv.high (0.3125, 0.125), so
  // the low y is the larger one: the page runs down where the world runs up.
  const vec2 corner = pair_at(entry["pixels"]) / page.pixels;
  const vec2 extent = pair_at(entry["pixels"], 2) / page.pixels;
  const vec2 size = pair_at(entry["size"]);
  const vec2 pivot = pair_at(entry["pivot"]);
  const json_value slice = entry["slice"];
  return {.name = std::string(entry["name"].as_string().value_or("")),
          .page = &page,
          .uv = {{corner.x, corner.y + extent.y}, {corner.x + extent.x, corner.y}},
          .size = size,
          .pivot = {pivot.x, size.y - pivot.y},
          .slice = {number(slice, 0), number(slice, 1), number(slice, 2), number(slice, 3)}};
}

void read_sheet(const std::filesystem::path& index_file, sprite_sheet& sheet) {
  const json_document index(read_file(index_file).value_or(""));
  if (!index.ok()) throw fatal_error(index_file.string() + ": " + index.error());

  // All pages go in before the first sprite, because sprites point into this vector and a later
  // push_back could move its elements.
  for (const json_value page : index.root()["pages"].elements()) {
    sheet.pages.push_back({index_file.parent_path() / page["file"].as_string().value_or(""), pair_at(page["size"]),
                           index.root()["mipmaps"].as_bool().value_or(false)});
  }
  for (const json_value entry : index.root()["sprites"].elements()) {
    // A missing page becomes -1 and then the largest std::size_t, so the single comparison below
    // catches missing, negative and too large numbers.
    const auto page = static_cast<std::size_t>(entry["page"].as_int().value_or(-1));
    if (page >= sheet.pages.size()) throw fatal_error(index_file.string() + ": a sprite lies on no page");
    sheet.sprites.push_back(read_sprite(entry, sheet.pages[page]));
  }
  // sprite_sheet::find does a binary search and needs this order.
  std::ranges::sort(sheet.sprites, {}, &sprite::name);
}

}  // namespace

const sprite* sprite_sheet::find(std::string_view name) const {
  const auto match = std::ranges::lower_bound(sprites, name, std::less<>(), &sprite::name);
  return match != sprites.end() && match->name == name ? &*match : nullptr;
}

asset_store::asset_store(std::string asset_folder) : folder_(std::move(asset_folder)) {
  std::error_code failure;
  for (const auto& file : std::filesystem::directory_iterator(folder_ + "/art", failure)) {
    if (file.path().extension() == ".json") read_sheet(file.path(), sheets_[file.path().stem()]);
  }
  // A folder that cannot be opened gives the loop nothing to visit, so the failure is reported
  // here.
  if (failure) throw fatal_error("cannot read the pictures in " + folder_ + "/art: " + failure.message());
}

void asset_store::load_sheet(std::string key, object& owner, std::function<void(const sprite_sheet*)> done) {
  const sprite_sheet* found = sheet(key);
  if (!found) note_missing(key);
  pending_.push_back({owner, [found, done = std::move(done)] { done(found); }});
}

void asset_store::load_picture(std::string key, object& owner, std::function<void(const sprite*)> done) {
  const sprite_sheet* pictures = sheet(single_pictures);
  const sprite* found = pictures ? pictures->find(key) : nullptr;
  if (!found) note_missing(key);
  pending_.push_back({owner, [found, done = std::move(done)] { done(found); }});
}

void asset_store::load_clip(std::string key, object& owner, std::function<void(std::shared_ptr<audio_clip>)> done) {
  // The file is opened on delivery, so an owner that is gone by then costs no reading.
  pending_.push_back({owner, [this, key = std::move(key), done = std::move(done)] { done(clip(key)); }});
}

std::shared_ptr<audio_clip> asset_store::clip(const std::string& key) {
  // A failed open leaves a null entry behind, so the next request for the key tries again.
  std::shared_ptr<audio_clip>& held = clips_[key];
  if (!held) held = audio_clip::open(folder_ + "/sound/" + key + ".ogg", key);
  if (!held) note_missing(key);
  return held;
}

void asset_store::deliver_loads() {
  // Taking the queue first lets a callback ask for another load, which then waits for the next
  // call. The owner is checked just before its own callback, since an earlier one may have
  // destroyed it.
  for (const pending_load& load : std::exchange(pending_, {})) {
    if (load.owner) load.finish();
  }
}

void asset_store::release_unreferenced() {
  // A count of 1 is the store's own hold on the clip, and 0 an entry whose file did not open.
  std::erase_if(clips_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

const sprite_sheet* asset_store::sheet(std::string_view key) const {
  const auto match = sheets_.find(key);
  return match == sheets_.end() ? nullptr : &match->second;
}

// Sheets are searched in the order of their keys, so a name that two of them share comes from the
// first.
const sprite* asset_store::find_sprite(std::string_view name) {
  for (const auto& [key, each] : sheets_) {
    if (const sprite* found = each.find(name)) return found;
  }
  note_missing(name);
  return nullptr;
}

std::set<std::string> asset_store::take_missing() {
  return std::exchange(missing_, {});
}

}  // namespace orvanta
