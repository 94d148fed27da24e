/*
 * Poses, moves and removes the figure of one enemy slot, using the row in `event_p1` and the place
 * in `devil_pos1`, which must be set first. `disp_img` is the full redraw: picture, shadow,
 * height, place and click area. The entrances start from it, then shift the figure away and let a
 * tween bring it back to its place. `disp_battle` is the lighter redraw between blows and normally
 * changes only picture and rank. `flg_tween_move` and `flg_defeat` keep `on_update` from moving a
 * figure that a tween holds or that is gone, and `disp_init` clears both.
 */
#include "events/battle/script_enemy.h"

#include <cmath>

#include "events/event_standard.h"
#include "flow/main/main_controller.h"
#include "platform/ui/widgets.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

using enum event_type;

constexpr std::string_view no_picture = "dummy";
// Above the other figures; an enemy that stands lower on the screen is nearer and is drawn later.
constexpr int enemy_order = 200;
// Keeps the one in the middle of a crowded row from being hidden by its neighbours.
constexpr int centre_prominence = 30;

struct shard_flight {
  float radius;
  float angle;
};

constexpr shard_flight large_shards[] = {{60, 45}, {60, -45}, {60, 135}, {60, 215}, {55, 0}, {55, 180}, {55, 80}};
constexpr int small_shards = 16;

struct steam_puff {
  float radius;
  float scale;
  float angle;
};

// Eight puffs stand 45 degrees apart at radius 60, a ninth doubles the one at 90 degrees, and the
// largest covers the centre.
constexpr steam_puff steam[] = {{60, 1.3f, 0}, {60, 1.1f, 45},  {60, 1.2f, 90},  {60, 1, 135},   {60, 1.4f, 180},
                                {60, 1, 225},  {60, 1.2f, 270}, {60, 1.3f, 315}, {60, 1.4f, 90}, {0, 1.6f, 90}};

// Added to a random height of 90 to 100 in `disp_img`, so a floating GHOST3 hovers at 130 to 140
// and a floating DEVIL4 at 120 to 130.
float extra_hover(event_type enemy) {
  return enemy == GHOST3 ? 40 : enemy == DEVIL4 ? 30 : 0;
}

}  // namespace

// `cnt1` starts at a random phase so that several floating enemies do not bob in step. Its
// initialiser reads `data1`, which therefore has to be declared before it.
script_enemy::script_enemy(object& owner, main_controller& hub)
    : component(owner),
      btn(owner.find<button>("btn")),
      btn_core(owner.find<button>("btn_core")),
      main1(hub),
      data1(hub.data1),
      sound1(hub.sound1),
      effect1(hub.effect1),
      img1(owner.find<image>("img1")),
      shadow(owner.find("shadow")),
      target(owner.find("target")),
      tg1(owner.find("tg1")),
      tg2(owner.find("tg2")),
      tg3(owner.find("tg3")),
      tg4(owner.find("tg4")),
      cnt1(data1.random.range(0, 1000)) {}

void script_enemy::on_update() {
  if (flg_defeat) return;
  // Done before the test for floating, so that enemies standing on the ground get their target
  // marks too.
  target.set_active(target_on);
  if (!event_p1.npcfloat || flg_tween_move) return;
  const float phase = static_cast<float>(++cnt1) * std::numbers::pi_v<float>;
  // Awake, a full swing takes 120 updates and reaches 16 either way; asleep, it takes 480 and
  // reaches 8 around a lower centre. With `float_up_y` at 95 that is 79 to 111 awake and 58.5 to
  // 74.5 asleep.
  const float y =
      sleep_cnt == 0 ? float_up_y + 16 * std::sin(phase / 60) : 0.7f * float_up_y + 8 * std::sin(phase / 240);
  img1.self.position = {0, y, 0};
}

// The shadow is not switched on here, because `disp_img` decides that by whether the pose has a
// picture.
void script_enemy::disp_init() {
  img1.set_active(true);
  btn.set_active(true);
  btn_core.set_active(true);
  flg_tween_move = false;
  flg_defeat = false;
  target_on = false;
  sleep_cnt = 0;
}

void script_enemy::disp_off() {
  for (object* part : {&img1.self, &shadow, &target}) part->set_active(false);
  flg_tween_move = false;
  // Here the flag means an empty slot. Without it, `on_update` would go on setting the target
  // marks from `target_on`.
  flg_defeat = true;
  sleep_cnt = 0;
}

