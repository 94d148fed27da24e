// The kinds of hints, news and rumours, and the names of the interface colours.
#pragma once

#include "platform/base/enumeration.h"

namespace orvanta {

ORVANTA_ENUM(hint_type, NONE, RULE, TECH, KODAI, MORI, HIGH, RARE);

ORVANTA_ENUM(news_type, NONE, NORMAL, DAY, LIVE, EVENT, MAIL, REVIEW);

// What a rumour tells of. NONE marks a free slot of the pool.
ORVANTA_ENUM(voice_type, NONE, BOX, PLANT, ANIMAL, SPIRIT, HUMAN, ANCIENT, MEMO);

// How a rumour was learnt: told or found by radar; a marked place; the record of a visit.
ORVANTA_ENUM(voice_form, NONE, TALK, MARK, RECORD);

ORVANTA_ENUM(color_name, NONE, WHITE, GRAY, CREAM, CREAM_DARK, BACK_BLUE, BACK_YELLOW, BACK_BROWN, BACK_GREEN,
             BACK_PURPLE, BACK_RED, BACK_PINK, HP_GREEN, HP_YELLOW, HP_RED, TREASURE_RANK1, TREASURE_RANK2,
             TREASURE_RANK3, TREASURE_RANK4, TREASURE_BTN, RECENT_VOICE, OLD_VOICE, SHINE_PINK, SHINE_BLUE, SHINE_GREEN,
             SHINE_YELLOW);

}  // namespace orvanta
