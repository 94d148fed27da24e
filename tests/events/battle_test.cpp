/*
 * Plays whole battles through the game's own buttons and item box, and checks what they leave
 * behind in the player, the block and the battle state. A test first adjusts the player's
 * belongings or the event tables, then starts the fight, then alternates presses with reading the
 * messages until the game waits again. Most enter through start_fight(), which insists that the
 * battle is ready for input; those whose battle ends before a turn is taken use meet() alone.
 */
#include "platform/store/memory_save_store.h"
#include "support/eventful.h"
#include "support/rummaging.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum event_type;

class fighting : public eventful {
 protected:
  using eventful::eventful;

  // The default of nine leaves spares, so a weapon that breaks does not leave the hand empty in
  // the middle of a test.
  void arm_with(item_type weapon, int count = 9) {
    held(weapon) = count;
    player.equip2 = weapon;
  }
  void learn_three_spells() { player.treasure[item_type::ANCIENT_BOOK] = 4; }
  // So that a long battle cannot be lost.
  void declaw_enemies() {
    for (event_parameter& row : data1.event_p) row.battle_atk = 0;
  }
  // The assertion leaves only this helper, not the test that called it. A battle that closes
  // during its opening text never reaches this mode and cannot be started this way.
  void start_fight(event_type enemy) {
    meet(enemy);
    read_on();
    ASSERT_EQ(battle().mode, event_mode_battle::WAIT_INPUT);
  }
  // Sets the count to exactly one, whatever was held before, and waits for the box to close. The
  // turn has only begun when this returns, so callers read on afterwards.
  void use(item_type item) {
    held(item) = 1;
    ASSERT_TRUE(game.press("btn_item_box"));
    ASSERT_TRUE(use_from_box(game, item));
    ASSERT_TRUE(game.step_until([&] { return !game.has_scene("sub_itembox"); }, 60));
    EXPECT_FALSE(game.can_press("btn_attack")) << "a second action in the same turn";
  }
  script_enemy& enemy(int slot) { return *battle().pf_enemy_script[slot]; }
};

// Every battle, fresh and once finished, can be fought to its end and comes back to the field.
TEST_F(fighting, every_battle_comes_back_to_the_field) {
  declaw_enemies();
  arm_with(item_type::BAZOOKA, 99);
  item_parameter& bazooka = data1.item_p[item_type::BAZOOKA];
  // Rocks and ghosts are hit with their own values, so all three are raised to let the one weapon
  // finish any enemy quickly.
  bazooka.attack_p = bazooka.atkrock_p = bazooka.atkghost_p = 9999;
  for (int each = 0; each < enum_count<event_type>; ++each) {
    const auto foe = static_cast<event_type>(each);
    if (data1.event_p[foe].class_name != "event_battle") continue;
    for (const bool finished_before : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", enum_name(foe), finished_before ? " finished" : ""));
      player.health = player.health_max();  // Opening a block costs health.
      game.place(spot, foe, 0);
      if (finished_before) data1.set_block_status(spot, block_status::EVENT_FINISH);
      // A copy, taken before the block is opened again, to compare with what the player owns after
      // the battle.
      const auto belongings = player.item_have;
      revisit();
      read_on();
      // A riddle on a panel takes its first answer.
      while (!HasFatalFailure() && game.can_press("btn_ask_ok")) press_and_read_on("btn_ask_ok");
      fight_it_out();
      // Assertions inside the helpers return only from the helpers, so the failure has to be
      // passed on here to stop the loop.
      ASSERT_FALSE(HasFatalFailure());
      EXPECT_TRUE(field_at_rest(game));
      if (finished_before) {
        EXPECT_TRUE(finished()) << "a finished block stays finished";
        EXPECT_EQ(player.item_have, belongings) << "a finished block gives nothing more";
      }
      EXPECT_FALSE(data1.battle_on_going);
      EXPECT_EQ(player.battle_interrupt_penalty, 0);
      EXPECT_THAT(take_faults(game), testing::IsEmpty());
    }
  }
}

