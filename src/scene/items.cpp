// The item table and the inventory.
#include "scene/items.h"

#include <algorithm>
#include <limits>

#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "core/progress_record.h"
#include "texts/items.h"

namespace {

namespace t = texts::items;
constexpr int16_t kAll[kShopNumbers] = {1, 1, 1, 1};
// Added to mpMax once for each magic store item given, so the four rows 1301 to 1304 together
// raise it by 64000.
constexpr int32_t kMagicPerStore = 16000;

// Builds a row at compile time, so that static_assert can check the table. ApplyEffect reads p1 to
// p3 by the row's effect: a damage, two charge rates, a wand level, a spirit index and its bonus,
// or three run speeds.
constexpr ItemDef Row(uint32_t id, int32_t effect, const char* name, int32_t price, uint32_t needs, int16_t kind,
                      int16_t grade, bool sold, const char* about, int32_t p1 = 0, int32_t p2 = 0,
                      int32_t p3 = 0) {
  ItemDef d;
  d.id = id;
  d.effect = effect;
  d.name = name;
  d.price = price;
  // 0 when nothing is needed first; 1003 names 1002, which names 1001. GiveItem reads neither this
  // nor the price.
  d.requiredItem = needs;
  d.kind = kind;
  d.grade = grade;
  for (int i = 0; i < kShopNumbers; ++i) d.shopFlags[i] = sold ? kAll[i] : 0;
  d.description = about;
  d.param1 = p1;
  d.param2 = p2;
  d.param3 = p3;
  return d;
}

// The oak wand +3 has an id of its own: with +2's id it could never be bought, only paid for.
// Saved games that hold 1402 keep +2.
constexpr ItemDef kItemDefs[] = {
    Row(1001, ITEM_EFFECT_HEART, t::LEVEL_UP_1, 1000, 0, 0, 0, true, t::LEVEL_UP_1_ABOUT),
    Row(1002, ITEM_EFFECT_HEART, t::LEVEL_UP_2, 2000, 1001, 0, 0, true, t::LEVEL_UP_2_ABOUT),
    Row(1003, ITEM_EFFECT_HEART, t::LEVEL_UP_3, 4000, 1002, 0, 0, true, t::LEVEL_UP_3_ABOUT),
    Row(1004, ITEM_EFFECT_HEART, t::LEVEL_UP_4, 8000, 1003, 0, 0, true, t::LEVEL_UP_4_ABOUT),
    Row(1005, ITEM_EFFECT_HEART, t::LEVEL_UP_5, 16000, 1004, 0, 0, false, t::LEVEL_UP_5_ABOUT),
    Row(1101, ITEM_EFFECT_STOMP, t::LEAD_SHOES, 1200, 0, ITEM_KIND_SHOES, 1, true, t::LEAD_SHOES_ABOUT, 3),
    Row(1102, ITEM_EFFECT_STOMP, t::SPIKE_SHOES, 3000, 0, ITEM_KIND_SHOES, 2, true, t::SPIKE_SHOES_ABOUT, 4),
    Row(1103, ITEM_EFFECT_STOMP, t::BUSTER_SHOES, 5800, 0, ITEM_KIND_SHOES, 3, true, t::BUSTER_SHOES_ABOUT, 5),
    Row(1104, ITEM_EFFECT_STOMP, t::STEEL_SHOES, 11500, 0, ITEM_KIND_SHOES, 4, true, t::STEEL_SHOES_ABOUT, 6),
    Row(1105, ITEM_EFFECT_STOMP, t::SILVER_SHOES, 20000, 0, ITEM_KIND_SHOES, 5, false, t::SILVER_SHOES_ABOUT, 7),
    Row(1106, ITEM_EFFECT_STOMP, t::LEGEND_SHOES, 32000, 0, ITEM_KIND_SHOES, 6, false, t::LEGEND_SHOES_ABOUT, 8),
    Row(1201, ITEM_EFFECT_CHARGE, t::BOOK_1, 600, 0, 0, 0, true, t::BOOK_1_ABOUT, 58, 60),
    Row(1202, ITEM_EFFECT_CHARGE, t::BOOK_2, 1800, 1201, 0, 0, true, t::BOOK_2_ABOUT, 60, 65),
    Row(1203, ITEM_EFFECT_CHARGE, t::BOOK_3, 5200, 1202, 0, 0, true, t::BOOK_3_ABOUT, 62, 70),
    Row(1204, ITEM_EFFECT_CHARGE, t::BOOK_4, 9500, 1203, 0, 0, true, t::BOOK_4_ABOUT, 64, 75),
    Row(1301, ITEM_EFFECT_MAGIC_STORE, t::DROP_1, 600, 0, 0, 0, true, t::DROP_1_ABOUT),
    Row(1302, ITEM_EFFECT_MAGIC_STORE, t::DROP_2, 1800, 1301, 0, 0, true, t::DROP_2_ABOUT),
    Row(1303, ITEM_EFFECT_MAGIC_STORE, t::DROP_3, 3900, 1302, 0, 0, true, t::DROP_3_ABOUT),
    Row(1304, ITEM_EFFECT_MAGIC_STORE, t::DROP_4, 7500, 1303, 0, 0, true, t::DROP_4_ABOUT),
    Row(1401, ITEM_EFFECT_WAND, t::OAK_WAND_1, 2400, 0, ITEM_KIND_WAND, 1, true, t::OAK_WAND_1_ABOUT, 1),
    Row(1402, ITEM_EFFECT_WAND, t::OAK_WAND_2, 4800, 0, ITEM_KIND_WAND, 2, true, t::OAK_WAND_2_ABOUT, 2),
    Row(1404, ITEM_EFFECT_WAND, t::OAK_WAND_3, 10000, 0, ITEM_KIND_WAND, 3, true, t::OAK_WAND_3_ABOUT, 3),
    Row(1403, ITEM_EFFECT_WAND, t::MAHOGANY_WAND, 22000, 0, ITEM_KIND_WAND, 4, true, t::MAHOGANY_WAND_ABOUT, 4),
    Row(1501, ITEM_EFFECT_RUN, t::FEATHER_SOCKS, 1100, 0, ITEM_KIND_SOCKS, 0, true, t::FEATHER_SOCKS_ABOUT, 420,
        380, 280),
    Row(1502, ITEM_EFFECT_RUN, t::BEAR_SOCKS, 200, 0, ITEM_KIND_SOCKS, 0, true, t::BEAR_SOCKS_ABOUT, 400, 350,
        250),
    Row(2001, ITEM_EFFECT_RING, t::FIRE_RING, 3200, 0, ITEM_KIND_RING, 1, true, t::FIRE_RING_ABOUT, 2, 1),
    Row(2002, ITEM_EFFECT_RING, t::FIRE_RING_PLUS, 7000, 0, ITEM_KIND_RING, 2, false, t::FIRE_RING_PLUS_ABOUT, 2, 2),
};

// Rows are compared by address, so a row never clashes with itself. Ids must differ because
// FindItemDef returns the first match, and a second row with the same id could not be reached
// through it.
constexpr bool IdsAreUnique() {
  for (const ItemDef& a : kItemDefs)
    for (const ItemDef& b : kItemDefs)
      if (&a != &b && a.id == b.id) return false;
  return true;
}
static_assert(IdsAreUnique());

int32_t SaturatingAdd(int32_t a, int32_t b) {
  // Widened before adding, since int32_t overflow is undefined: 2147483647 + 1 is computed in
  // full, then clamped back to 2147483647.
  const int64_t sum = int64_t{a} + b;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Hearts and magic stores add to the record, so calling this twice for one item counts twice. The
// other effects overwrite, so the item applied last decides: 1103 and then 1101 leaves stompDamage
// at 3, not 5.
void ApplyEffect(const ItemDef& d, shell::ProgressRecord& p) {
  switch (d.effect) {
    case ITEM_EFFECT_HEART:
      p.hpMax = SaturatingAdd(p.hpMax, 1);
      // Current health rises with the maximum, so the damage already taken stays the same: 3 of 5
      // becomes 4 of 6.
      p.hp = SaturatingAdd(p.hp, 1);
      break;
    case ITEM_EFFECT_MAGIC_STORE: p.mpMax = SaturatingAdd(p.mpMax, kMagicPerStore); break;
    case ITEM_EFFECT_STOMP: p.stompDamage = d.param1; break;
    case ITEM_EFFECT_CHARGE:
      p.summonChargeRate = d.param1;
      p.spellChargeRate = d.param2;
      break;
    case ITEM_EFFECT_WAND: p.wandLevel = d.param1; break;
    case ITEM_EFFECT_RING:
      // param1 is an index into spirits, so a value outside the array is ignored rather than
      // written past its end. Both rings use index 2, with a bonus of 1 or 2.
      if (d.param1 >= 0 && d.param1 < shell::kSpiritSlots) p.spirits[d.param1].ringBonus = d.param2;
      break;
    case ITEM_EFFECT_RUN:
      p.runSpeedMax = d.param1;
      p.runSpeedMid = d.param2;
      p.runSpeedLow = d.param3;
      break;
    default: break;
  }
}

}  // namespace

std::span<const ItemDef> ItemDefs() { return kItemDefs; }

int32_t HasItem(uint32_t itemId) {
  for (int32_t slot : gg.g_Progress.inventory)
    if (slot != 0 && static_cast<uint32_t>(slot) == itemId) return 1;
  return 0;
}

const ItemDef* FindItemDef(uint32_t itemId) {
  if (itemId == 0) return nullptr;
  for (const ItemDef& d : kItemDefs)
    if (d.id == itemId) return &d;
  return nullptr;
}

// Goes by slot order, not by grade: with 1101 in an earlier slot than 1104, 1101 is returned.
// Empty slots and ids without a row give no definition and are passed over.
const ItemDef* FindOwnedItemOfKind(int16_t kind) {
  if (kind == ITEM_KIND_NONE) return nullptr;
  for (int32_t slot : gg.g_Progress.inventory) {
    const ItemDef* d = FindItemDef(static_cast<uint32_t>(slot));
    if (d && d->kind == kind) return d;
  }
  return nullptr;
}

int32_t HasFreeInventorySlot() {
  for (int32_t slot : gg.g_Progress.inventory)
    if (slot == 0) return 1;
  return 0;
}

// The id and the free slot are both checked before anything changes, so a result of 0 means no
// slot taken, no sound and no effect. Copies are not refused: a second 1001 takes another slot and
// raises hpMax again.
int32_t GiveItem(uint32_t itemId) {
  const ItemDef* d = FindItemDef(itemId);
  if (!d) return 0;
  shell::ProgressRecord& p = gg.g_Progress;
  int32_t* free = std::find(std::begin(p.inventory), std::end(p.inventory), 0);
  if (free == std::end(p.inventory)) return 0;
  *free = static_cast<int32_t>(d->id);
  Hooks().PlaySystemSound(kSoundJingle);
  ApplyEffect(*d, p);
  return 1;
}

// Clears every slot with the id, not just the first, and leaves gaps that GiveItem fills again.
// What ApplyEffect wrote to the record stays.
void RemoveItem(uint32_t itemId) {
  if (itemId == 0) return;
  for (int32_t& slot : gg.g_Progress.inventory)
    if (static_cast<uint32_t>(slot) == itemId) slot = 0;
}
