/*
 * Writes small SVG pictures into a temporary folder, runs build_sheet on it and checks the index
 * and the page images that come out. The fixture owns the folder tree, and its build() call
 * refills the parsed index that sprite() and is_filled_with() read, so a test writes its files
 * first, then builds, then looks. Sprites are addressed by their place in the index, which the
 * tests expect to follow name order. Expected numbers follow from the scale in sheet.json, which
 * is 2 unless a test overwrites that file.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "assets/bitmap.h"
#include "assets/sheet_builder.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The viewBox repeats the width and height, so one unit of the picture is one pixel at scale 1.
// The attributes land on the svg element itself, which is where the tests put data-pivot and
// data-slice.
std::string filled(int width, int height, std::string_view colour, std::string_view attributes = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" {3}>)"
                     R"(<rect width="{0}" height="{1}" fill="{2}"/></svg>)",
                     width, height, colour, attributes);
}

std::vector<double> numbers(const rapidjson::Value& array) {
  std::vector<double> result;
  for (const auto& number : array.GetArray()) result.push_back(number.GetDouble());
  return result;
}

class sheet_packer : public testing::Test {
 protected:
  // The path members are declared further down but are initialised before this body runs, so
  // source is ready to use here.
  sheet_packer() {
    fs::create_directories(source);
    write("sheet.json", R"({"scale": 2, "mipmaps": true, "packed": true})");
  }
  ~sheet_packer() override { fs::remove_all(root); }

  void write(const std::string& name, const std::string& text) { std::ofstream(source / name) << text; }

  // Returns how many pictures were drawn rather than taken over from an earlier build. The cache
  // folder stays the same within a test, so a second call can find the work of the first. If
  // build_sheet throws, the index keeps its former content.
  int build() {
    const int drawn = build_sheet(source, output, root / "cache");
    std::ostringstream text;
    text << std::ifstream(output / "toys.json").rdbuf();
    EXPECT_FALSE(index.Parse(text.str().c_str()).HasParseError());
    return drawn;
  }

  const rapidjson::Value& sprite(int number) const { return index["sprites"][number]; }

  // Whether the sprite, and `margin` pixels around it, are all of one colour.
  bool is_filled_with(int number, bitmap::pixel colour, int margin) const {
    const bitmap page =
        read_bitmap(output / index["pages"][sprite(number)["page"].GetInt()]["file"].GetString()).value();
    // The box holds x, y, width and height in page pixels. With a margin of 2, a 60 by 40 sprite
    // is checked over 64 by 44 pixels.
    const auto& box = sprite(number)["pixels"];
    for (int y = -margin; y < box[3].GetInt() + margin; ++y) {
      for (int x = -margin; x < box[2].GetInt() + margin; ++x) {
        if (page.at(box[0].GetInt() + x, box[1].GetInt() + y) != colour) return false;
      }
    }
    return true;
  }

  // The process id keeps test processes that run at once out of each other's folders; within one
  // process the destructor clears the tree between tests.
  const fs::path root = fs::temp_directory_path() / fmt::format("orvanta_sheet_test_{}", getpid());
  const fs::path source = root / "toys";
  const fs::path output = root / "out";
  rapidjson::Document index;
};

TEST_F(sheet_packer, states_measures_in_units_and_paints_premultiplied_pixels_with_a_margin) {
  write("b.svg", filled(30, 20, "rgba(0,0,255,0.2)", R"(data-pivot="4 19.5" data-slice="1 2 3 4")"));
  // Written after b.svg yet expected as sprite 0, so the order must come from the names.
  write("a.svg", filled(10, 16, "#ff8000"));
  build();

  EXPECT_TRUE(index["mipmaps"].GetBool());
  EXPECT_STREQ(sprite(0)["name"].GetString(), "a");
  // Without data-pivot the pivot is the centre: half of 10 by 16 units is 5, 8.
  EXPECT_THAT(numbers(sprite(0)["pivot"]), ElementsAre(5, 8));
  EXPECT_THAT(numbers(sprite(0)["slice"]), ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(numbers(sprite(1)["size"]), ElementsAre(30, 20));
  // Pixels count the scale, so 30 by 20 units become 60 by 40. The position is left open because
  // it is the packer's choice.
  EXPECT_THAT(numbers(sprite(1)["pixels"]), ElementsAre(testing::_, testing::_, 60, 40));
  EXPECT_THAT(numbers(sprite(1)["pivot"]), ElementsAre(4, 19.5));
  EXPECT_THAT(numbers(sprite(1)["slice"]), ElementsAre(1, 2, 3, 4));
  EXPECT_TRUE(is_filled_with(0, {255, 128, 0, 255}, 2));
  // Premultiplied: an alpha of 0.2 is 51 of 255, and full blue times 0.2 is 51 as well.
  EXPECT_TRUE(is_filled_with(1, {0, 0, 51, 51}, 2));
}

TEST_F(sheet_packer, fills_pages_in_name_order_and_gives_a_giant_its_own) {
  // At scale 2 each picture is 1000 by 500 pixels. With two pixels of margin on each side two of
  // them stack to 1008, which fits a page of 1024, and a third does not.
  for (const char* name : {"a.svg", "b.svg", "c.svg"}) write(name, filled(500, 250, "red"));
  // This one is 1022 by 8 pixels. A margin of two on both sides would make it 1026 wide, more than
  // 1024, so it gets a page of exactly its own size.
  write("d.svg", filled(511, 4, "blue"));
  build();

  ASSERT_EQ(index["pages"].Size(), 3u);
  EXPECT_EQ(sprite(0)["page"], sprite(1)["page"]);
  EXPECT_NE(sprite(1)["page"], sprite(2)["page"]);
  EXPECT_THAT(numbers(index["pages"][sprite(2)["page"].GetInt()]["size"]), ElementsAre(1024, 1024));
  EXPECT_THAT(numbers(index["pages"][sprite(3)["page"].GetInt()]["size"]), ElementsAre(1022, 8));
}

TEST_F(sheet_packer, a_picture_fills_its_page_when_the_scale_gives_no_whole_pixels) {
  write("sheet.json", R"({"scale": 1.3, "mipmaps": false, "packed": false})");
  write("a.svg", filled(35, 11, "red"));
  build();

  // 35 times 1.3 is 45.5 and becomes 46, while 11 times 1.3 is 14.3 and becomes 14: sizes go to
  // the nearest whole pixel. The fill check then catches an edge row or column left partly
  // transparent.
  EXPECT_THAT(numbers(index["pages"][0]["size"]), ElementsAre(46, 14));
  EXPECT_TRUE(is_filled_with(0, {255, 0, 0, 255}, 0));
}

TEST_F(sheet_packer, draws_only_what_changed_and_forgets_what_was_removed) {
  write("a.svg", filled(8, 8, "red"));
  write("b.svg", filled(8, 8, "red"));
  EXPECT_EQ(build(), 2);
  EXPECT_EQ(build(), 0);

  write("b.svg", filled(8, 8, "blue"));
  EXPECT_EQ(build(), 1);
  EXPECT_TRUE(is_filled_with(1, {0, 0, 255, 255}, 2));

  // Only the scale differs, yet both pictures must be drawn again although their files are
  // untouched.
  write("sheet.json", R"({"scale": 1, "mipmaps": true, "packed": true})");
  EXPECT_EQ(build(), 2);

  fs::remove(source / "a.svg");
  fs::remove(source / "b.svg");
  build();
  EXPECT_TRUE(index["sprites"].Empty());
  // A page left over from the earlier builds has to be deleted too, not just dropped from the
  // index.
  EXPECT_FALSE(fs::exists(output / "toys.0.qoi"));
}

TEST_F(sheet_packer, names_every_bad_file_and_writes_no_index) {
  write("torn.svg", "<svg width='8' height='8'><g></svg>");
  write("sizeless.svg", "<svg/>");
  write("half_pivot.svg", filled(8, 8, "red", R"(data-pivot="4")"));
  // The first and third insets add up to 10 units, more than the 8 that the picture measures.
  write("wide_slice.svg", filled(8, 8, "red", R"(data-slice="5 0 5 0")"));
  write("vast.svg", filled(9000, 8, "red"));

  // AllOf looks at a single message, so the build must go through all the files and gather their
  // faults before it throws, instead of stopping at the first.
  EXPECT_THAT([&] { build(); }, ThrowsMessage<std::runtime_error>(
                                    AllOf(HasSubstr("torn.svg"), HasSubstr("sizeless.svg"), HasSubstr("half_pivot.svg"),
                                          HasSubstr("wide_slice.svg"), HasSubstr("vast.svg"))));
  EXPECT_FALSE(fs::exists(output / "toys.json"));
}

}  // namespace
}  // namespace orvanta
