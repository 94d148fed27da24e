/*
 * Picks one line of advice by walking a fixed table of goals and stopping at the first that the
 * player has not reached. Nothing is remembered between calls, so the answer follows the player's
 * items alone.
 */
#include "menus/player_sheet/advice.h"

#include "state/player/player_status.h"

namespace orvanta {
namespace {

using enum item_type;

// A treasure that is owned but broken is not held.
enum reached_when { owned, held };

struct goal {
  reached_when test;
  item_type item;
  std::string_view advice;
};

// The order is the priority. The line for ANCIENT_CROWN says that all the ancient treasures are
// gathered, which holds only because the ten goals before it must be reached first. A new goal
// placed higher up hides the advice of those below it until it is reached.
constexpr goal goals[] = {
    {owned, ANCIENT_BOOTS, "「太陽の森」の神殿にいくのじゃ\n移動に便利なブーツがあるぞ。"},
    {owned, ANCIENT_BOOK, "「雲の森」の神殿にいくのじゃ。\n呪文がつかえるようになるぞ。"},
    {owned, SHIELD_ANCIENT, "「やぎの森」の神殿にいくのじゃ。\nITEM_SHIELD_ANCIENTを手に入れるのだ。"},
    {owned, SWORD_ANCIENT, "「ハートの森」の神殿にいくのじゃ。\nITEM_SWORD_ANCIENT手に入れるのだ。"},
    {owned, ANCIENT_STICK, "「タコの森」の神殿にいくのじゃ。\nITEM_ANCIENT_STICKを手に入れるのだ。"},
    {owned, ANCIENT_KAME, "「海の森」の神殿にいくのじゃ。\nITEM_ANCIENT_KAMEを手に入れるのだ。"},
    {owned, ANCIENT_NECK, "「さるの森」の神殿にいくのじゃ。\nITEM_ANCIENT_NECKを手に入れるのだ。"},
    {owned, ANCIENT_RING, "「天使の森」の神殿にいくのじゃ。\nITEM_ANCIENT_RINGを手に入れるのだ。"},
    {owned, ANCIENT_MASK, "「月の森」の神殿にいくのじゃ。\nITEM_ANCIENT_MASKを手に入れるのだ。"},
    {owned, ANCIENT_MEDAL, "「ふくろうの森」の神殿にいくのじゃ。\nITEM_ANCIENT_MEDALを手に入れるのだ。"},
    {owned, ANCIENT_CROWN, "すべての古代のお宝があつまったね。\n「古代王の像」にいくのじゃ。"},
    {held, ANIMALNOTE, "「太陽の森」の「どうぶつ調査隊」にいくのじゃ。\n隊長に話をきこう。"},
    {owned, ANIMAL_RING, "動物を「10種類」調査できたら、\nどうぶつ調査隊の「隊長」に会いに行こう。"},
    {owned, WHISTLE_GOLD, "「雲の森」の「くつろぎ像」にいくのじゃ。\n困ってる人を助けてみては？"},
    {owned, GLASS_GOURMET, "「天使の森」の「グルメの塔」にいくのじゃ。\nお腹をすかした人がいるぞ"},
    {owned, FROG_GLOVES, "「さるの森」の「緑カエル宮殿」に\nカエルコインを持って行こう。"},
    {owned, UROKO_HANGYO, "「海の森」の「半魚人たち」に\n会いにいくのじゃ。"},
    {owned, FROG_HAT, "「やぎの森」の「白カエル宮殿」に\nカエルコインを持って行こう。"},
    {owned, LIFE_CANDLE, "「ハートの森」の「王家の墓」にいくのじゃ。\n悪霊退治をしておくれ。"},
    {owned, SWORD_DRAGON, "「タコの森」の「赤い火山」の中に\n入るのじゃ。"},
    {owned, HUMMER_DRAGON, "「ふくろうの森」の「青い火山」の中に\n入るのじゃ。"},
    {held, BALLGOLD, "「雲の森」に「人面箱」がある。\nこれを開くカギが必要なんじゃ。"},
    {held, NECKLACE_PINK, "「天使の森」に「桜の大樹」がある。\n観光客に話を聞こう。"},
    {held, GOLEM_HEART, "「ゴールデンゴーレム」が\n「月の森」にいるらしいぞ。"},
    {held, MAJO_BOOK, "「海の森」の「魔法使い」に会いに行こう。"},
    {held, DISH_GOURMET, "「さすらいの美食家」が\n「タコの森」にいるよ。"},
    {held, DEVILEYE, "「やぎの森」に\n「邪神像ゴールド」があるらしい。"},
    {held, ZENCLOUD, "「ハートの森」の「仙人」に会いにいこう。"},
    {held, ANIMAL_CROWN, "どうぶつ調査はおわったかい？"},
    {held, SHURIKEN, "「ふくろうの森」の「剣士」に会いにいこう。"},
};

}  // namespace

std::string_view advice_for(const player_status& player) {
  for (const goal& next : goals) {
    // A held goal can be lost again: if the count of ANIMALNOTE returns to 0, its advice comes
    // back, even when later goals are reached.
    const bool reached = next.test == owned ? player.owns(next.item) : player.item_have[next.item] != 0;
    // The view points at a string literal, so it stays valid after the call.
    if (!reached) return next.advice;
  }
  // Every goal in the table is reached.
  return "やったね";
}

}  // namespace orvanta
