// The screens, overlays and look-mode states that one part of the game can request of another.
#pragma once

#include "platform/base/enumeration.h"

namespace orvanta {

// The main screen.
ORVANTA_ENUM(gamemode, NONE, TITLE, OTHER, VOICE, MOVE, HINT, SHOP, LOOK, ENDING);

// The overlay above the main screen.
ORVANTA_ENUM(submode, OFF, ITEM_BOX, ITEM_INFO, AREA_VIEW, SOUND, PLAYER_DATA, HINT_VIEW, TEXT_INFO);

// The states of the screen that explores an area.
ORVANTA_ENUM(lookmode, NONE, START_WITH_OPENING, START_ON_WINDCAVE, START_TUTORIAL, START_SIMPLE, NORMAL, OPEN1,
             OPEN_EMPTY, OPEN_EVENT, BACK_TO_MOVE, GO_ENDING, EVENT, EVENT_AFTER1, EVENT_AFTER2, EVENT_AFTER3,
             END_OF_TUTORIAL, USE_MAGIC_WIN, USE_LIGHT_DEVIL, EV_AFTER_FLOWERBOMB, EV_AFTER_JUNGLER, EV_AFTER_HANGYO);

// The layout of the text overlay.
ORVANTA_ENUM(window_type, MESSAGE, LOOK_OPENING, LOOK_OPENING_WITH_MESSAGE, LOOK_OPENING_WINDCAVE, TANSAKU_COMPLETE);

}  // namespace orvanta
