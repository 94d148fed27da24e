/*
 * Lays out a scrolling screen with the news on top and the settings beneath, and wires its buttons
 * to a panel, a mail or a web page. The start goes in a fixed order: the news panels are placed
 * and counted, their total height sets where the settings begin, and both give the content height
 * from which the scroll limits follow. After that each frame only moves the list, unless something
 * lies over it.
 */
#include "menus/other/mode_other.h"

#include <algorithm>

#include <fmt/core.h>

#include "menus/menu_list.h"
#include "menus/other/OpenMailer.h"
#include "menus/other/panel_news.h"
#include "platform/device/device_services.h"
#include "platform/device/settings.h"
#include "platform/text/text.h"
#include "platform/ui/widgets.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float news_height = 192;
constexpr float settings_gap = 16;
constexpr float settings_height = 600;
constexpr float least_content_height = 976;
constexpr float end_clearance = 440;

}  // namespace

mode_other::mode_other(object& owner, data& state, sound_controller& sound, device_services& device,
                       const settings& chosen)
    : component(owner),
      data1(state),
      sound1(sound),
      device_(device),
      chosen_(chosen),
      scroll_root(owner.find("scroll_root")),
      setting_root(owner.find("setting_root")),
      text_version(owner.find<text>("text_version")) {
  // These buttons lie in the scrolled list, so they go through on_tap() and ignore the end of a
  // drag.
  on_tap(owner.find<button>("btn_sound_settings"), data1, [this] { open_sound_settings(); });
  on_tap(owner.find<button>("btn_staff"), data1, [this] { push_staff(); });
  on_tap(owner.find<button>("btn_mail_question"), data1, [this] { push_mail_question(); });
  on_tap(owner.find<button>("btn_guideline"), data1, [this] { push_guideline(); });
  on_tap(owner.find<button>("btn_policy"), data1, [this] { push_policy(); });
}

void mode_other::on_start() {
  text_version.set("Orvanta ver. " + device_.app_version());
  // Three shown entries take 576, which puts the settings at -592 and makes the content 1176 high.
  // With one entry the sum is only 792, so the least height of 976 holds.
  const float all_news_height = news_height * lay_out_news();
  setting_root.position.y = -all_news_height - settings_gap;
  CONTENT_HEIGHT = std::max(all_news_height + settings_height, least_content_height);
  limits_ = menu_list_limits(data1, CONTENT_HEIGHT, end_clearance);
  // Starts at the first limit, where the top of the list is in view.
  scroll_root.position.y = limits_.SCR_LIMIT_Y1;
}

int mode_other::lay_out_news() {
  int shown = 0;
  for (int i = 0; i < data::NEWS_MAX; ++i) {
    auto& panel = scroll_root.instantiate("prefab/pf_panel_news").get<panel_news>();
    // Counts shown panels, not table entries, so a hidden one leaves no gap. The half places the
    // panel by its middle: the first lies at -96, the second at -288.
    panel.self.position.y = -news_height * (shown + 0.5f);
    // Renamed only after the panel exists, because its constructor looks the button up as
    // "btn_go". The number is that of the table entry, so it can skip where entries are hidden.
    panel.self.find("btn_go").name = fmt::format("btn_go{}", i);
    // Has to be set before disp(), which reads it to decide whether and how the entry shows.
    panel.news_prm1 = data1.news_p[i];
    shown += panel.disp();
  }
  return shown;
}

void mode_other::on_update() {
  // The list holds still while a submode or the credits are open, so a finger moving there does
  // not drag it along. Nothing here clears staff_panel_ when the credits close: the handle has to
  // read as empty once its object is destroyed.
  if (data1.sub_now == submode::OFF && !staff_panel_) limits_.scroll(scroll_root, data1);
}

void mode_other::open_sound_settings() {
  sound1.PlaySound(se_name::WIN_OPEN, 1);
  data1.sub_next = submode::SOUND;
}

// The panel is the screen's child, so that the mist does not leave it hanging over the map.
void mode_other::push_staff() {
  sound1.PlaySound(se_name::WIN_OPEN, 1);
  staff_panel_ = self.instantiate("prefab/pf_panel_staff");
}

void mode_other::push_mail_question() {
  sound1.PlaySound(se_name::CLICK, 1);
  // The version and device lines stand ahead of the prompt, so the player's own words go at the
  // end.
  const std::string body = fmt::format("---------\nver: {}\nOS: {}\ndevice: {}\n---------\nお問い合わせ内容:\n",
                                       device_.app_version(), device_.operating_system(), device_.name());
  OpenMailer(device_).OpenMailerBase(chosen_.inquiry_mail_address, "Orvantaの問い合わせ", body);
}

void mode_other::push_guideline() {
  open_page(chosen_.guidelines_address);
}

void mode_other::push_policy() {
  open_page(chosen_.privacy_address);
}

void mode_other::open_page(const std::string& address) {
  sound1.PlaySound(se_name::WIN_OPEN, 1);
  device_.open_address(address);
}

script_panel_staff::script_panel_staff(object& owner, sound_controller& sound) : component(owner), sound1(sound) {
  owner.find<button>("btn_close").on_click = [this] { push_close(); };
}

void script_panel_staff::push_close() {
  sound1.PlaySound(se_name::WIN_CLOSE, 1);
  // The panel removes its own object, so nothing may touch its members after this.
  self.destroy();
}

}  // namespace orvanta
