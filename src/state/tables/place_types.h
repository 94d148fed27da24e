// The lands of the kingdom and the special places that event groups carry.
#pragma once

#include "platform/base/enumeration.h"

namespace orvanta {

// An area always has a land; an event group with NONE roams over all of them.
ORVANTA_ENUM_FROM(land_type, -1, NONE, MOON, OWL, CLOUD, ANGEL, SUN, GOAT, APE, SEA, TAKO, HEART);

// Each selects a landmark layout.
ORVANTA_ENUM_FROM(special_area, -1, NONE, KING, CAMP1, CAMP2, CAMP_ANI, BLACKMARKET, TREE1, SAKURA, VOLCANO, HILL,
                  NEHAN, FACTORY, LAKE1, LAKE2, LAKE_EVIL, HOLE, KEN_CAVE, TEMPLE_SWORD, TEMPLE_BOOTS, TEMPLE_SHIELD,
                  TEMPLE_MIZUGAME, TEMPLE_BOOK, TEMPLE_RING, TEMPLE_MEDAL, TEMPLE_STICK, TEMPLE_NECK, TEMPLE_MASK,
                  TEMPLE_DRAGONR, TEMPLE_DRAGONB, TEMPLE_FROG1, TEMPLE_FROG2, TREEHOUSE1, TREEHOUSE2, TREEHOUSE3,
                  TREEHOUSE4, TREEHOUSE5, TREEHOUSE6, TREEHOUSE7, TREEHOUSE8, TREEHOUSE9, TREEHOUSE10, LAKE_FAIRY,
                  LAKE_HANGYO, BOSS_TOUZOKU, WINDCAVE, TEMPLE_LAKE, HOUSE_GOURMET, HOUSE_DOCTOR, HILL_KEMONO, HILL_MOON,
                  HILL_FISH, HILL_SLEEP, HILL_FIRE, HILL_LIZARD, HILL_MUSHI, HILL_BIRD, HILL_MAJO, TOMB_NML, TOMB_SP,
                  REDBOX, BODAIJU, JASHIN1, JASHIN2);

}  // namespace orvanta