void script_enemy::disp_img(std::string_view label) {
  std::string_view name = picture_of_pose(event_p1, label);
  // A pose without a picture in the row falls back to the placeholder, and the shadow is hidden
  // along with it.
  if (name.empty()) name = no_picture;
  shadow.set_active(name != no_picture);
  set_picture(name);

  float_up_y = event_p1.npcfloat ? data1.random.real(90, 100) + extra_hover(event1) : 0;
  img1.self.position = {0, float_up_y, 0};
  self.set_scale(1);
  // Has to come before `frame_picture`, which reads the world position to fix the point of impact.
  stand_in_formation();
  frame_picture();
}

void script_enemy::disp_battle() {
  if (golem_round) return disp_golem_run1();
  set_picture(sleep_cnt != 0 ? event_p1.img_slp : event_p1.img_btl);
  stand_in_formation();
}

void script_enemy::disp_golem_run1() {
  set_picture(event_p1.img_nml2);
  // Centres the picture and sets its lower edge at height 0. With a height of 200 and a middle at
  // {5, 90}, the position becomes {-5, 10}, which brings the middle to {0, 100}.
  img1.self.position = vec3{0, img1.bounds().size().y / 2, 0} - picture_middle();
  devil_pos1 = vec3{0};
  stand_in_formation();
  shadow.set_active(false);
  frame_picture();
}

void script_enemy::set_picture(std::string_view name) {
  img1.picture = main1.sprite_data(name);
}

void script_enemy::stand_in_formation() {
  self.position = devil_pos1;
  const int prominence = devil_pos1.x == 0 ? centre_prominence : 0;
  // An enemy at {0, 40} gets 200 - 40 + 30 = 190 and is drawn over a neighbour at height 20, which
  // gets 180. Without the extra 30 it would get 160 and lie behind.
  self.set_sorting("EVENT", enemy_order - static_cast<int>(devil_pos1.y) + prominence);
}

vec3 script_enemy::picture_middle() const {
  return {img1.bounds().centre(), 0};
}

// Fits the target marks, the button and the point of impact to the picture.
void script_enemy::frame_picture() {
  if (!img1.picture) return;
  const vec2 half = img1.picture->size * 0.5f;
  devil_dmg_pos = self.world_position() + img1.self.position + picture_middle();
  target.position = btn.self.position = picture_middle();
  btn.self.size = img1.picture->size;
  // Only height and vertical place follow the picture. The width is left alone, so the strip stays
  // a strip.
  btn_core.self.position.y = picture_middle().y;
  btn_core.self.size.y = img1.picture->size.y;
  tg1.position = {-half.x, half.y, 0};
  tg2.position = {half.x, half.y, 0};
  tg3.position = {half.x, -half.y, 0};
  tg4.position = {-half.x, -half.y, 0};
}

void script_enemy::disp_fadein() {
  sleep_cnt = 0;
  // The figure is first posed at full size in its final place, so that marks and point of impact
  // are measured there. Only then is it moved back and shrunk: for a place of {200, 40} it starts
  // at {100, 120}.
  disp_img("img_nml1");
  self.position = devil_pos1 * 0.5f + vec3{0, 100, 0};
  self.set_scale(0.5f);
  img1.tint = colours::white.with_alpha(0);
  sequence(self)
      .append(move_to(self, devil_pos1, 0.5f).ease(ease::linear))
      .join(scale_to(self, 1, 0.5f).ease(ease::linear))
      .join(fade(img1, 1, 0.5f));
}

// Leaves the figure at its final place. Each caller then shifts only the start, and its tween
// leads back to `devil_pos1`.
void script_enemy::prepare_entrance() {
  sleep_cnt = 0;
  disp_img("img_btl");
}

void script_enemy::disp_born_in_battle(float delay) {
  prepare_entrance();
  self.position.y += 1200;
  play(move_y(self, devil_pos1.y, 1).ease(ease::out_cubic).delay(delay));
}

void script_enemy::disp_born_in_battle_side() {
  prepare_entrance();
  // Enters from the side it will stand on: a place at x = -150 starts at -750. The middle, x = 0,
  // counts as the right and starts at 600.
  self.position.x += devil_pos1.x < 0 ? -600 : 600;
  play(move_x(self, devil_pos1.x, 1).ease(ease::out_cubic));
  sound1.PlaySound(se_name::WALK, 1.5f);
}

void script_enemy::disp_born_in_battle_hole() {
  prepare_entrance();
  self.position = hole_position;
  play(jump_to(self, devil_pos1, 120, 1, 0.5f).ease(ease::linear));
  sound1.PlaySound(se_name::WALK, 1.5f);
}

