// Turns the placeholders and colour words of table texts into what the player reads.
#include "platform/text/markup.h"
#include "state/data.h"
#include "state/text/substitution.h"

namespace orvanta {
namespace {

// These are codes, not colour words, so text coloured with them needs no later pass through
// replace_text_color.
constexpr std::string_view name_green = "#008044";
constexpr std::string_view name_blue = "#005C97";

// No word here is part of another, so the order of replacement does not matter. A new word has to
// keep it that way.
constexpr std::pair<std::string_view, std::string_view> colour_words[] = {
    {"item_name_color", "#006635"}, {"event_name_color", "#004E99"}, {"dark_green", "#008044"},
    {"dark_red", "#8C0000"},        {"dark_blue", "#005C97"},        {"dark_purple", "#661B63"},
    {"dark_brown", "#665647"},      {"light_brown", "#99876C"},      {"light_orange", "#FFBF00"},
    {"light_green", "#66CC66"},     {"light_br2", "#D9D2C4"},
};

void replace_number(std::string& text, std::string_view word, int number) {
  replace_word(text, word, std::to_string(number));
}

void colour_brackets(std::string& text, std::string_view open, std::string_view close, std::string_view tag) {
  // Without an opening bracket nothing changes, so a lone closing one does not become a stray end
  // tag. "{abc}" becomes the tag, abc and "</color>".
  if (!contains_word(text, open)) return;
  replace_word(text, open, tag);
  replace_word(text, close, "</color>");
}

// The longest, so that ROCK_VOLCANO is not taken for ROCK.
template <listed_enum E>
std::optional<E> member_at_start(std::string_view text) {
  std::optional<E> longest;
  for (E member : enum_values<E>) {
    if (!text.starts_with(enum_name(member))) continue;
    if (!longest || enum_name(member).size() > enum_name(*longest).size()) longest = member;
  }
  return longest;
}

// Replaces each `prefix` that a member's name follows, together with that name.
template <listed_enum E>
void replace_members(std::string& text, std::string_view prefix, const auto& text_of) {
  // The search resumes behind the inserted text, so a name that itself contains the prefix is not
  // expanded again and cannot loop. For ITEM_ANCIENT_CROWN, 5 + 13 characters are replaced. A
  // prefix with no known name after it stays as written.
  for (auto at = find_word(text, prefix); at != text.npos; at = find_word(text, prefix, at)) {
    if (const auto member = member_at_start<E>(std::string_view(text).substr(at + prefix.size()))) {
      const std::string replacement = text_of(*member);
      text.replace(at, prefix.size() + enum_name(*member).size(), replacement);
      at += replacement.size();
    } else {
      at += prefix.size();
    }
  }
}

std::string acquisition_text(const item_parameter& item) {
  return item.dispname_rich + "を手に入れた\n" + item.caption;
}

// Looking for the temple logs an error in a land without one, so only texts that mention it look.
void replace_temple(std::string& text, const data& data1) {
  if (!contains_word(text, "CURRENT_TEMPLE") && !contains_word(text, "TEMPLE_AREA")) return;
  const int group = data1.evgroup_number_at_temple();
  // With no temple, both placeholders stay in the text.
  if (group < 0) return;
  replace_word(text, "CURRENT_TEMPLE", data1.event_group[group].name);
  const int area = data1.evgroup2area(group);
  if (area >= 0) replace_word(text, "TEMPLE_AREA", area_label(area));
}

void replace_player_values(std::string& text, const player_status& player) {
  // The five words below share this beginning, so one search spares texts without them the
  // computing of the totals. A new word must begin the same way.
  if (!contains_word(text, "PLAYER_")) return;
  // Levels count from 0 inside and from 1 for the player: level 0 is shown as 1.
  replace_number(text, "PLAYER_LV", player.mainlevel() + 1);
  replace_number(text, "PLAYER_TREASURE", player.amount_treasure());
  replace_number(text, "PLAYER_ATK", player.attack_point());
  replace_number(text, "PLAYER_DEF", player.defense_point());
  replace_number(text, "PLAYER_HPMAX", player.health_max());
}

}  // namespace

std::string data::replace_text(std::string t) const {
  // Comes first, so it affects the spaces of the text itself and not those in the names and markup
  // inserted below.
  replace_word(t, " ", no_break_space);
  replace_number(t, "item_max", player1.item_max[current_item]);
  replace_number(t, "COINFROG_VAL", player1.coin_frog_value());
  replace_word(t, "ITEMCURRENT", item_p[current_item].dispname_rich);
  replace_word(t, "ITEMG1", item_p[get_item1].dispname_rich);
  replace_word(t, "ITEMNAME1", acquisition_text(item_p[get_item1]));
  replace_word(t, "ITEMNAME2", acquisition_text(item_p[get_item2]));
  replace_word(t, "evname", current_evname);
  replace_number(t, "MES_PARAM", current_mes_param);
  // An index outside the table gives an empty title instead of a read past the array.
  const bool hint_exists = current_hint_num >= 0 && current_hint_num < HINT_MAX;
  replace_word(t, "HINT_CURRENT", coloured(name_green, hint_exists ? hint_p[current_hint_num].title : "") + "の古文書");
  replace_temple(t, *this);
  replace_word(t, "PNAME", coloured(name_green, playername_markup()));
  replace_player_values(t, player1);
  replace_number(t, "ANIMAL_FIND", player1.total_animal_find());
  replace_word(t, "RAREEVENT", event_p[player1.rareevent].name);
  // Must be last: the names and captions inserted above bring colour words with them, which this
  // turns into codes.
  return replace_text_color(std::move(t));
}

std::string data::replace_text_color(std::string t) {
  colour_brackets(t, "{", "}", "<color=#007313>");
  colour_brackets(t, "「", "」", "<color=#D99941>");
  for (const auto& [word, code] : colour_words) replace_word(t, word, code);
  return t;
}

// Uses no game state, so placeholders such as PNAME are left as they are.
std::string data::replace_for_voice(std::string t) {
  replace_word(t, " ", no_break_space);
  return replace_text_color(std::move(t));
}

std::string data::replace_item(std::string t) const {
  replace_members<item_type>(t, "ITEM_", [this](item_type item) { return item_p[item].dispname_rich; });
  return t;
}

// Needs the item, event and human tables loaded, since it copies names out of them into the
// scripts. Only the scripts change, so the order of the events does not matter. Loading a table
// again brings its placeholders back, and this has to follow.
void data::replace_item_event_name() {
  const auto caption = [this](item_type item) { return item_p[item].caption; };
  const auto event_name = [this](event_type event) { return coloured(name_blue, event_p[event].name); };
  for (event_parameter& event : event_p) {
    event.text = replace_item(std::move(event.text));
    // Runs after replace_item, so an ITEM_ placeholder inside an inserted caption is not expanded.
    replace_members<item_type>(event.text, "CAPT_", caption);
    replace_members<event_type>(event.text, "EVENT_", event_name);
  }
  for (human_parameter& person : human_p) {
    person.text = replace_item(std::move(person.text));
    replace_members<event_type>(person.text, "EVENT_", event_name);
  }
}

std::string data::playername_markup() const {
  return player1.owns(item_type::ANCIENT_CROWN) ? as_literal(player1.playername()) : player1.playername();
}

colour data::color_shine_randon() {
  // Relies on the SHINE_ names standing side by side in color_name, from SHINE_PINK on: an offset
  // of 2 gives SHINE_GREEN.
  return color(enum_after(color_name::SHINE_PINK, random.range(0, 4)));
}

colour data::ToColor(std::string_view text) const {
  // The leading '#' is required even where the parser would accept the text without it. Anything
  // else is logged and becomes transparent.
  if (const auto parsed = colour::parse(text); parsed && text.starts_with('#')) return *parsed;
  log.warning("Unknown color code... {}", text);
  return colours::clear;
}

}  // namespace orvanta
