/*
 * Turns one news entry into a panel: the type and the present time decide whether it shows, with
 * what date or live sign, and whether it has a go button. The entry must be stored in the panel
 * before disp() runs, since everything is read from there. The button appears only if the link
 * leads somewhere, and a press tests that again before it opens a mail or the browser. Between
 * calls of disp() only the blinking of the live sign changes.
 */
#include "menus/other/panel_news.h"

#include <optional>

#include <fmt/core.h>

#include "menus/menu_list.h"
#include "menus/other/OpenMailer.h"
#include "platform/device/device_services.h"
#include "platform/device/uri.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/sprite_sheets.h"
#include "state/data.h"

namespace orvanta {
namespace {

// Counted from the entry's datetime, which is taken as the start.
constexpr time_span live_length = std::chrono::hours{1};
constexpr int blink_frames = 40;

struct news_look {
  std::string time{};  // Empty: no date is shown.
  bool live = false;
  bool go_button = false;
};

// Nothing for an entry that is not shown at all.
std::optional<news_look> look_of(const news_parameter& news, date_time now) {
  // Both wordings are made up front, though only some types use them; the hour alone sets the
  // longer one apart.
  const std::string day = fmt::format("{}月{}日", news.month, news.day);
  const std::string day_and_hour = fmt::format("{} {}時", day, news.hour);
  switch (news.type) {
    case news_type::NORMAL:
    case news_type::MAIL: return news_look{.go_button = true};
    case news_type::DAY: return news_look{.time = day, .go_button = true};
    case news_type::EVENT: return news_look{.time = day_and_hour, .go_button = true};
    case news_type::REVIEW: return news_look{};
    case news_type::LIVE:
      // A stream set for 20:00 shows its date without a button before then, the live sign and a
      // button from 20:00, and nothing from 21:00 on. The second test needs the first to have
      // ruled out times before the start.
      if (now < news.datetime) return news_look{.time = day_and_hour};
      if (now - news.datetime < live_length) return news_look{.live = true, .go_button = true};
      break;
    case news_type::NONE: break;
  }
  return std::nullopt;
}

// Whether the go button would open anything: the browser is handed web addresses only, and a mail needs an address.
bool leads_somewhere(const news_parameter& news) {
  // A mail entry keeps its address in url1, so it is only tested for being filled, not for being a
  // web address.
  if (news.type == news_type::MAIL) return !news.url1.empty();
  // The range goes by the order of news_type, so moving a type in the enum can change whether its
  // link counts.
  return is_between(news.type, news_type::NORMAL, news_type::EVENT) && is_web_address(news.url1);
}

}  // namespace

panel_news::panel_news(object& owner, data& state, const sprite_sheets& sheets, device_services& device)
    : component(owner),
      data1(state),
      sheets_(sheets),
      device_(device),
      back1(owner.find<image>("back1")),
      text_center(owner.find<text>("text_center")),
      text_under(owner.find<text>("text_under")),
      text_left(owner.find<text>("text_left")),
      win_time(owner.find("win_time")),
      text_time(owner.find<text>("text_time")),
      win_live(owner.find("win_live")),
      win_live_img(owner.find<image>("win_live_img")),
      btn_go(owner.find("btn_go")) {
  on_tap(btn_go.get<button>(), data1, [this] { jump_link(); });
}

int panel_news::disp() {
  const std::optional<news_look> look = look_of(news_prm1, data1.time_now_right());
  // A hidden entry returns before any field is filled, and its 0 lets the list give the place to
  // the next one.
  set_active(look.has_value());
  if (!look) return 0;

  back1.tint = news_prm1.col_back;
  text_center.set(news_prm1.tx_center);
  text_under.set(news_prm1.tx_under);
  text_left.set(news_prm1.tx_left);
  win_time.set_active(!look->time.empty());
  text_time.set(look->time);
  win_live.set_active(look->live);
  btn_onoff(look->go_button);
  return 1;
}

void panel_news::btn_onoff(bool onoff) {
  const bool leads = leads_somewhere(news_prm1);
  // An empty link is an ordinary entry without a button and is passed over in silence; only a link
  // that is filled but unusable is logged.
  if (onoff && !leads && !news_prm1.url1.empty()) {
    data1.log.warning("お知らせのリンクが http でも https でもありません");
  }
  btn_go.set_active(onoff && leads);
}

void panel_news::on_update() {
  // The counter rests while the sign is hidden and carries on from where it stopped.
  if (!win_live.active()) return;
  // One blink lasts 40 frames: a remainder of 0 to 19 shows the first picture, 20 to 39 the
  // second.
  const bool lit = ++cnt1 % blink_frames < blink_frames / 2;
  win_live_img.picture = sheets_.sprite_data_for_menu(lit ? "info_live1" : "info_live2");
}

void panel_news::jump_link() {
  const news_parameter& news = news_prm1;
  // Guards direct calls too, since jump_link() is public and does not depend on the button being
  // visible.
  if (!leads_somewhere(news)) return;
  if (news.type == news_type::MAIL) {
    OpenMailer(device_).OpenMailerBase(news.url1, news.mail_title, news.mail_body);
  } else {
    device_.open_address(news.url1);
  }
}

}  // namespace orvanta