TEST_F(fighting, a_victory_pays_and_finishes_the_block) {
  arm_with(item_type::SWORD2);
  start_fight(DEVILGP1);
  EXPECT_TRUE(data1.battle_on_going);
  EXPECT_TRUE(game.shows_text("にげる"));
  const int coins = data1.val_item1;
  fight_it_out();
  EXPECT_TRUE(finished());
  // Nothing was held beforehand, so the total equals the reward. It was read before the fight, and
  // the second visit below must not add to it.
  EXPECT_EQ(held(item_type::COIN_EVIL), coins);
  EXPECT_FALSE(data1.battle_on_going);
  EXPECT_EQ(player.battle_interrupt_penalty, 0);

  revisit();
  read_on();
  EXPECT_TRUE(field_at_rest(game));
  EXPECT_EQ(held(item_type::COIN_EVIL), coins);
}

TEST_F(fighting, a_defeat_leaves_the_enemy_where_it_was) {
  start_fight(KENSHI);
  player.health = 1;
  for (int turn = 0; turn < 9 && player.health > 0; ++turn) {
    ASSERT_TRUE(press_when_ready(game, "btn_attack"));
    // Ends on either outcome of the turn: the player is down, or the next attack can be chosen.
    game.step_until([&] { return player.health == 0 || game.can_press("btn_attack"); });
  }
  read_until_text("もう力が残ってない");
  read_on();
  EXPECT_TRUE(field_at_rest(game));
  EXPECT_FALSE(finished());
}

TEST_F(fighting, running_costs_a_parting_blow_and_a_smoke_ball_nothing) {
  start_fight(DEVILGP3);
  int health = player.health;
  press_and_read_on("btn_run");
  EXPECT_LT(player.health, health - 10);
  EXPECT_FALSE(finished());

  // Refills the health and notes it as the new mark, so that the parting blow above does not count
  // against the smoke ball. The block is unfinished, so the same enemies are met again.
  player.health = health = player.health_max();
  revisit();
  read_on();
  use(item_type::SMOKEBALL);
  read_on();
  EXPECT_TRUE(field_at_rest(game));
  EXPECT_EQ(player.health, health);
}

struct kept_save {
  memory_save_store store;
  driver_options options() {
    driver_options with_store;
    with_store.store = &store;
    return with_store;
  }
};

// The order of the bases matters. kept_save is built first, so its store exists when options()
// hands its address to the fixture, and it is destroyed last, after the game that uses it.
class quitting : protected kept_save, public fighting {
 protected:
  quitting() : fighting(options()) {}
};

TEST_F(quitting, costs_the_enemies_attack_at_the_next_start) {
  start_fight(DEVILGP1);
  // Each living enemy strikes once with its plain attack value. Worked out before the second run
  // starts, while the battle is still there to be counted.
  const int expected = player.health - battle().alot_of_enemy_alive() * data1.event_p[DEVIL1].battle_atk;
  game.set_focus(false);
  // A second game on the same store while the first is still in its battle. The penalty must be
  // taken from the health once and then be cleared.
  const driver next_run(options());
  EXPECT_EQ(next_run.data1().player1.health, expected);
  EXPECT_EQ(next_run.data1().player1.battle_interrupt_penalty, 0);
}

TEST_F(fighting, a_blow_lands_where_it_was_aimed_and_the_fallen_cannot_be_chosen) {
  declaw_enemies();
  arm_with(item_type::BAZOOKA);
  start_fight(DEVILGP2);
  const auto before = battle().enemy_hp;
  ASSERT_TRUE(game.press("btn_enemy1"));
  // Noted before the shell is fired, because the tap at the end needs the place of an enemy that
  // has fallen by then.
  const vec2 where_it_stood{enemy(1).devil_dmg_pos};
  ASSERT_TRUE(game.press("btn_attack"));
  ASSERT_TRUE(game.press("btn_enemy2"));
  // Proves that the target was changed during the flight. Had the shell landed already, the result
  // below would say nothing about aiming.
  ASSERT_EQ(battle().enemy_hp, before) << "the shell should still be on its way";
  read_on();
  EXPECT_THAT(battle().enemy_hp, ElementsAre(before[0], 0, before[2], 0, 0));

  game.tap(where_it_stood - vec2{40, 0});
  EXPECT_EQ(battle().now_target, 2);
}

