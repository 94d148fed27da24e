// What chests, plants, warehouses and tombs hold. A block's parameter picks the entry, so a repeated entry is commoner.
#pragma once

#include "state/tables/parameters.h"

namespace orvanta::item_pools {

using enum item_type;

// 31 entries, with the weights made by repetition: SWORD1 fills 6, HUMMER1 and SHIELD1 7 each,
// KEY_SILVER 2, and the other nine items one each. Because the position is what gets picked,
// inserting or reordering entries changes what a given parameter yields, here and in the other
// pools.
inline constexpr itemgroup common_chest[] = {
    {SWORD1, 1, NONE, 0, 0},        {SWORD1, 1, NONE, 0, 0},      {SWORD1, 2, NONE, 0, 0},
    {SWORD1, 3, NONE, 0, 1},        {SWORD1, 3, NONE, 0, 1},      {SWORD1, 4, NONE, 0, 1},
    {SWORD2, 1, NONE, 0, 1},        {SLINGSHOT, 1, NONE, 0, 1},   {SWORD_MOMO, 1, NONE, 0, 1},
    {HUMMER1, 1, NONE, 0, 0},       {HUMMER1, 1, NONE, 0, 0},     {HUMMER1, 2, NONE, 0, 0},
    {HUMMER1, 2, NONE, 0, 0},       {HUMMER1, 3, NONE, 0, 1},     {HUMMER1, 3, NONE, 0, 1},
    {HUMMER1, 4, NONE, 0, 1},       {SHIELD1, 1, NONE, 0, 0},     {SHIELD1, 1, NONE, 0, 0},
    {SHIELD1, 1, NONE, 0, 1},       {SHIELD1, 1, NONE, 0, 1},     {SHIELD1, 2, NONE, 0, 1},
    {SHIELD1, 2, NONE, 0, 1},       {SHIELD1, 3, NONE, 0, 1},     {KEY_SILVER, 1, NONE, 0, 1},
    {KEY_SILVER, 1, NONE, 0, 1},    {RADAR_ITEM, 1, NONE, 0, 0},  {RADAR_HUMAN, 1, NONE, 0, 0},
    {RADAR_ANIMAL, 1, NONE, 0, 0},  {RADAR_FAIRY, 1, NONE, 0, 0}, {RADAR_PLANT, 1, NONE, 0, 0},
    {RADAR_ANCIENT, 1, NONE, 0, 0},
};

// No item repeats among these 17 entries, so variety comes from the choice of item alone. The
// counts are larger than in the common chest: SWORD1 comes as 12 here, but as 4 at most there.
inline constexpr itemgroup silver_chest[] = {
    {SWORD1, 12, NONE, 0, 1},       {SWORD2, 3, NONE, 0, 1},      {SWORD3, 2, NONE, 0, 1},
    {SLINGSHOT, 5, NONE, 0, 1},     {HUMMER1, 16, NONE, 0, 1},    {HUMMER2, 2, NONE, 0, 1},
    {SHIELD3, 1, NONE, 0, 1},       {SWORD_MOMO, 4, NONE, 0, 1},  {MAGIC_POW, 3, NONE, 0, 1},
    {MAGIC_WIN, 3, NONE, 0, 1},     {MAGIC_SLP, 3, NONE, 0, 1},   {MAGIC_FIR, 3, NONE, 0, 1},
    {RADAR_ITEM, 5, NONE, 0, 1},    {RADAR_PLANT, 5, NONE, 0, 1}, {RADAR_HUMAN, 5, NONE, 0, 1},
    {RADAR_ANCIENT, 5, NONE, 0, 1}, {RADAR_FAIRY, 5, NONE, 0, 1},
};

// Unlike the two pools above, each entry pairs its main item with a second one: one MAGIC_FLY with
// the first five, three POTION1 with the last four.
inline constexpr itemgroup gold_chest[] = {
    {SWORD3, 8, MAGIC_FLY, 1, 2},   {HUMMER2, 15, MAGIC_FLY, 1, 2},   {MORNINGSTAR, 10, MAGIC_FLY, 1, 2},
    {SHIELD3, 8, MAGIC_FLY, 1, 2},  {SLINGSHOT, 30, MAGIC_FLY, 1, 2}, {MAGIC_SLP, 20, POTION1, 3, 2},
    {MAGIC_WIN, 20, POTION1, 3, 2}, {MAGIC_FIR, 25, POTION1, 3, 2},   {JEWEL2, 5, POTION1, 3, 2},
};

// Two of the eight entries lead with SWORD3 at 5. They are not duplicates, as one brings 5
// SLINGSHOT and the other 15 RADAR_HUMAN.
inline constexpr itemgroup ice_chest[] = {
    {SWORD1, 30, SHIELD3, 3, 2},          {SWORD3, 5, SLINGSHOT, 5, 2},          {HUMMER1, 20, POTION1, 1, 2},
    {MORNINGSTAR, 3, RADAR_FAIRY, 15, 2}, {SLINGSHOT, 15, RADAR_ANCIENT, 15, 2}, {MAGIC_SLP, 8, RADAR_PLANT, 15, 2},
    {MAGIC_WIN, 8, RADAR_ITEM, 15, 2},    {SWORD3, 5, RADAR_HUMAN, 15, 2},
};

// The first five entries add one JEWEL1, the last five add 3 of some SRADAR item. MORNINGSTAR at 2
// stands once in each half, so it leads 2 of the 10 entries.
inline constexpr itemgroup ghost[] = {
    {SWORD1, 20, JEWEL1, 1, 1},           {HUMMER1, 20, JEWEL1, 1, 1},        {SHIELD3, 3, JEWEL1, 1, 1},
    {MORNINGSTAR, 2, JEWEL1, 1, 1},       {POTION1, 2, JEWEL1, 1, 1},         {MORNINGSTAR, 2, SRADAR_FAIRY, 3, 1},
    {SLINGSHOT, 8, SRADAR_ANCIENT, 3, 1}, {MAGIC_SLP, 5, SRADAR_PLANT, 3, 1}, {MAGIC_WIN, 5, SRADAR_ITEM, 3, 1},
    {SWORD3, 3, SRADAR_HUMAN, 3, 1},
};

// The two halves of an entry trade off: as ANCPOW goes from 6 to 8, KASEKI falls from 4 to 1. The
// first entry is there twice and so fills 2 of the 5 places.
inline constexpr itemgroup old_rock[] = {
    {ANCPOW, 6, KASEKI, 4, 1}, {ANCPOW, 6, KASEKI, 4, 1}, {ANCPOW, 7, KASEKI, 3, 1},
    {ANCPOW, 7, KASEKI, 2, 1}, {ANCPOW, 8, KASEKI, 1, 1},
};

// ANCPOW drops by one from entry to entry, from 46 to 42, while the second item moves from KASEKI
// through JEWEL2 to a single JEWEL3.
inline constexpr itemgroup hard_rock[] = {
    {ANCPOW, 46, KASEKI, 12, 2}, {ANCPOW, 45, KASEKI, 15, 2}, {ANCPOW, 44, JEWEL2, 2, 2},
    {ANCPOW, 43, JEWEL2, 3, 2},  {ANCPOW, 42, JEWEL3, 1, 2},
};

// 27 entries, of which MAGIC_LEAF fills 11, NUTS1 7, NUTS2 5, SMOKEBALL 3 and NUTS3 one. The
// repeats of MAGIC_LEAF differ in count, from 1 to 10, so they spread the amount as well as raise
// the odds.
inline constexpr itemgroup tree[] = {
    {NUTS1, 1, NONE, 0, 0},      {NUTS1, 1, NONE, 0, 0},       {NUTS1, 1, NONE, 0, 0},
    {NUTS1, 1, NONE, 0, 0},      {NUTS1, 1, NONE, 0, 0},       {NUTS1, 2, NONE, 0, 0},
    {NUTS1, 2, NONE, 0, 0},      {NUTS2, 1, NONE, 0, 1},       {NUTS2, 1, NONE, 0, 1},
    {NUTS2, 1, NONE, 0, 1},      {NUTS2, 1, NONE, 0, 1},       {NUTS2, 1, NONE, 0, 1},
    {NUTS3, 1, NONE, 0, 2},      {SMOKEBALL, 1, NONE, 0, 0},   {SMOKEBALL, 1, NONE, 0, 1},
    {SMOKEBALL, 1, NONE, 0, 1},  {MAGIC_LEAF, 1, NONE, 0, 0},  {MAGIC_LEAF, 1, NONE, 0, 0},
    {MAGIC_LEAF, 1, NONE, 0, 0}, {MAGIC_LEAF, 2, NONE, 0, 0},  {MAGIC_LEAF, 2, NONE, 0, 0},
    {MAGIC_LEAF, 3, NONE, 0, 1}, {MAGIC_LEAF, 4, NONE, 0, 1},  {MAGIC_LEAF, 6, NONE, 0, 1},
    {MAGIC_LEAF, 8, NONE, 0, 1}, {MAGIC_LEAF, 10, NONE, 0, 1}, {MAGIC_LEAF, 10, NONE, 0, 1},
};

// MUSH1 fills 20 of the 29 places, MUSH2 5, LIGHT_DEVIL 3 and MUSH3 one. The last number of an
// entry does not follow from its item: 15 of the MUSH1 entries have 0 and 5 have 1, so they are
// not interchangeable.
inline constexpr itemgroup grass[] = {
    {MUSH1, 1, NONE, 0, 0},       {MUSH1, 1, NONE, 0, 0}, {MUSH1, 1, NONE, 0, 0},       {MUSH1, 1, NONE, 0, 0},
    {MUSH1, 1, NONE, 0, 0},       {MUSH1, 1, NONE, 0, 0}, {MUSH1, 1, NONE, 0, 0},       {MUSH1, 1, NONE, 0, 0},
    {MUSH1, 1, NONE, 0, 0},       {MUSH1, 1, NONE, 0, 0}, {MUSH1, 1, NONE, 0, 0},       {MUSH1, 1, NONE, 0, 0},
    {MUSH1, 1, NONE, 0, 0},       {MUSH1, 1, NONE, 0, 0}, {MUSH1, 1, NONE, 0, 0},       {MUSH1, 1, NONE, 0, 1},
    {MUSH1, 1, NONE, 0, 1},       {MUSH1, 1, NONE, 0, 1}, {MUSH1, 1, NONE, 0, 1},       {MUSH1, 1, NONE, 0, 1},
    {MUSH2, 1, NONE, 0, 1},       {MUSH2, 1, NONE, 0, 1}, {MUSH2, 1, NONE, 0, 1},       {MUSH2, 1, NONE, 0, 1},
    {MUSH2, 1, NONE, 0, 1},       {MUSH3, 1, NONE, 0, 1}, {LIGHT_DEVIL, 1, NONE, 0, 0}, {LIGHT_DEVIL, 1, NONE, 0, 0},
    {LIGHT_DEVIL, 2, NONE, 0, 0},
};

// Every entry brings 3 POTION1, so only the first item varies. Six of the 11 entries are radars at
// 30, RADAR_ANIMAL among them, which the silver chest lacks.
inline constexpr itemgroup stone_man[] = {
    {MORNINGSTAR, 10, POTION1, 3, 1},  {MAGIC_FLY, 1, POTION1, 3, 1},      {HUMMER2, 20, POTION1, 3, 1},
    {MAGIC_SLP, 20, POTION1, 3, 1},    {SLINGSHOT, 25, POTION1, 3, 1},     {RADAR_ITEM, 30, POTION1, 3, 1},
    {RADAR_PLANT, 30, POTION1, 3, 1},  {RADAR_FAIRY, 30, POTION1, 3, 1},   {RADAR_HUMAN, 30, POTION1, 3, 1},
    {RADAR_ANIMAL, 30, POTION1, 3, 1}, {RADAR_ANCIENT, 30, POTION1, 3, 1},
};

// The warehouse and tomb lists hold plain pairs of item and count, without a second item. All four
// warehouses list 3 POTION1, one KEY_GOLD and some MAGIC_SLP; a change to that common stock has to
// be made in each list.
inline constexpr kura_items warehouse1[] = {
    {SWORD3, 5},     {HUMMER1, 10},     {SHIELD3, 3},      {POTION1, 3},        {ANCPOW, 20}, {KEY_GOLD, 1},
    {MAGIC_SLP, 15}, {RADAR_PLANT, 18}, {RADAR_HUMAN, 10}, {RADAR_ANCIENT, 10}, {FROGGUN, 1},
};

// The one list of the four with SHIELD2 and MORNINGSTAR.
inline constexpr kura_items warehouse2[] = {
    {HUMMER1, 30},     {SHIELD2, 6},        {POTION1, 3},    {ANCPOW, 10},    {KEY_GOLD, 1},
    {RADAR_PLANT, 15}, {RADAR_ANCIENT, 10}, {MAGIC_FIR, 10}, {MAGIC_SLP, 10}, {MORNINGSTAR, 1},
};

// Holds one BAZOOKA, as the fourth list does, where the first has one FROGGUN.
inline constexpr kura_items warehouse3[] = {
    {SWORD1, 30},      {SWORD_MOMO, 10},  {POTION1, 3},    {ANCPOW, 20},    {KEY_GOLD, 1}, {RADAR_ITEM, 12},
    {RADAR_FAIRY, 12}, {RADAR_PLANT, 18}, {MAGIC_SLP, 12}, {MAGIC_WIN, 10}, {BAZOOKA, 1},
};

// Has FAIRY_POWDER where the other three warehouses have ANCPOW, and no radar.
inline constexpr kura_items warehouse4[] = {
    {SLINGSHOT, 15}, {HUMMER2, 12},   {SHIELD1, 20},   {POTION1, 3},    {FAIRY_POWDER, 10},
    {KEY_GOLD, 1},   {MAGIC_WIN, 10}, {MAGIC_SLP, 10}, {MAGIC_FIR, 10}, {BAZOOKA, 1},
};

// GOLD is an item like the others here, so money needs no field of its own. Both tombs list 3000
// of it with one POTION1 and one KEY_GOLD.
inline constexpr kura_items tomb1[] = {
    {GOLD, 3000}, {POTION1, 1}, {KEY_GOLD, 1}, {SWORD3, 5}, {JEWEL2, 1},
};

// Differs from the first tomb in two entries: RADAR_HUMAN and MAGIC_FLY stand in for SWORD3 and
// JEWEL2.
inline constexpr kura_items tomb2[] = {
    {GOLD, 3000}, {POTION1, 1}, {RADAR_HUMAN, 15}, {KEY_GOLD, 1}, {MAGIC_FLY, 1},
};

}  // namespace orvanta::item_pools
