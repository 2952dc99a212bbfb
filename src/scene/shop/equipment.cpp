// The equipment table and the inventory.
#include "scene/shop/equipment.h"

#include <algorithm>
#include <limits>

#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "core/progress_record.h"
#include "texts/items.h"

namespace {

namespace t = texts::items;
// Each kMagicStore row adds this same amount, since those rows carry no param for it; the four
// drops, 1301 to 1304, together raise mpMax by 64000.
constexpr int32_t kMagicPerStore = 16000;

// The oak wand +3 has an id of its own: with +2's id it could never be bought, only paid for.
// Saved games that hold 1402 keep +2.
constexpr EquipmentDef kEquipmentDefs[] = {
    {.id = 1001, .effect = EquipmentEffect::kHeart, .name = t::LEVEL_UP_1, .price = 1000, .shopFlags = {1, 1, 1, 1},
     .description = t::LEVEL_UP_1_ABOUT},
    {.id = 1002, .effect = EquipmentEffect::kHeart, .name = t::LEVEL_UP_2, .price = 2000, .requiredEquipment = 1001,
     .shopFlags = {1, 1, 1, 1}, .description = t::LEVEL_UP_2_ABOUT},
    {.id = 1003, .effect = EquipmentEffect::kHeart, .name = t::LEVEL_UP_3, .price = 4000, .requiredEquipment = 1002,
     .shopFlags = {1, 1, 1, 1}, .description = t::LEVEL_UP_3_ABOUT},
    {.id = 1004, .effect = EquipmentEffect::kHeart, .name = t::LEVEL_UP_4, .price = 8000, .requiredEquipment = 1003,
     .shopFlags = {1, 1, 1, 1}, .description = t::LEVEL_UP_4_ABOUT},
    {.id = 1005, .effect = EquipmentEffect::kHeart, .name = t::LEVEL_UP_5, .price = 16000, .requiredEquipment = 1004,
     .description = t::LEVEL_UP_5_ABOUT},
    {.id = 1101, .effect = EquipmentEffect::kStomp, .name = t::LEAD_SHOES, .price = 1200, .kind = EquipmentKind::kShoes,
     .grade = 1, .shopFlags = {1, 1, 1, 1}, .description = t::LEAD_SHOES_ABOUT, .param1 = 3},
    {.id = 1102, .effect = EquipmentEffect::kStomp, .name = t::SPIKE_SHOES, .price = 3000,
     .kind = EquipmentKind::kShoes, .grade = 2, .shopFlags = {1, 1, 1, 1},
     .description = t::SPIKE_SHOES_ABOUT, .param1 = 4},
    {.id = 1103, .effect = EquipmentEffect::kStomp, .name = t::BUSTER_SHOES, .price = 5800,
     .kind = EquipmentKind::kShoes, .grade = 3, .shopFlags = {1, 1, 1, 1},
     .description = t::BUSTER_SHOES_ABOUT, .param1 = 5},
    {.id = 1104, .effect = EquipmentEffect::kStomp, .name = t::STEEL_SHOES, .price = 11500,
     .kind = EquipmentKind::kShoes, .grade = 4, .shopFlags = {1, 1, 1, 1},
     .description = t::STEEL_SHOES_ABOUT, .param1 = 6},
    {.id = 1105, .effect = EquipmentEffect::kStomp, .name = t::SILVER_SHOES, .price = 20000,
     .kind = EquipmentKind::kShoes, .grade = 5, .description = t::SILVER_SHOES_ABOUT, .param1 = 7},
    {.id = 1106, .effect = EquipmentEffect::kStomp, .name = t::LEGEND_SHOES, .price = 32000,
     .kind = EquipmentKind::kShoes, .grade = 6, .description = t::LEGEND_SHOES_ABOUT, .param1 = 8},
    {.id = 1201, .effect = EquipmentEffect::kCharge, .name = t::BOOK_FIRST_MAGIC, .price = 600,
     .shopFlags = {1, 1, 1, 1}, .description = t::BOOK_FIRST_MAGIC_ABOUT, .param1 = 58, .param2 = 60},
    {.id = 1202, .effect = EquipmentEffect::kCharge, .name = t::BOOK_ILLUSTRATED_MAGIC, .price = 1800,
     .requiredEquipment = 1201, .shopFlags = {1, 1, 1, 1}, .description = t::BOOK_ILLUSTRATED_MAGIC_ABOUT, .param1 = 60,
     .param2 = 65},
    {.id = 1203, .effect = EquipmentEffect::kCharge, .name = t::BOOK_MAGIC_ENCYCLOPEDIA, .price = 5200,
     .requiredEquipment = 1202, .shopFlags = {1, 1, 1, 1}, .description = t::BOOK_MAGIC_ENCYCLOPEDIA_ABOUT,
     .param1 = 62, .param2 = 70},
    {.id = 1204, .effect = EquipmentEffect::kCharge, .name = t::BOOK_ADVANCED_SORCERY, .price = 9500,
     .requiredEquipment = 1203, .shopFlags = {1, 1, 1, 1}, .description = t::BOOK_ADVANCED_SORCERY_ABOUT, .param1 = 64,
     .param2 = 75},
    {.id = 1301, .effect = EquipmentEffect::kMagicStore, .name = t::DROP_1, .price = 600, .shopFlags = {1, 1, 1, 1},
     .description = t::DROP_1_ABOUT},
    {.id = 1302, .effect = EquipmentEffect::kMagicStore, .name = t::DROP_2, .price = 1800, .requiredEquipment = 1301,
     .shopFlags = {1, 1, 1, 1}, .description = t::DROP_2_ABOUT},
    {.id = 1303, .effect = EquipmentEffect::kMagicStore, .name = t::DROP_3, .price = 3900, .requiredEquipment = 1302,
     .shopFlags = {1, 1, 1, 1}, .description = t::DROP_3_ABOUT},
    {.id = 1304, .effect = EquipmentEffect::kMagicStore, .name = t::DROP_4, .price = 7500, .requiredEquipment = 1303,
     .shopFlags = {1, 1, 1, 1}, .description = t::DROP_4_ABOUT},
    {.id = 1401, .effect = EquipmentEffect::kWand, .name = t::OAK_WAND_1, .price = 2400, .kind = EquipmentKind::kWand,
     .grade = 1, .shopFlags = {1, 1, 1, 1}, .description = t::OAK_WAND_1_ABOUT, .param1 = 1},
    {.id = 1402, .effect = EquipmentEffect::kWand, .name = t::OAK_WAND_2, .price = 4800, .kind = EquipmentKind::kWand,
     .grade = 2, .shopFlags = {1, 1, 1, 1}, .description = t::OAK_WAND_2_ABOUT, .param1 = 2},
    {.id = 1404, .effect = EquipmentEffect::kWand, .name = t::OAK_WAND_3, .price = 10000, .kind = EquipmentKind::kWand,
     .grade = 3, .shopFlags = {1, 1, 1, 1}, .description = t::OAK_WAND_3_ABOUT, .param1 = 3},
    {.id = 1403, .effect = EquipmentEffect::kWand, .name = t::MAHOGANY_WAND, .price = 22000,
     .kind = EquipmentKind::kWand, .grade = 4, .shopFlags = {1, 1, 1, 1},
     .description = t::MAHOGANY_WAND_ABOUT, .param1 = 4},
    {.id = 1501, .effect = EquipmentEffect::kRun, .name = t::FEATHER_SOCKS, .price = 1100,
     .kind = EquipmentKind::kSocks, .shopFlags = {1, 1, 1, 1},
     .description = t::FEATHER_SOCKS_ABOUT, .param1 = 420, .param2 = 380, .param3 = 280},
    {.id = 1502, .effect = EquipmentEffect::kRun, .name = t::BEAR_SOCKS, .price = 200, .kind = EquipmentKind::kSocks,
     .shopFlags = {1, 1, 1, 1}, .description = t::BEAR_SOCKS_ABOUT, .param1 = 400, .param2 = 350, .param3 = 250},
    {.id = 2001, .effect = EquipmentEffect::kRing, .name = t::FIRE_RING, .price = 3200, .kind = EquipmentKind::kRing,
     .grade = 1, .shopFlags = {1, 1, 1, 1}, .description = t::FIRE_RING_ABOUT, .param1 = 2, .param2 = 1},
    {.id = 2002, .effect = EquipmentEffect::kRing, .name = t::FIRE_RING_PLUS, .price = 7000,
     .kind = EquipmentKind::kRing, .grade = 2, .description = t::FIRE_RING_PLUS_ABOUT, .param1 = 2, .param2 = 2},
};

// Compares each row with each other row while compiling. The addresses are compared first so that
// a row is not taken for its own duplicate. FindEquipmentDef stops at the first match, so a second
// row with the same id could never be reached, and owning one would make HasEquipment report both.
constexpr bool IdsAreUnique() {
  for (const EquipmentDef& a : kEquipmentDefs)
    for (const EquipmentDef& b : kEquipmentDefs)
      if (&a != &b && a.id == b.id) return false;
  return true;
}
// A repeated id stops the build here, before any inventory can hold it.
static_assert(IdsAreUnique());

int32_t SaturatingAdd(int32_t a, int32_t b) {
  // Widening a before the addition makes the whole sum 64-bit; an int32_t overflow would be
  // undefined. For example 2147483647 + 1 gives 2147483648 here, and the clamp brings it back to
  // 2147483647.
  const int64_t sum = int64_t{a} + b;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Writes the piece's effect straight into the progress record, where it stays. Hearts and magic
// stores add to what is there, so applying one twice counts twice; the other effects assign, so
// the piece given last decides. GiveEquipment calls this once per piece, and nothing recomputes
// the values from the inventory.
void ApplyEffect(const EquipmentDef& d, core::ProgressRecord& p) {
  switch (d.effect) {
    // Current hearts rise along with the maximum, so the new heart comes filled while earlier
    // damage stays: 2 of 3 becomes 3 of 4.
    case EquipmentEffect::kHeart:
      p.hpMax = SaturatingAdd(p.hpMax, 1);
      p.hp = SaturatingAdd(p.hp, 1);
      break;
    case EquipmentEffect::kMagicStore: p.mpMax = SaturatingAdd(p.mpMax, kMagicPerStore); break;
    // Assigned, not added: going from the lead shoes (3) to the spike shoes (4) leaves 4, not 7.
    case EquipmentEffect::kStomp: p.stompDamage = d.param1; break;
    case EquipmentEffect::kCharge:
      p.summonChargeRate = d.param1;
      p.spellChargeRate = d.param2;
      break;
    // The level comes from param1, not from the order of the ids: 1404 sets level 3 and 1403 sets
    // level 4.
    case EquipmentEffect::kWand: p.wandLevel = d.param1; break;
    case EquipmentEffect::kRing:
      // param1 is an index into spirits, so it is checked before the write. Ring 2002 sets the
      // bonus of spirits[2] to 2, over the 1 that 2001 gave.
      if (d.param1 >= 0 && d.param1 < core::kSpiritSlots) p.spirits[d.param1].ringBonus = d.param2;
      break;
    // All three values are replaced together, and they may go down: changing from 1501 to 1502
    // takes 420, 380, 280 to 400, 350, 250.
    case EquipmentEffect::kRun:
      p.runSpeedMax = d.param1;
      p.runSpeedMid = d.param2;
      p.runSpeedLow = d.param3;
      break;
    default: break;
  }
}

}  // namespace

// The span views the constant table, so pointers to its rows, such as those ListShopOffers hands
// out, stay valid for the whole run.
std::span<const EquipmentDef> EquipmentDefs() { return kEquipmentDefs; }

// Compares raw ids without consulting the table, so an id that has no row still counts as owned.
// Empty slots hold 0 and are skipped, which makes the answer for id 0 always 0.
int32_t HasEquipment(uint32_t id) {
  for (int32_t slot : gg.g_Progress.inventory)
    if (slot != 0 && static_cast<uint32_t>(slot) == id) return 1;
  return 0;
}

const EquipmentDef* FindEquipmentDef(uint32_t id) {
  if (id == 0) return nullptr;
  for (const EquipmentDef& d : kEquipmentDefs)
    if (d.id == id) return &d;
  return nullptr;
}

// Slot order decides, not grade: with two pairs of shoes in the inventory, the one in the earlier
// slot is returned. The shop takes its grade as the starting point for the next offers and trades
// in that same piece.
const EquipmentDef* FindOwnedEquipmentOfKind(EquipmentKind kind) {
  // Hearts, books and drops all have kNone, so without this any of them would pass for a piece to
  // be replaced.
  if (kind == EquipmentKind::kNone) return nullptr;
  for (int32_t slot : gg.g_Progress.inventory) {
    // Gives null for an empty slot or an id without a row, hence the test of d below.
    const EquipmentDef* d = FindEquipmentDef(static_cast<uint32_t>(slot));
    if (d && d->kind == kind) return d;
  }
  return nullptr;
}

// ShopVisit asks this before taking money, except in a trade-in, where removing the old piece
// frees a slot.
int32_t HasFreeInventorySlot() {
  for (int32_t slot : gg.g_Progress.inventory)
    if (slot == 0) return 1;
  return 0;
}

// Both refusals come before the first change, so a failed call leaves the record untouched.
// Ownership is not checked: giving heart 1001 twice fills two slots and adds two hearts.
int32_t GiveEquipment(uint32_t id) {
  const EquipmentDef* d = FindEquipmentDef(id);
  if (!d) return 0;
  core::ProgressRecord& p = gg.g_Progress;
  // Only a slot holding exactly 0 is free, so ids without a row are never overwritten.
  int32_t* free = std::find(std::begin(p.inventory), std::end(p.inventory), 0);
  if (free == std::end(p.inventory)) return 0;
  *free = static_cast<int32_t>(d->id);
  Hooks().PlaySystemSound(kSoundJingle);
  ApplyEffect(*d, p);
  return 1;
}

// Only the slots change; the effect stays in the record. In a trade-in the piece given next
// assigns the same fields anew, and the old one must go first so that a full inventory has room
// for it.
void RemoveEquipment(uint32_t id) {
  if (id == 0) return;
  for (int32_t& slot : gg.g_Progress.inventory)
    if (static_cast<uint32_t>(slot) == id) slot = 0;
}
