/*
 * Builds one sprite sheet: SVGs are read and rasterised, laid out on pages, painted and written,
 * and the index follows. One sheet value is filled in stage by stage, and the stages find a
 * sprite's drawing, bitmap and index entry by the same number, its place in the sorted file list.
 * Drawing and page painting run on several threads, but each stage ends before the next begins. A
 * failure in either therefore stops the build before old files are removed or the index is
 * written.
 */
#include "assets/sheet_builder.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "assets/drawing.h"
#include "assets/page_layout.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// Sheets are built side by side as well, so a few threads each fill the machine.
constexpr std::size_t thread_count = 4;

struct sheet_settings {
  double scale = 1;
  bool mipmaps = false;
  bool packed = true;
};

struct sheet {
  std::string key;
  sheet_settings settings;
  std::vector<drawing> drawings;
  std::vector<bitmap> pictures;  // One for each drawing.
  std::vector<page_layout> pages;
};

std::string read_text(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// Runs every job, even after a failure, so that one build reports all the broken files.
void run_in_parallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  std::mutex guard;
  std::set<std::string> failures;
  const auto work = [&] {
    // Taking the index and raising the counter is one atomic step, so no two threads get the same
    // job. Each thread stops at its first index past the end.
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (const std::exception& failure) {
        const std::lock_guard lock(guard);
        failures.insert(failure.what());
      }
    }
  };
  std::vector<std::jthread> threads;
  while (threads.size() < std::min(thread_count, count)) threads.emplace_back(work);
  // Destroying a jthread joins it, so from here on no job is running and the failures can be read
  // without the lock.
  threads.clear();
  if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
}

sheet_settings read_settings(const fs::path& file) {
  rapidjson::Document json;
  json.Parse(read_text(file).c_str());
  const auto has_flag = [&](const char* name) { return json.HasMember(name) && json[name].IsBool(); };
  // The order of the tests matters: members may be looked up only once the document is known to be
  // an object, and a value read only once its type is known.
  if (json.HasParseError() || !json.IsObject() || !has_flag("mipmaps") || !has_flag("packed") ||
      !json.HasMember("scale") || !json["scale"].IsNumber() || json["scale"].GetDouble() <= 0) {
    throw std::runtime_error(file.string() + R"(: expected {"scale": above 0, "mipmaps": bool, "packed": bool})");
  }
  return {json["scale"].GetDouble(), json["mipmaps"].GetBool(), json["packed"].GetBool()};
}

std::vector<fs::path> svg_files_in(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() == ".svg") files.push_back(file);
  }
  // Directory order is unspecified; sorting keeps sprite numbers and page layout the same from one
  // build to the next.
  std::ranges::sort(files);
  return files;
}

drawing read_drawing(const fs::path& file) {
  const std::string name = file.stem().string();
  // sprite_entry puts the name into JSON unescaped, where either character would break the string.
  if (name.find_first_of("\"\\") != std::string::npos) throw std::runtime_error("a name holds no quote or backslash");
  return parse_drawing(name, read_text(file));
}

// Named for the content and not dated, so that a change of branch draws only what really differs.
std::string cache_name(const drawing& source, double scale) {
  return fmt::format("{}.{:x}.{}.qoi", source.name, std::hash<std::string>{}(source.svg), scale);
}

int draw_sprites(sheet& result, const std::vector<fs::path>& files, const fs::path& cache) {
  // Sized before the threads start, so each job writes only to its own slots and no vector is
  // reallocated under another job. That is why the slots need no lock.
  result.drawings.resize(files.size());
  result.pictures.resize(files.size());
  std::atomic<int> drawn = 0;
  run_in_parallel(files.size(), [&](std::size_t index) {
    try {
      const drawing& source = result.drawings[index] = read_drawing(files[index]);
      const fs::path kept = cache / cache_name(source, result.settings.scale);
      std::optional<bitmap> picture = read_bitmap(kept);
      if (!picture) {
        picture = rasterise(source, result.settings.scale);
        write_bitmap(*picture, kept);
        ++drawn;
      }
      result.pictures[index] = std::move(*picture);
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("{}: {}", files[index].string(), failure.what()));
    }
  });
  return drawn;
}

std::string page_name(const sheet& built, std::size_t page) {
  return fmt::format("{}.{}.qoi", built.key, page);
}

void remove_leftovers(const sheet& built, const fs::path& output, const fs::path& cache) {
  std::set<fs::path> wanted;
  for (const drawing& source : built.drawings) wanted.insert(cache_name(source, built.settings.scale));
  for (const fs::path& file : fs::directory_iterator(cache)) {
    if (!wanted.contains(file.filename())) fs::remove(file);
  }
  // Pages are numbered without gaps, so it is enough to delete upward until a file is missing: if
  // five pages shrink to three, 3 and 4 go and the missing 5 ends the loop.
  for (std::size_t page = built.pages.size(); fs::remove(output / page_name(built, page));) ++page;
}

std::string sprite_entry(const sheet& built, std::size_t page, const placement& place) {
  const drawing& source = built.drawings[place.picture];
  const bitmap& picture = built.pictures[place.picture];
  return fmt::format(R"({{"name":"{}","page":{},"pixels":[{},{},{},{}],"size":[{}],"pivot":[{}],"slice":[{}]}})",
                     source.name, page, place.x, place.y, picture.width, picture.height, fmt::join(source.size, ","),
                     fmt::join(source.pivot, ","), fmt::join(source.slice, ","));
}

void write_index(const sheet& built, const fs::path& file) {
  std::vector<std::string> pages;
  // Pages list sprites as they were packed, but each entry goes to its drawing's number, so the
  // index keeps the order of the sorted files.
  std::vector<std::string> sprites(built.drawings.size());
  for (const page_layout& page : built.pages) {
    const std::size_t number = pages.size();
    pages.push_back(
        fmt::format(R"({{"file":"{}","size":[{},{}]}})", page_name(built, number), page.width, page.height));
    for (const placement& place : page.placements) sprites[place.picture] = sprite_entry(built, number, place);
  }
  std::ofstream index(file);
  index << fmt::format("{{\"mipmaps\":{},\n\"pages\":[\n{}],\n\"sprites\":[\n{}]}}\n", built.settings.mipmaps,
                       fmt::join(pages, ",\n"), fmt::join(sprites, ",\n"));
  // A file that could not be opened is caught here too, since the stream stays failed.
  if (!index.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace

int build_sheet(const fs::path& source, const fs::path& output, const fs::path& cache) {
  // Settings are read before any folder is made, so a bad sheet.json changes nothing on disk.
  sheet built{source.filename().string(), read_settings(source / "sheet.json")};
  fs::create_directories(output);
  fs::create_directories(cache);

  const int drawn = draw_sprites(built, svg_files_in(source), cache);
  built.pages = lay_out_pages(built.pictures, built.settings.packed);
  run_in_parallel(built.pages.size(), [&](std::size_t page) {
    write_bitmap(paint_page(built.pages[page], built.pictures), output / page_name(built, page));
  });
  remove_leftovers(built, output, cache);
  // Last, because the build takes a fresh index to mean a finished sheet.
  write_index(built, output / (built.key + ".json"));
  return drawn;
}

}  // namespace orvanta