void script_enemy::tsubo_awake(float delay1) {
  after(self, delay1, [this] {
    disp_img("img_nml2");
    sound1.PlaySound(se_name::PON, 1);
    effect_smoke();
    disp_battle();
  });
}

void script_enemy::disp_golem_run2() {
  devil_pos1 = vec3{0};
  stand_in_formation();
  // It rolls about its middle, not about the feet on which its picture stands.
  img1.self.position += picture_middle();
  img1.self.size = img1.bounds().size();
  img1.fit = image_fit::contain;
  sequence(self).wait(0.3f).append(world_move_x(self, -800, 2)).join(turn_to(img1, 600, 2)).then([this] {
    set_active(false);
  });
}

void script_enemy::attack() {
  // Stops the bobbing, which would otherwise write the picture's position during the same frames
  // as the tween. `tween_move_end` releases it when the lunge is over.
  flg_tween_move = true;
  // The height the bobbing had reached. The picture drops to 0 for the lunge and returns to
  // exactly this height.
  const float resting_y = img1.self.position.y;
  sequence(self)
      .wait(0.1f)
      .append(world_move_y(self, -200, 0.3f).ease(ease::in_back))
      .join(move_y(img1, 0, 0.3f).ease(ease::in_back))
      .join(scale_to(self, 2, 0.3f).ease(ease::in_cubic))
      .wait(0.5f)
      .append(move_y(self, devil_pos1.y, 0.3f).ease(ease::out_back))
      .join(move_y(img1, resting_y, 0.3f).ease(ease::out_back))
      .join(scale_to(self, 1, 0.3f).ease(ease::out_cubic))
      .then([this] { tween_move_end(); });
  // It lunges past its fellows; the next redraw puts it back in its rank.
  self.set_sorting("EVENT", 2 * enemy_order);
}

void script_enemy::damage(int dmg) {
  effect1.damage(self.world_position() + vec3{data1.random.real(0, 60), data1.random.real(0, 60), 0}, dmg, -10);
  effect1.enemy_dmg_flash(img1.picture, img1);
  // Not released here: the figure stops bobbing until the flag is cleared, as `tween_move_end`
  // does.
  flg_tween_move = true;
}

void script_enemy::defeat(float delay, defeat_type dtype) {
  flg_tween_move = true;
  flg_defeat = true;
  target.set_active(false);
  btn.set_active(false);
  btn_core.set_active(false);
  // Taken before "img_aft" replaces the picture, as is the flash below, so both belong to the
  // enemy as it stood. The delayed call holds its own copy of the centre.
  const vec3 centre{0, picture_middle().y, 0};
  effect1.enemy_flash(img1.self.position, img1.picture, img1.self.scale.x, self);
  disp_img("img_aft");
  after(self, delay, [=, this] {
    if (dtype != defeat_type::SILENCE) sound1.PlaySound(se_name::BEAT_DEVIL, 1);
    burst(centre, dtype);
  });
}

// Enemies not listed fall without debris. ICEBOX1 changes its picture in any case, then breaks
// into ice for BREAK or steams for FIRE; after MISS or SILENCE it does neither.
void script_enemy::burst(vec3 centre, defeat_type dtype) {
  switch (event1) {
    case CHIKEI_JASHIN1:
    case CHIKEI_JASHIN2:
    case DEVIL5:
    case GOLEM1:
    case GOLEM2:
    case TSUBO:
    case OLDROCK: return shatter(&effect_controller::rock_explode_one, centre);
    case HARDROCK: return shatter(&effect_controller::rock_explode_one_black, centre);
    case ICEBOX1:
      disp_img("img_nml2");
      if (dtype == defeat_type::BREAK) shatter(&effect_controller::rock_explode_one_ice, centre);
      if (dtype == defeat_type::FIRE) melt();
      return;
    default: return;
  }
}

// Seven large pieces fly in set directions and sixteen small ones at random angles and radii of 10
// to 70, 23 in all. `shard` picks the effect, so each material shares the same pattern.
void script_enemy::shatter(shard_effect shard, vec3 centre) {
  for (const auto [radius, angle] : large_shards) (effect1.*shard)(centre, radius, 1, angle, img1);
  for (int i = 0; i < small_shards; ++i) {
    const float radius = data1.random.real(10, 70);
    (effect1.*shard)(centre, radius, 0.6f, data1.random.real(0, 360), img1);
  }
}

void script_enemy::melt() {
  for (const auto [radius, scale, angle] : steam) effect1.smoke_one(vec3{0}, radius, scale, angle, self);
}

void script_enemy::effect_smoke() {
  effect1.smoke_ring(img1.self.world_position());
}

}  // namespace orvanta
