/*
 * Turns sample records into JSON and back and feeds the readers damaged text. A record lists its
 * members in a fields function, which serves both writing and reading. Reading has two forms:
 * from_json reports whether the whole text fitted, while read_json_by_field keeps what it can and
 * lists the paths that failed. The last tests parse garbage directly and check that odd values
 * still give readable output.
 */
#include <array>
#include <limits>

#include <gmock/gmock.h>

#include "platform/store/json_record.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Written as its number, so GOLD appears as 7 and NONE as -1.
enum class metal { NONE = -1, GOLD = 7 };

struct coin {
  metal kind = metal::NONE;
  float weight = 0;

  // self binds to a const record for writing and to a mutable one for reading. The names are the
  // keys, and the order of the calls is their order in the text.
  static void fields(auto& self, auto&& visit) {
    visit("kind", self.kind);
    visit("weight", self.weight);
  }
  bool operator==(const coin&) const = default;
};

struct purse {
  // The defaults are not empty or zero, so a member that kept its value can be told from one that
  // was cleared.
  std::string owner = "nobody";
  bool open = false;
  std::array<int, 3> counts{1, 2, 3};
  std::vector<coin> coins;
  date_time found;

  static void fields(auto& self, auto&& visit) {
    visit("owner", self.owner);
    visit("open", self.open);
    visit("counts", self.counts);
    visit("coins", self.coins);
    visit("found", self.found);
  }
  bool operator==(const purse&) const = default;
};

TEST(json, a_record_is_written_compactly_in_order_and_reads_back_equal) {
  const purse full{
      "王\"\n", true, {-1, 0, 2147483647}, {{metal::GOLD, 0.1f}, {}}, *to_date_time({2026, 1, 2, 3, 4, 5})};
  const std::string text = to_json(full);
  // The float is written with the digits that are enough to read it back, 0.1, and not with its
  // longer exact value.
  EXPECT_EQ(text, R"({"owner":"王\"\n","open":true,"counts":[-1,0,2147483647],)"
                  R"("coins":[{"kind":7,"weight":0.1},{"kind":-1,"weight":0}],"found":"2026-01-02T03:04:05Z"})");
  purse loaded;
  EXPECT_TRUE(from_json(text, loaded));
  EXPECT_EQ(loaded, full);
}

TEST(json, what_a_record_lacks_keeps_its_value_and_what_is_surplus_is_ignored) {
  purse loaded;
  // A short array replaces only the elements it has, and null counts as lacking.
  EXPECT_TRUE(from_json(R"({"counts":[9],"owner":null,"later":{}})", loaded));
  EXPECT_EQ(loaded, (purse{.counts = {9, 2, 3}}));
  EXPECT_TRUE(from_json(R"({"counts":[4,5,6,7]})", loaded));
  EXPECT_THAT(loaded.counts, ElementsAre(4, 5, 6));
}

TEST(json, a_value_of_the_wrong_type_is_reported) {
  // 2147483648 is one more than an int can hold, and 1e39 fits a double but not a float. Both are
  // refused and not wrapped or turned into infinity.
  for (const char* text : {"[]", "null", R"({"owner":1})", R"({"open":1})", R"({"counts":5})", R"({"counts":[1.5]})",
                           R"({"counts":[2147483648]})", R"({"coins":[3]})", R"({"coins":[{"weight":1e39}]})",
                           R"({"coins":[{"weight":-1e300}]})", R"({"found":"2026-02-30T00:00:00Z"})"}) {
    purse loaded;
    EXPECT_FALSE(from_json(text, loaded)) << text;
  }
}

TEST(json, read_field_by_field_a_value_of_the_wrong_type_loses_only_itself) {
  const purse before{.coins = {{}, {}}};
  // faults holds paths into the text. In the second case "x" leaves the old 2 in place, and the
  // two elements beyond the array's three are reported together as counts[3-4], though from_json
  // would ignore them.
  const struct {
    std::string text;
    std::vector<std::string> faults;
    purse read;
  } cases[] = {
      {R"({"owner":1,"open":true})", {"owner"}, {.open = true, .coins = {{}, {}}}},
      {R"({"counts":[7,"x",9,10,11]})", {"counts[1]", "counts[3-4]"}, {.counts = {7, 2, 9}, .coins = {{}, {}}}},
      {R"({"counts":5,"owner":"me"})", {"counts"}, {.owner = "me", .coins = {{}, {}}}},
      {R"({"coins":[{"kind":7},{"kind":7,"weight":"x"},{}]})",
       {"coins[1]", "coins[2]"},
       {.coins = {{metal::GOLD}, {}}}},
      {R"({"found":"2026-02-30T00:00:00Z","counts":[8]})", {"found"}, {.counts = {8, 2, 3}, .coins = {{}, {}}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    const json_document document(each.text);
    purse loaded = before;
    std::vector<std::string> faults;
    // Faults in single members do not make the result false; that is kept for a root that is no
    // object, which leaves the record untouched.
    EXPECT_TRUE(read_json_by_field(document.root(), loaded, faults));
    EXPECT_EQ(faults, each.faults);
    EXPECT_EQ(loaded, each.read);
  }
  for (const char* text : {"[]", "7", "{"}) {
    const json_document document(text);
    purse loaded = before;
    std::vector<std::string> faults;
    EXPECT_FALSE(read_json_by_field(document.root(), loaded, faults)) << text;
    EXPECT_EQ(loaded, before);
  }
}

TEST(json, garbage_is_refused_and_reads_as_absent) {
  // The length of 4 keeps the zero byte and the x behind it in the string. The nested brackets at
  // the end are deep enough to exhaust the stack of a parser that recurses without a limit.
  const std::string cases[] = {"",
                               "{\"a\":",
                               "{} x",
                               std::string("{}\0x", 4),
                               "\"\xFF\"",
                               "\"\xF0",
                               "1e999",
                               "0.00000000000000000001e-2147483639",
                               std::string(500'000, '[') + std::string(500'000, ']')};
  for (const std::string& text : cases) {
    const json_document document(text);
    EXPECT_FALSE(document.ok()) << text.substr(0, 40);
    // Looking further into something absent gives absent again, so a chain of lookups needs no
    // check at each step.
    EXPECT_FALSE(document.root()["a"][3]["b"].as_int());
  }
  EXPECT_THAT(json_document("{\n\n  oops}").error(), HasSubstr("line 3"));
}

TEST(json, whatever_is_written_can_be_read_back) {
  purse loaded;
  // FF can never occur in UTF-8, and E3 81 is a character cut short. Each is written as one
  // replacement character. NaN has no form in JSON and comes back as 0.
  const purse odd{.owner = "a\xFF\xE3\x81", .coins = {{.weight = std::numeric_limits<float>::quiet_NaN()}}};
  ASSERT_TRUE(from_json(to_json(odd), loaded));
  EXPECT_EQ(loaded.owner, "a\uFFFD\uFFFD");
  EXPECT_EQ(loaded.coins.at(0).weight, 0);
}

}  // namespace
}  // namespace orvanta
