// A turn spent on food, a smoke ball or a spell.
#include <algorithm>

#include "events/battle/battle_rules.h"
#include "events/battle/event_battle.h"
#include "presentation/effect_controller.h"
#include "presentation/sound_controller.h"
#include "state/data.h"

namespace orvanta {
namespace {

using enum event_mode_battle;

// One puff for each step of 45 degrees, so the eight sizes close a full ring.
constexpr float smoke_sizes[] = {0.8f, 0.6f, 0.7f, 0.6f, 0.8f, 0.6f, 0.7f, 0.6f};

// Empty for an item that does nothing in battle. The ranges rely on the order of item_type: an
// item inserted between NUTS1 and POTION1 would count as food.
std::optional<event_mode_battle> turn_for(item_type item) {
  using enum item_type;
  if (is_between(item, NUTS1, POTION1) || is_between(item, MUSH1, MUSH4) || item == FAIRY_POWDER) {
    return USE_ITEM_HP_PLUS;
  }
  switch (item) {
    case SMOKEBALL: return USE_SMOKE;
    case MAGIC_SLP: return USE_MAGIC_SLP;
    case MAGIC_POW: return USE_MAGIC_POW;
    case MAGIC_FIR: return USE_MAGIC_FIR;
    default: return {};
  }
}

}  // namespace

// The box closes whatever was picked, even when the item is then refused. A spell is paid for only
// after both checks have passed. The range test needs the three spell modes to stay together in
// the enum, from USE_MAGIC_SLP to USE_MAGIC_FIR.
void event_battle::use_item() {
  data1.sub_next = submode::OFF;
  const auto turn = turn_for(data1.current_item);
  if (!turn || mode != WAIT_INPUT) return;
  if (is_between(*turn, USE_MAGIC_SLP, USE_MAGIC_FIR)) --data1.remain_magic;
  leave_input_for(*turn);
}

// Only the pause before the enemies' turn; no health is added here.
void event_battle::use_item_hp_plus() {
  if (first_frame()) ui_onoff(true, false);
  if (cnt1 == 90) enter(ENEMY_TURN);
}

// Smoke leads straight to END, without the parting blows that player_run() allows.
void event_battle::use_smoke() {
  if (cnt1 == 30) {
    for (float angle = 0; const float size : smoke_sizes) {
      effect1.smoke_one(vec3{0}, 40, size, angle, event_standard1.mask);
      angle += 45;
    }
    effect1.smoke_one(vec3{0}, 0, 0.6f, 0, event_standard1.mask);
    sound1.PlaySound(se_name::BOMB, 1);
  }
  if (cnt1 == 120) {
    sound1.PlaySound(se_name::WALK, 1);
    enter(END);
  }
}

std::string event_battle::used_item_line() const {
  return data1.item_p[data1.current_item].dispname_rich + "をつかった";
}

void event_battle::finish_spell_on_close(event_mode_battle next) {
  if (!window_closed()) return;
  say("[CLOSE]");
  enter(next);
}

void event_battle::draw_magic_circles(vec3 pos, float scale, colour outer, colour inner) {
  effect1.magic_sleep1(pos, scale, outer);
  effect1.magic_sleep2(pos, scale, inner);
}

// Who falls asleep is settled on the first frame, because the message depends on it. The enemies
// are redrawn at 1.5 seconds, after the circles have appeared.
void event_battle::use_magic_slp() {
  if (first_frame()) {
    say("[OPEN:30]");
    say(used_item_line() + "[ENTER]");
    if (!sleep_to_enemy()) say("しかし相手には効かないようだ[ENTER]");
    say("[CLOSE]");
    after(self, 0.5f, [this] {
      draw_magic_circles(root_pos.world_position() + vec3{0, 80, 0}, 1, colours::green, colours::green);
      sound1.PlaySound_one(se_name::MAGIC_SLEEP, 1);
    });
    after(self, 1.5f, [this] { disp_renew(); });
  }
  finish_spell_on_close(ENEMY_TURN);
}

bool event_battle::sleep_to_enemy() {
  bool anyone = false;
  for (const int slot : live_slots()) {
    // 0 marks an immune enemy. Otherwise the sleep lasts the listed turns or one more, added to
    // what is left: with a value of 3, an enemy with 2 turns to go ends up at 5 or 6.
    const int turns = enemy(slot).event_p1.battle_prm_sleep;
    if (turns == 0) continue;
    enemy(slot).sleep_cnt += turns + data1.random.range(0, 2);
    anyone = true;
  }
  return anyone;
}

void event_battle::use_magic_pow() {
  if (first_frame()) {
    say("[OPEN:30]");
    say(used_item_line());
    say("プレイヤーの力がアップした[END]");
    // Casting again adds up. The bonus feeds both the player's blows and the defence, and it
    // counts at once, though the effect is shown a second later.
    magic_power_plus += power_spell_bonus;
    after(self, 1, [this] {
      disp_renew();
      sound1.PlaySound_one(se_name::MAGIC_POWER, 1);
      effect1.magic_group(colours::green);
    });
  }
  finish_spell_on_close(ENEMY_TURN);
}

// The labels in the text set the pace: flames at the first, damage 90 later at the second. The
// mode that follows is ENEMY_DAMAGE because fire can kill, and current_defeat tells it how the
// fallen should go.
void event_battle::use_magic_fir() {
  if (first_frame()) {
    current_defeat = defeat_type::FIRE;
    ui_onoff(false, false);
    say("[OPEN:30]");
    say(used_item_line());
    say("ほのおが" + data1.current_evname + "をつつみこむ");
    say("[LB:FIRE][WAIT:90][LB:効果][WAIT:60]");
  }
  if (take_label("FIRE")) raise_flames();
  if (take_label("効果")) burn_enemies();
  finish_spell_on_close(ENEMY_DAMAGE);
}

void event_battle::raise_flames() {
  sound1.PlaySound_one(se_name::MAGIC_FIRE, 1);
  for (int flame = 0; flame < 20; ++flame) {
    effect1.magic_fire({data1.random.real(-200, 200), data1.random.real(0, 320), 0}, 0.05f * flame);
  }
}

void event_battle::burn_enemies() {
  std::string unharmed;
  for (const int slot : live_slots()) {
    const event_parameter& victim = enemy(slot).event_p1;
    // Fire does a fixed amount, with no roll and no regard for defence; 0 means immune. Those who
    // reach 0 hit points stay in enemy_live until enemy_damage() fells them.
    if (victim.battle_prm_fire != 0) {
      enemy_hp[slot] = std::max(0, enemy_hp[slot] - victim.battle_prm_fire);
      enemy(slot).damage(victim.battle_prm_fire);
    } else {
      draw_magic_circles({0, 120, 0}, 0.5f, colours::blue, colours::blue);
      unharmed += victim.name + "には炎がきかなかった\n";
    }
  }
  sound1.PlaySound_one(se_name::ATTACK, 0.6f);
  disp_renew();
  if (!unharmed.empty()) say("[OPEN:5]" + unharmed + "[ENTER]");
}

}  // namespace orvanta