TEST_F(fighting, a_weapon_of_several_blows_spreads_them) {
  declaw_enemies();
  arm_with(item_type::SLINGSHOT);
  data1.item_p[item_type::SLINGSHOT].attcktype = attack_type::BOMB;  // It never misses.
  data1.item_p[item_type::SLINGSHOT].attack_p = 0;
  start_fight(DEVILGP3);
  const auto before = battle().enemy_hp;
  press_and_read_on("btn_attack");
  int hit = 0;
  // A slot counts once however often it is hit, so the sum matches the number of blows only if
  // each went to a different enemy.
  for (int slot = 0; slot < event_battle::ENEMYMAX; ++slot) hit += battle().enemy_hp[slot] < before[slot];
  EXPECT_EQ(hit, data1.item_p[item_type::SLINGSHOT].times_p);
}

TEST_F(fighting, worn_equipment_breaks_and_the_last_one_leaves_its_slot_empty) {
  declaw_enemies();
  arm_with(item_type::SWORD1, 2);
  held(item_type::SHIELD1) = 1;
  player.equip1 = item_type::SHIELD1;
  // One point short of breaking, so a single turn finishes both. The sword has a spare, which
  // stays in hand with its damage back at 0; the shield has none, so its slot is emptied.
  player.item_dmg[item_type::SWORD1] = player.item_dmg[item_type::SHIELD1] = 99;
  start_fight(DEVILGP3);
  press_and_read_on("btn_attack");
  EXPECT_EQ(held(item_type::SWORD1), 1);
  EXPECT_EQ(player.equip2, item_type::SWORD1);
  EXPECT_EQ(player.item_dmg[item_type::SWORD1], 0);
  EXPECT_EQ(held(item_type::SHIELD1), 0);
  EXPECT_EQ(player.equip1, item_type::NONE);
}

TEST_F(fighting, helpers_answer_their_call) {
  declaw_enemies();
  const struct {
    event_type battle;
    int after_one_turn;
  } parties[] = {{CHIKEI_JASHIN1, 3}, {CHIKEI_TOUZOKU, 3}, {R12_CHITEI, 2}};
  for (const auto& party : parties) {
    SCOPED_TRACE(enum_name(party.battle));
    start_fight(party.battle);
    // The leader stands alone at first. One turn brings the helpers: two for the first two
    // parties, one for R12_CHITEI.
    EXPECT_EQ(battle().alot_of_enemy_alive(), 1);
    press_and_read_on("btn_attack");
    EXPECT_EQ(battle().alot_of_enemy_alive(), party.after_one_turn);
    press_and_read_on("btn_run");
  }
}

TEST_F(fighting, a_fallen_zombie_is_replaced_in_the_fourth_turn) {
  declaw_enemies();
  arm_with(item_type::BAZOOKA);
  start_fight(R07_ZOMBIE);
  const int party = battle().alot_of_enemy_alive();
  press_and_read_on("btn_attack");
  // Bare hands from here on, so that no further zombie falls while the turns pass. The gap stays
  // open before turns 2, 3 and 4 and is filled when the fourth is over.
  player.equip2 = item_type::NONE;
  for (int turn = 2; turn <= 4; ++turn) {
    EXPECT_EQ(battle().alot_of_enemy_alive(), party - 1);
    press_and_read_on("btn_attack");
  }
  EXPECT_EQ(battle().alot_of_enemy_alive(), party);
}

TEST_F(fighting, the_thieves_fall_with_their_leader) {
  declaw_enemies();
  arm_with(item_type::BAZOOKA);
  start_fight(CHIKEI_TOUZOKU);
  press_and_read_on("btn_attack");
  // The first attack used up the turn in which the helpers arrive. Now the leader falls to the
  // next hit, and the battle must end although his helpers still stand.
  battle().enemy_hp[0] = 1;
  press_and_read_on("btn_attack");
  EXPECT_TRUE(field_at_rest(game));
  EXPECT_TRUE(player.owns(item_type::BOSS_BADGE));
}

