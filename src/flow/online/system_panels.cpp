#include "flow/online/system_panels.h"

#include "flow/main/main_controller.h"
#include "flow/online/backend_controller.h"
#include "platform/device/device_services.h"
#include "platform/device/settings.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets.h"
#include "state/data.h"

namespace orvanta {
namespace {

constexpr float success_notice_seconds = 1.5f;
constexpr float retry_notice_seconds = 1;
constexpr float store_button_pause_seconds = 1;

// Nothing counts the start-up's touch ban down while the title loads, and it would leave a panel's button dead.
void lift_start_up_ban(main_controller& main1) {
  if (main1.data1.mode_now == gamemode::TITLE) main1.touch_reset(0);
}

}  // namespace

script_panel_error::script_panel_error(object& owner, main_controller& main, backend_controller& client)
    : component(owner),
      text_mes(owner.find<text>("text_mes")),
      btn_retry(owner.find("btn_retry")),
      main1(main),
      data1(main.data1),
      backend_cont1(client) {
  btn_retry.get<button>().on_click = [this] { push_retry(); };
}

void script_panel_error::on_start() {
  text_mes.set("通信エラー\nサーバーに接続できませんでした");
  lift_start_up_ban(main1);
  main1.touch_pos_sys_reset(until_lifted);
  data1.exist_panel_error = true;
  data1.log.trace("通信エラーパネルの表示");
}

// A late reply may yet complete the queue.
void script_panel_error::on_update() {
  if (!data1.backend_success_all) return;
  announce("通信成功\nデータを取得しました");
  after(self, success_notice_seconds, [this] { close(); });
}

void script_panel_error::push_retry() {
  announce("接続中…");
  after(self, retry_notice_seconds, [this] {
    close();
    backend_cont1.start_connect_all();
  });
}

// The panel acts once: from here on it neither watches the queue nor takes a press.
void script_panel_error::announce(std::string_view message) {
  text_mes.set(message);
  text_mes.self.position.y = 0;  // It has the panel to itself now.
  btn_retry.set_active(false);
  set_enabled(false);
}

void script_panel_error::close() {
  self.destroy();
  main1.touch_reset(0);
  data1.exist_panel_error = false;
}

script_panel_version::script_panel_version(object& owner, main_controller& main, device_services& device,
                                           const settings& chosen)
    : component(owner), btn_retry(owner.find("btn_retry")), device_(device), store_page_(chosen.store_page_address) {
  btn_retry.get<button>().on_click = [this] { push_retry(); };
  lift_start_up_ban(main);
}

void script_panel_version::push_retry() {
  btn_retry.set_active(false);
  device_.open_address(store_page_);
  after(self, store_button_pause_seconds, [this] { btn_retry.set_active(true); });
}

}  // namespace orvanta
