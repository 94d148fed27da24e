// Loads the design tables and the news. A fault in a table is logged, and start-up goes on.
#include "platform/store/files.h"
#include "platform/store/json_reader.h"
#include "state/data.h"
#include "state/text/substitution.h"

namespace orvanta {
namespace {

// The tables write a line break as two slashes: "a//b" becomes two lines. A value that may hold
// slashes of its own, such as a web address, must be read with word() instead.
std::string with_line_breaks(std::string text) {
  replace_word(text, "//", "\n");
  return text;
}

// One row of a table. A value that is absent reads as zero or empty.
class table_row {
 public:
  // Holds only a view into the parsed document, so the row is usable as long as that document
  // lives.
  table_row(json_value row, int index) : index(index), row_(row) {}

  // The position in the list, counted from 0. Tables whose rows have no key of their own use it as
  // the slot to fill, and log messages use it to point at the row.
  const int index;

  json_value operator[](std::string_view key) const { return row_[key]; }
  // An explicit null counts as absent, just like a missing key. An empty text counts as present.
  bool has(std::string_view key) const { return row_[key].exists() && !row_[key].is_null(); }
  int number(std::string_view key) const { return row_[key].as_int().value_or(0); }
  bool flag(std::string_view key) const { return row_[key].as_bool().value_or(false); }
  std::string word(std::string_view key) const { return std::string(row_[key].as_string().value_or("")); }
  std::string text(std::string_view key) const { return with_line_breaks(word(key)); }

  // A script is written as a list of lines, which mean nothing to the player.
  std::string script(std::string_view key) const {
    // Lines are joined with nothing between them, so a break appears only where the table writes
    // one: "a//" and "b" give two lines, "a" and "b" give "ab". Each line is converted before
    // joining, so a pair of slashes split over two lines is not a break.
    std::string joined;
    for (json_value line : row_[key].elements()) joined += with_line_breaks(std::string(line.as_string().value_or("")));
    return joined;
  }

  // A text that names no member leaves the value 0 and answers false.
  template <listed_enum E>
  bool parse(std::string_view key, E& member) const {
    // The fallback is the member numbered 0, which need not be NONE: land_type and special_area
    // start at -1, so there it is MOON and KING. The member is assigned on failure too, so a
    // default set in the struct does not survive.
    const auto parsed = parse_enum<E>(word(key));
    member = parsed.value_or(E{});
    return parsed.has_value();
  }
  // Accepts a missing key or null but still answers false for an empty text that names no member.
  // The parse comes first so that the member is assigned in either case.
  bool parse_if_present(std::string_view key, auto& member) const { return parse(key, member) || !has(key); }
  // The more lenient form: a missing key, null and an empty text all read as an empty word and are
  // accepted, with the member at value 0. Only a text that is there and names nothing answers
  // false.
  bool parse_unless_empty(std::string_view key, auto& member) const { return parse(key, member) || word(key).empty(); }

 private:
  json_value row_;
};

// The callers fill arrays of fixed size by row index, so the limit keeps those indexes in range.
// With a limit of 3, a list of 5 is logged and gives rows 0 to 2; the rest are dropped.
std::vector<table_row> rows_of(json_value list, std::size_t most, std::string_view table, logger& log) {
  if (list.size() > most) log.error("{}: 行が多すぎる ({} > {})", table, list.size(), most);
  std::vector<table_row> rows;
  for (std::size_t i = 0; i < std::min(list.size(), most); ++i) rows.emplace_back(list[i], static_cast<int>(i));
  return rows;
}

// The rows of a shipped table, valid while it lasts.
class table_file {
 public:
  // Converted to the unsigned type, -1 is the largest possible size, so no list exceeds it. It
  // suits tables whose rows are placed by name rather than by position.
  static constexpr std::size_t any_count = -1;

  // The rows are the whole text, or its member `list_key`.
  table_file(const table_reader& tables, std::string_view path, logger& log, std::size_t most = any_count,
             std::string_view list_key = {})
      : document_(tables(path)) {
    // The event group table keeps its list under a member; the other tables are the list itself,
    // and leave the key empty.
    const json_value list = list_key.empty() ? document_.root() : document_.root()[list_key];
    // A file that could not be read arrives as empty text, which is no JSON array, so it is
    // reported here as well. The error does not stop construction.
    if (!list.is_array()) log.error("{}: 表が読めない {}", path, document_.error());
    rows = rows_of(list, most, path, log);
  }

  std::vector<table_row> rows;