TEST_F(fighting, the_witch_cannot_be_hurt_in_company_and_wakes_her_pots) {
  declaw_enemies();
  arm_with(item_type::BAZOOKA, 99);
  start_fight(CHIKEI_HILL_MAJO);
  const int full = battle().enemy_hp[0];
  // Counts down so that the last tap leaves slot 0, the witch, as the target of the attack that
  // follows.
  for (int slot = event_battle::ENEMYMAX - 1; slot >= 0; --slot) {
    game.tap(vec2{enemy(slot).self.world_position()} + vec2{0, 80});
    ASSERT_EQ(battle().now_target, slot) << "each of the crowded row must be within reach";
  }
  press_and_read_on("btn_attack");
  EXPECT_EQ(battle().enemy_hp[0], full);
  EXPECT_EQ(player.item_dmg[item_type::BAZOOKA], 1) << "a shell that misses wears the bazooka all the same";

  // Far more sleep than twelve turns would use up at one a turn, so it can reach 0 only if the pot
  // is woken.
  enemy(1).sleep_cnt = 99;
  for (int turn = 0; turn < 12 && enemy(1).sleep_cnt > 0; ++turn) press_and_read_on("btn_attack");
  EXPECT_EQ(enemy(1).sleep_cnt, 0);

  // Clears away her company directly, after which the ordinary attacks must be able to bring her
  // down.
  for (int pot = 1; pot < event_battle::ENEMYMAX; ++pot) battle().enemy_hp[pot] = 0;
  fight_it_out();
  EXPECT_TRUE(player.owns(item_type::MAJO_BOOK));
}

TEST_F(fighting, a_golem_curls_up_then_flees_but_not_in_its_sleep) {
  // Three waking turns: it stands in the first, is curled up after the second and is gone after
  // the third. The turns spent asleep do not count, and its flight finishes the block without the
  // jewel.
  data1.event_p[GOLEM1].battle_run = 3;
  learn_three_spells();
  start_fight(GOLEM1);
  use(item_type::MAGIC_SLP);
  read_on();
  const int health = player.health;
  while (enemy(0).sleep_cnt > 0) press_and_read_on("btn_attack");
  EXPECT_EQ(player.health, health);

  press_and_read_on("btn_attack");
  EXPECT_FALSE(enemy(0).golem_round);
  press_and_read_on("btn_attack");
  EXPECT_TRUE(enemy(0).golem_round);
  press_and_read_on("btn_attack");
  EXPECT_TRUE(field_at_rest(game));
  EXPECT_TRUE(finished());
  EXPECT_EQ(held(item_type::JEWEL2), 0);
}

TEST_F(fighting, spells_are_counted_whether_or_not_they_work) {
  learn_three_spells();
  declaw_enemies();
  start_fight(DEVIL5);
  EXPECT_TRUE(game.shows_text("呪文あと3回"));
  // The first two have no effect on this enemy and the third works, yet each takes one of the
  // three spells.
  const std::pair<item_type, std::string_view> casts[] = {{item_type::MAGIC_SLP, "しかし相手には効かないようだ"},
                                                          {item_type::MAGIC_FIR, "には炎がきかなかった"},
                                                          {item_type::MAGIC_POW, "プレイヤーの力がアップした"}};
  for (const auto& [spell, report] : casts) {
    use(spell);
    read_until_text(report);
    read_on();
  }
  use(item_type::NUTS1);
  read_on();
  EXPECT_TRUE(game.shows_text("呪文あと0回"));
  EXPECT_EQ(battle().enemy_hp[0], data1.event_p[DEVIL5].battle_hp);
  EXPECT_EQ(battle().magic_power_plus, 30);
  // The count starts at 1, and three spells and the nuts each took a turn. The nuts are no spell,
  // so the spell count stays at 0.
  EXPECT_EQ(battle().turn1, 5);
}

