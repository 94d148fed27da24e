/*
 * Sets up a fresh player record, keeps level and health within bounds, and works out the figures
 * that follow from the holdings. Those figures are not stored: each call derives them again from
 * treasure ranks and item counts, so a change in either shows at once. The number of treasures
 * owned sets mainlevel(), which in turn sets health_max() and attack_point(). Other bonuses come
 * from a treasure's rank through by_rank(), or from owns(), whose true counts as 1 in the sums.
 */
#include "state/player/player_status.h"

#include <algorithm>
#include <cstdint>

namespace orvanta {
namespace {

using enum item_type;

constexpr int hints_known_at_start = 28;

// Ten entries, so the count runs from 0 to 10 and `titles` needs eleven. A change to one list must
// be matched in the other.
constexpr item_type ancient_treasures[] = {SWORD_ANCIENT, SHIELD_ANCIENT, ANCIENT_BOOTS, ANCIENT_RING, ANCIENT_BOOK,
                                           ANCIENT_KAME,  ANCIENT_MEDAL,  ANCIENT_STICK, ANCIENT_NECK, ANCIENT_MASK};

// By the number of ancient treasures owned.
constexpr const char* titles[] = {"かけだし冒険者", "まあまあ冒険者", "よくいる冒険者", "ナイスな冒険者",
                                  "うれっこ冒険者", "できる冒険者",   "すごうで冒険者", "カリスマ冒険者",
                                  "スーパー冒険者", "てんさい冒険者", "世界的な冒険者"};

// The value for a treasure's rank 1..4; the first for one that is not owned.
template <class T>
T by_rank(int rank, const T (&values)[5]) {
  return values[rank >= 1 && rank <= 4 ? rank : 0];
}

}  // namespace

player_status::player_status() {
  voice_filter.fill(true);
  voice_filter_time.fill(true);
  std::fill_n(hint_have.begin(), hints_known_at_start, 1);
  marking[king_group] = true;
  // Area 0 is a real area, so an empty place is marked with -1.
  farsight_area.fill(-1);
}

// The reset wipes the time stamp and the identifier too, so both are set after it. `device_id` is
// a copy, which the reset cannot touch.
void player_status::init(date_time now, std::string device_id) {
  *this = {};
  time_stamp = now;
  custom_id = std::move(device_id);
}

// Adds in 64 bits so that an extreme `val` cannot overflow, then limitter() lowers the result to
// the player's own ceiling.
void player_status::health_add(int val) {
  health = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{health} + val, 0, highest_health));
  limitter();
}

void player_status::limitter() {
  level = std::min(level, highest_level);
  health = std::clamp(health, 0, std::min(highest_health, health_max()));
}

// Each kind of treasure counts once, whatever its rank.
int player_status::mainlevel() const {
  return std::min(amount_treasure(), highest_level);
}

int player_status::amount_treasure() const {
  return std::ranges::count_if(treasure, [](int rank) { return rank != 0; });
}

int player_status::ancient_treasure_have() const {
  return std::ranges::count_if(ancient_treasures, [this](item_type item) { return owns(item); });
}

std::string player_status::playername() const {
  return owns(ANCIENT_CROWN) ? kingname : titles[ancient_treasure_have()];
}

int player_status::health_max() const {
  return 5 * mainlevel() + 100;
}

// The fraction is dropped: five treasures and one FLOWERB give 15 * 1.3 = 19.5, so 19.
int player_status::attack_point() const {
  return static_cast<int>((mainlevel() + 10) * battle_powup());
}

float player_status::battle_powup() const {
  return 1 + 0.3f * item_have[FLOWERB];
}

// One flower gives 3 and two give 6; none must give 1, as a factor of 0 would wipe out the gold.
int player_status::multi_gold() const {
  return item_have[FLOWERG] > 0 ? 3 * item_have[FLOWERG] : 1;
}

// The clamp guards the table: five flowers or more give 3 seconds, none gives 20.
int player_status::heal_interval() const {
  constexpr int by_flowers[] = {20, 12, 9, 6, 4, 3};
  return by_flowers[std::clamp(item_have[FLOWERH], 0, 5)];
}

float player_status::walk_dec_health() const {
  return (owns(ANCIENT_STICK) ? 30 : 35) - (owns(WHISTLE_GOLD) ? 5 : 0);
}

// Ranges from 60 with neither treasure to 210 with rank 4 and the candle.
int player_status::recover_of_mist() const {
  return by_rank(treasure[ANCIENT_KAME], {60, 100, 120, 140, 160}) + (owns(LIFE_CANDLE) ? 50 : 0);
}

int player_status::magic_level() const {
  return by_rank(treasure[ANCIENT_BOOK], {0, 0, 1, 2, 3}) + (owns(MAJO_BOOK) ? 2 : 0);
}

float player_status::empty_open_power() const {
  return by_rank(treasure[FROG_GLOVES], {2, 3, 4, 5, 6}) + (owns(GOLEM_HEART) ? 3 : 0);
}

float player_status::weapon_hard_break() const {
  return by_rank(treasure[ANCIENT_RING], {1.0f, 0.95f, 0.9f, 0.85f, 0.8f}) - (owns(ZENCLOUD) ? 0.1f : 0);
}

int player_status::food_recover_plus() const {
  return 5 * (owns(GLASS_GOURMET) + owns(DISH_GOURMET));
}

float player_status::run_trap_damage_percent() const {
  return (owns(UROKO_HANGYO) ? 0.7f : 1) - (owns(SHURIKEN) ? 0.3f : 0);
}

// The range test relies on the order of the item_type enumerators. Radars inside it take 6 seconds
// whatever else is owned; for others rank 4 of both treasures gives 25 - 15 = 10.
int player_status::radar_speed() const {
  if (is_between(radar_running, SRADAR_HUMAN, SRADAR_ANCIENT)) return 6;
  return by_rank(treasure[ANCIENT_MASK], {40, 34, 31, 28, 25}) - by_rank(treasure[FROG_HAT], {0, 6, 9, 12, 15});
}

int player_status::farsight_level() const {
  return owns(DEVILEYE) + owns(ANCIENT_MEDAL);
}

int player_status::total_animal_find() const {
  return std::ranges::count_if(animal, [](int surveys) { return surveys > 0; });
}

// Doubles with each gift: 1, 2, 4, up to 64 from the seventh on.
int player_status::coin_frog_value() const {
  return times_frog > 0 ? 1 << (std::min(times_frog, 7) - 1) : 0;
}

// Callers must widen to 64 bits before they add, or the overflow happens before this can bound it.
int saturated(std::int64_t sum) {
  constexpr std::int64_t limit = player_status::most_held;
  return static_cast<int>(std::clamp(sum, -limit, limit));
}

}  // namespace orvanta