 private:
  // Kept as a member because the rows read from it long after the constructor has returned.
  json_document document_;
};

// Each row must name a usetype and a disptype, while the other three may be left empty. A bad name
// is logged and the item is kept with value 0 in that field.
void parse_item_classes(const table_row& row, item_parameter& item, logger& log) {
  const auto report = [&](const char* key) { log.error("item: {} {}: {}", row.word("item_name"), key, row.word(key)); };
  if (!row.parse("usetype", item.usetype)) report("usetype");
  if (!row.parse("disptype", item.disptype)) report("disptype");
  if (!row.parse_unless_empty("attcktype", item.attcktype)) report("attcktype");
  if (!row.parse_unless_empty("limit_type", item.limit)) {
    log.error("num: {} name: {}", row.index, row.word("limit_type"));
  }
  if (!row.parse_unless_empty("treasure_type", item.treasure_type)) report("treasure_type");
}

item_parameter item_of(const table_row& row, logger& log) {
  // Read ahead because it is used twice: an empty caption has to stay empty instead of being
  // wrapped in colour markup.
  const std::string caption = row.text("caption");
  // The rich name and the caption carry colour words such as item_name_color, not codes. They
  // become codes when replace_text_color runs over the text that contains them.
  item_parameter item{
      .img = row.word("img"),
      .price = row.number("price"),
      .attack_p = row.number("attack_p"),
      .atkrock_p = row.number("atkrock_p"),
      .atkghost_p = row.number("atkghost_p"),
      .defence_p = row.number("defence_p"),
      .recover_p = row.number("recover_p"),
      .durable_p = row.number("durable_p"),
      .times_p = row.number("times_p"),
      .box = row.flag("box"),
      .dispname = row.word("dispname"),
      .dispname_rich = coloured("item_name_color", row.word("dispname")),
      .treasure_lv = row.number("treasure_lv"),
      .script_item = row.text("script_item"),
      .script_panel = row.text("script_panel"),
      .caption = caption.empty() ? caption : coloured("dark_brown", caption),
      .rare_level = row.number("rare_level"),
  };
  parse_item_classes(row, item, log);
  return item;
}

// All of these may be missing from a row. A name that is present but unknown goes to the trace log
// only, and the event keeps value 0 there.
void parse_event_classes(const table_row& row, event_parameter& event, logger& log) {
  const auto by_row = [&](std::string_view key, auto& member, std::string_view report) {
    if (!row.parse_if_present(key, member)) log.trace("{}{}", report, row.index);
  };
  // Reports the offending word and the event's name, where by_row gives just the row number.
  const auto by_name = [&](std::string_view key, auto& member, std::string_view report) {
    if (row.parse_if_present(key, member)) return;
    log.trace("error -{}: {} name:{}", report, row.word(key), row.word("event_name"));
  };
  by_row("attribute", event.attribute, "error - attribute");
  by_row("key_item", event.key, "error - key ");
  by_row("get_item", event.get_item, "error - item");
  by_row("start_block_status", event.start_block_status, "error - start_block_status");
  if (!row.parse_if_present("back_color", event.colorback)) log.trace("error -back_color{}", row.word("back_color"));
  by_name("enemytype", event.enemytype, "enemy_type");
  by_name("displevel", event.displevel, "displevel");
  by_name("se", event.se, "sound");
  by_name("bgm", event.bgm, "sound_ambient");
  by_name("tre_type", event.tre_type, "treasure_type");
  by_name("multi_battle1", event.multi_battle1, "multi_battle1");
  by_name("multi_battle2", event.multi_battle2, "multi_battle1");
  by_name("multi_battle3", event.multi_battle3, "multi_battle1");
  by_name("multi_battle4", event.multi_battle4, "multi_battle1");
  by_name("multi_battle5", event.multi_battle5, "multi_battle1");
}

event_parameter event_of(const table_row& row, logger& log) {
  // The enumerated fields are left out here and set by parse_event_classes below. The message text
  // is a list of lines and goes through script(); placeholders in it remain until
  // replace_item_event_name and replace_text.
  event_parameter event{
      .class_name = row.word("class_name"),
      .get_val = row.number("get_val"),
      .map_w = row.number("map_w"),
      .map_h = row.number("map_h"),
      .map_icon1 = row.word("map_icon1"),
      .map_icon2 = row.word("map_icon2"),
      .img_ground = row.word("img_back"),
      .img_nml1 = row.word("img_nml1"),
      .img_nml2 = row.word("img_nml2"),
      .img_nml3 = row.word("img_nml3"),
      .img_nml4 = row.word("img_nml4"),
      .img_nml5 = row.word("img_nml5"),
      .img_btl = row.word("img_btl"),
      .img_slp = row.word("img_slp"),
      .img_aft = row.word("img_aft"),
      .battle_hp = row.number("battle_hp"),
      .battle_atk = row.number("battle_atk"),
      .battle_def = row.number("battle_def"),
      .battle_prm_sleep = row.number("battle_prm_sleep"),
      .battle_prm_fire = row.number("battle_prm_fire"),
      .no_attack = row.flag("no_attack"),
      .lifegauge = row.flag("lifegauge"),
      .battle_hpsave = row.flag("battle_hpsave"),
      .npcfloat = row.flag("npcfloat"),
      .leaf_effect = row.flag("leaf_effect"),
      .devil_light = row.flag("devil_light"),
      .battle_run = row.number("battle_run"),
      .magic_nolimit = row.flag("magic_nolimit"),
      .name = row.text("name"),
      .name_rich = coloured("event_name_color", row.text("name")),
      .rare_sentence = row.text("rare_sentence"),
      .text = row.script("text"),
      .item_appear_dy = row["item_appear_dy"].as_float().value_or(0),
  };
  parse_event_classes(row, event, log);
  return event;
}

animal_parameter animal_of(const table_row& row) {
  // Without a name the coloured form stays empty, so callers can still tell that there is none.
  animal_parameter animal{
      .name = row.has("name") ? coloured("dark_purple", row.word("name")) : "",
      .name_non_rich = row.word("name"),
      .text1 = row.script("text1"),
      .icon = row.word("icon"),
      .img_npc = row.word("img_npc"),
      .img_back = row.word("img_back"),
      .disp_tree = row.flag("disp_tree"),
      .recover = row.number("recover"),
  };
  // Has to wait until the name is built. What goes in is the coloured form, so text1 now holds the
  // word dark_purple, which replace_text_color must still turn into a code.
  replace_word(animal.text1, "animal_name", animal.name);
  return animal;
}

// The link to an event is required in each row; the block status may be empty and then has value
// 0.
human_parameter human_of(const table_row& row, logger& log) {
  human_parameter person{
      .name = row.word("name"),
      .icon = row.word("icon"),
      .img_nml1 = row.word("img_nml1"),
      .img_nml2 = row.word("img_nml2"),
      .img_back = row.word("img_back"),
      .voice_suffix = row.word("voice_suffix"),
      .text = row.script("text"),
  };
  const auto report = [&](const char* key) { log.error("num: {} name: {}", row.index, row.word(key)); };
  if (!row.parse("ev_link", person.ev_link)) report("ev_link");
  if (!row.parse_unless_empty("start_block_status", person.start_block_status)) report("start_block_status");
  return person;
}

// A hint must name its type. The item and treasure type may be missing, but an empty text in
// either is logged as an error.
hint_parameter hint_of(const table_row& row, logger& log) {
  hint_parameter hint{.title = row.word("title"), .text = row.script("text")};
  const auto report = [&](const char* key) { log.error("num: {} type: {}", row.index, row.word(key)); };
  if (!row.parse("type", hint.type)) report("type");
  if (!row.parse_if_present("item", hint.item)) report("item");
  if (!row.parse_if_present("tre_type", hint.tre_type)) report("tre_type");
  return hint;
}

// Takes the whole of data because the colour is parsed by ToColor, which logs a bad code and gives
// a transparent background. An empty colour is no error and means white.
news_parameter news_of(const table_row& row, const data& data1) {
  const std::string col_back = row.word("col_back");
  news_parameter news{
      .tx_center = row.text("tx_center"),
      .tx_under = row.word("tx_under"),
      .tx_left = row.word("tx_left"),
      .col_back = col_back.empty() ? colours::white : data1.ToColor(col_back),
      .url1 = row.word("url_and"),
      .mail_title = row.word("mail_title"),
      .mail_body = row.text("mail_body"),
      .year = row.number("year"),
      .month = row.number("month"),
      .day = row.number("day"),
      .hour = row.number("hour"),
  };
  if (!row.parse_unless_empty("type", news.type)) {
    data1.log.error("news_parameter: {} type: {}", row.index, row.word("type"));
  }
  // A date that does not exist, such as month 13, leaves datetime at game_epoch. This is logged
  // only for an entry with a type: a blank row reads as 0/0/0 and would otherwise fill the log.
  if (const auto start = to_date_time({news.year, news.month, news.day, news.hour})) {
    news.datetime = *start;
  } else if (news.type != news_type::NONE) {
    data1.log.error("news_parameter: {} 日付がおかしい: {}/{}/{} {}時", row.index, news.year, news.month, news.day,
                    news.hour);
  }
  return news;
}

// The five enumerated columns must each name a member, NONE included, since an empty cell is
// reported as a mistake.
event_group_data group_of(const table_row& row, logger& log) {
  event_group_data group{
      .farsight = row.word("farsight"),
      .field = row.number("field"),
      .marking = row.flag("marking"),
      .important = row.number("important"),
      .icon = row.word("icon"),
      .name = row.word("name") == "NONE" ? "" : row.word("name"),
      .comment = row.word("comment"),
  };
  const auto report = [&](std::string_view what, std::string_view text) {
    log.error("エクセル表の{}が間違ってる:{}", what, text);
  };
  if (!row.parse("land", group.land)) report("LAND名", row.word("land"));
  if (!row.parse("special_area", group.special)) report("special名", row.word("special_area"));
  if (!row.parse("eff_notget", group.eff_notget)) report("eff_notget", row.word("eff_notget"));
  if (!row.parse("bgm", group.bgm)) report("bgm名", row.word("bgm"));
  if (!row.parse("voice_type", group.vctype)) report("voice_type名", row.word("voice_type"));
  // Unknown events are reported and left out, and the others keep their order: four names with one
  // misspelt give a table of three.
  for (json_value entry : row["evtable"].elements()) {
    const std::string_view name = entry.as_string().value_or("");
    if (const auto event = parse_enum<event_type>(name)) {
      group.evtable.push_back(*event);
    } else {
      report("evtable", name);
    }
  }
  return group;
}

}  // namespace

// The returned reader owns its copy of the folder name, so it can outlive the caller's string.
// With folder "assets", the path "data/item_param" reads "assets/data/item_param.json"; a failed
// read gives an empty text.
table_reader tables_in_folder(std::string asset_folder) {
  return [folder = std::move(asset_folder)](std::string_view path) {
    return read_file(fmt::format("{}/{}.json", folder, path)).value_or("");
  };
}

// Rows are placed by item name, so their order is free and a repeated name overwrites the earlier
// row. An unknown name ends the load: if it stands in the third row, the first two are in place
// and the later ones are not read.
void data::load_item_parameter() {
  const table_file table(tables_, "data/item_param", log);
  for (const table_row& row : table.rows) {
    item_type item;
    if (!row.parse("item_name", item)) return log.error("error {}", row.word("item_name"));
    item_p[item] = item_of(row, log);
  }
}

// Works like the item table: placed by event name, and ended by the first unknown one.
void data::load_event_parameter() {
  const table_file table(tables_, "data/event_param", log);
  for (const table_row& row : table.rows) {
    event_type event;
    if (!row.parse("event_name", event)) return log.error("error - {}", row.word("event_name"));
    event_p[event] = event_of(row, log);
  }
}

void data::load_animal_parameter() {
  const table_file table(tables_, "data/animal_param", log, ANIMAL_MAX);
  // Only logged: the slots without a row keep what they held before.
  if (table.rows.size() < ANIMAL_MAX) log.error("data/animal_param: 行が足りない ({})", table.rows.size());
  for (const table_row& row : table.rows) animal_p[row.index] = animal_of(row);
}

void data::load_human_parameter() {
  const table_file table(tables_, "data/human_param", log, HUMAN_MAX);
  // The person's number is the position of the row, so inserting a row in the middle renumbers
  // those after it.
  for (const table_row& row : table.rows) human_p[row.index] = human_of(row, log);
}

void data::load_hint_parameter() {
  // Cleared first so that the slots past the end of a shorter table are empty hints of type NONE.
  hint_p = {};
  const table_file table(tables_, "data/hint_param", log, HINT_MAX);
  for (const table_row& row : table.rows) hint_p[row.index] = hint_of(row, log);
}

void data::load_event_groups() {
  // Slots that get no row must stay hidden from far sight, and that takes the word "NONE", not an
  // empty text.
  event_group.fill({.farsight = "NONE"});
  const table_file table(tables_, "data/event_table", log, EVENTGROUPMAX, "param");
  if (table.rows.size() < EVENTGROUPMAX) log.error("data/event_table: 行が足りない ({})", table.rows.size());
  for (const table_row& row : table.rows) event_group[row.index] = group_of(row, log);
}

void data::reset_news_parameter() {
  // The type alone marks an entry as unused; its texts and date stay until a new row overwrites
  // them.
  for (news_parameter& news : news_p) news.type = news_type::NONE;
}

void data::load_news_parameter(std::string_view json) {
  // Done before the text is checked, so unreadable news leaves no entries in use rather than the
  // previous ones.
  reset_news_parameter();
  const json_document document(json);
  if (!document.root().is_array()) return log.error("news data おかしい");
  for (const table_row& row : rows_of(document.root(), NEWS_MAX, "news_data", log)) {
    news_p[row.index] = news_of(row, *this);
  }
}

}  // namespace orvanta
