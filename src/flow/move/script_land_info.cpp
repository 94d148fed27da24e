/*
 * Fills and fades the label of one land. disp_first sets the name and hands three fixed treasures
 * to the icons, while color_fade is driven by the map's zoom and also switches the whole label off
 * when it is faint.
 */
#include "flow/move/script_land_info.h"

#include "platform/text/text.h"
#include "presentation/script_item_icon.h"
#include "state/data.h"

namespace orvanta {
namespace {

using enum item_type;

// The row is the land's number, the same index as in land_p, so the order must not change.
constexpr item_type key_treasures[][3] = {
    {ANCIENT_MASK, BOSS_BADGE, GOLEM_HEART},       // MOON
    {ANCIENT_MEDAL, HUMMER_DRAGON, SHURIKEN},      // OWL
    {ANCIENT_BOOK, WHISTLE_GOLD, BALLGOLD},        // CLOUD
    {ANCIENT_RING, GLASS_GOURMET, NECKLACE_PINK},  // ANGEL
    {ANCIENT_BOOTS, ANIMAL_RING, ANCIENT_CROWN},   // SUN
    {SHIELD_ANCIENT, FROG_HAT, DEVILEYE},          // GOAT
    {ANCIENT_NECK, FROG_GLOVES, ANIMAL_CROWN},     // APE
    {ANCIENT_KAME, UROKO_HANGYO, MAJO_BOOK},       // SEA
    {ANCIENT_STICK, SWORD_DRAGON, DISH_GOURMET},   // TAKO
    {SWORD_ANCIENT, LIFE_CANDLE, ZENCLOUD},        // HEART
};

}  // namespace

script_land_info::script_land_info(object& owner, const data& state)
    : component(owner),
      data1(state),
      land_name(owner.find<text>("land_name")),
      pf_item{&owner.find<script_item_icon>("pf_item1"), &owner.find<script_item_icon>("pf_item2"),
              &owner.find<script_item_icon>("pf_item3")} {}

void script_land_info::disp_first(int land1) {
  // A number without a row leaves the label as it was.
  if (land1 < 0 || land1 >= std::ssize(key_treasures)) return;
  land_name.set(data1.land_p[land1].name);
  for (std::size_t i = 0; i < pf_item.size(); ++i) pf_item[i]->disp_treasure(key_treasures[land1][i]);
}

void script_land_info::color_fade(float a) {
  self.look()->tint = land_name.tint = colours::white.with_alpha(a);
  // At a map fade of 0.6 the label gets 0.4 and is hidden. The treasure icons are not tinted here.
  set_active(a >= 0.5f);
}

}  // namespace orvanta
