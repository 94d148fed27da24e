// The rumour service: keeps the pool, makes rumours from people, radars and visits, and announces them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rumours/voice_data.h"
#include "rumours/voice_presenter.h"
#include "state/save/save_keeper.h"

namespace orvanta {

class data;

class voice_controller {
 public:
  static constexpr int VOICEMAX = 200;

  // Starts with an empty pool, and has the hourly renewal of `data1` tidy it from then on.
  voice_controller(data& data1, voice_presenter& presenter);
  ~voice_controller();
  voice_controller(const voice_controller&) = delete;
  voice_controller& operator=(const voice_controller&) = delete;

  data& data1;

  // Sorting moves records between slots, so a view copies the record it shows.
  std::array<voice_data, VOICEMAX> voicepool;
  voice_data pre_voice;                 // the makers' scratch record
  std::array<voice_data, 4> mes_voice;  // made by a script and kept until it speaks them
  search_prm search_prm1;
  int radar_cnt = 0;             // frames until the radar's next result
  bool flg_voice_renew = false;  // a redraw request; the views clear it
  int cnt1 = 0;
  bool return_proc_ended = false;  // false holds the service until the clock has been synchronised
  int reserv_number_prevoice = 0;

  // The creation step, once the player is loaded: loads the saved pool and waits for the first server time.
  void start();
  // Once a frame.
  void update();

  // ---- The pool

  void init_voice_data();
  // On success reserves the slot that set_new_voice() fills.
  bool check_enable_new_voice(const voice_data& v);
  void set_new_voice(const voice_data& v, int generate_time);
  bool check_voice_found_already(int anum, int id) const;
  bool check_duplication(const voice_data& v) const;
  void check_duplication_and_erase(int p);
  int amount_waitting_voice() const;
  void voice_data_sort_delete();

  // ---- Saving

  void save_voice_pool();
  void load_voice_pool();
  std::string pool_json() const;
  // Takes every rumour of the text that can be used, leaving the slots of the others free; text that is not JSON of
  // this shape changes nothing.
  stored_reading overwrite_pool(std::string_view json);

  // ---- Making rumours

  // On success `pre_voice` holds the rumour and a slot is reserved.
  bool make_voice(const search_prm& s);
  bool voice_generate_from(int areanum, const search_prm& s);
  // Fills message slot n, or sets `flg_voice_make_failure`.
  void make_human_voice(int n, event_type event1, int ev_param, std::string_view param1, std::string_view param2);
  // Enters message slot n into the pool and answers its sentence.
  std::string voice_from_mes_voice(int n);
  void renew_mark_voice();
  void area_visit_voice(int areanum);
  void delete_visit_voice(int areanum);
  void delete_areavoice(int evg_num);
  void set_memo_voice(int areanum, std::string img);
  void delete_memo_voice(int areanum);

  // ---- Radar and announcements

  void set_radar_running(item_type item1);
  void reset_radar_counter();
  bool make_radar_voice(item_type radar1);
  bool make_radar_voice(item_type radar1, int generate_time);
  void radar_no_reaction();
  void notification_voice_all(int amount);
  void notification_voice_one(int amount);
  void voice_proc_when_go_background();
  void voice_proc_when_return_forground();
  void voice_proc_in_mist() { flg_voice_renew = true; }

 private:
  void forget(auto&& unwanted) {
    for (voice_data& v : voicepool) {
      if (unwanted(v)) v.init();
    }
  }
  bool is_message_slot(int n) const;
  bool admit(const voice_data& v);
  bool offer_block(int areanum, int pos, voice_type type);
  bool offer_place(int areanum);
  void describe_place(int areanum, voice_form form);
  void record_place(int areanum, voice_form form, std::string_view img_source, std::string_view ending);
  void announce(int slot);
  void step_radar();
  int sweep_frames() const;

  voice_presenter& presenter_;
};

}  // namespace orvanta