TEST_F(fighting, fire_thaws_the_ice_box) {
  learn_three_spells();
  start_fight(ICEBOX1);
  EXPECT_TRUE(game.shows_text("もどる"));
  use(item_type::MAGIC_FIR);
  read_on();
  EXPECT_TRUE(finished());
  EXPECT_GT(held(data1.get_item1), 0);
  EXPECT_GT(held(data1.get_item2), 0);
}

TEST_F(fighting, a_script_can_strengthen_the_enemies_and_send_a_second_wave) {
  declaw_enemies();
  arm_with(item_type::BAZOOKA, 99);
  start_fight(CHIKEI_LAKE3);
  EXPECT_EQ(battle().alot_of_enemy_alive(), 3);
  // Strengthened to 130 percent in whole numbers, the same cut as in strength_of().
  EXPECT_EQ(battle().enemy_hp[0], data1.event_p[DEVIL4].battle_hp * 130 / 100);
  // The second wave shows in slot 0 turning into DRAGON1. The limit of 20 turns keeps the test
  // from hanging if it never comes.
  for (int turn = 0; turn < 20 && enemy(0).event1 != DRAGON1; ++turn) press_and_read_on("btn_attack");
  EXPECT_EQ(battle().alot_of_enemy_alive(), 1);
  fight_it_out();
  EXPECT_TRUE(finished());
  EXPECT_EQ(held(item_type::SWORD_GOD), 1);
}

TEST_F(fighting, the_hard_rock_keeps_its_cracks_between_visits) {
  arm_with(item_type::BAZOOKA);
  start_fight(HARDROCK);
  press_and_read_on("btn_attack");
  const int cracked = battle().enemy_hp[0];
  EXPECT_LT(cracked, data1.event_p[HARDROCK].battle_hp);
  press_and_read_on("btn_run");
  revisit();
  read_on();
  EXPECT_EQ(battle().enemy_hp[0], cracked);
}

// The saved cracks are read when the script lines the rock up; an opening that goes straight to the fight starts whole.
TEST_F(fighting, only_a_rock_that_its_script_lines_up_keeps_its_saved_cracks) {
  const int whole = data1.event_p[HARDROCK].battle_hp;
  // A copy, because the loop overwrites the text in the table. The second opening ends at once
  // without lining the rock up.
  const std::string lined_up = data1.event_p[HARDROCK].text;
  const std::pair<std::string, int> openings[] = {{lined_up, 100}, {"かたい岩だ[END]", whole}};
  for (const auto& [script, hp] : openings) {
    SCOPED_TRACE(script);
    data1.event_p[HARDROCK].text = script;
    game.place(spot, HARDROCK, 0);
    // Planted by hand as the saved hit points, before the visit that may read it.
    data1.current_area().block.at(spot).ev_buf = 100;
    revisit();
    read_on();
    ASSERT_EQ(battle().mode, event_mode_battle::WAIT_INPUT);
    EXPECT_EQ(battle().enemy_hp[0], hp);
    press_and_read_on("btn_run");
  }
}

TEST_F(fighting, a_ghost_can_be_laid_to_rest_without_a_blow) {
  held(item_type::FLOWER_SPOIL) = 1;
  // The flower settles the matter during the opening text, so no button is pressed and
  // start_fight() would not fit.
  meet(GHOST1);
  read_on();
  EXPECT_TRUE(finished());
  EXPECT_EQ(held(item_type::COIN_EVIL), 6);
}

TEST_F(fighting, a_battle_without_an_enemy_is_reported_and_closes) {
  // This text brings no enemy forward. The battle must close by itself, clear its running mark and
  // leave exactly one fault, which names the event.
  data1.event_p[CHIKEI_LAKE3].text = "だれもいない[END]";
  meet(CHIKEI_LAKE3);
  read_on();
  EXPECT_TRUE(field_at_rest(game));
  EXPECT_FALSE(data1.battle_on_going);
  EXPECT_THAT(take_faults(game), ElementsAre(HasSubstr("CHIKEI_LAKE3")));
}

}  // namespace
}  // namespace orvanta
