// The heroine's equipment and upgrades: the constant table of the pieces the shops sell and the
// inventory of their ids inside the progress record (so it is saved, loaded and replayed with the
// rest of the progress). Owning a piece applies its effect once, when it is given; pieces of one
// kind (shoes, wand, socks, ring) replace each other in the shop by trade-in. The pickups the
// heroine finds in the areas are the world's items (world/item.h), not equipment.
#pragma once
#include <cstdint>
#include <span>

// What buying a piece does.
enum class EquipmentEffect : int32_t {
  kHeart = 1,       // one more heart, filled
  kMagicStore = 2,  // the wand stores 16000 more magic
  kStomp = 3,       // stomp damage := param1
  kCharge = 4,      // the two charge rates := param1, param2
  kWand = 5,        // wand level := param1
  kRing = 6,        // ring bonus of spirit slot param1 := param2
  kRun = 7,         // the three running values := param1, param2, param3
};

// The sort of piece: the shop offers a sort's grades in turn, from the one she owns.
enum class EquipmentKind : int16_t {
  kNone = 0,   // no sort: the hearts, the charge and the magic stores, each offered by itself
  kShoes = 1,  // the shoes: the stomp
  kWand = 2,   // the wands: the wand's level
  kSocks = 3,  // the socks: running
  kRing = 20,  // the spirits' rings
};

inline constexpr int kShopNumbers = 4;

struct EquipmentDef {
  uint32_t id = 0;  // 0 marks an empty row
  EquipmentEffect effect{};
  const char* name = "";  // CP932
  int32_t price = 0;      // in money units; the shop shows price / 100 gold coins
  uint32_t requiredEquipment = 0;  // must be owned before this one is offered; 0 none
  EquipmentKind kind = EquipmentKind::kNone;
  int16_t grade = 0;  // level within the kind
  int16_t shopFlags[kShopNumbers] = {};  // non-zero: offered by that shop number
  const char* description = "";  // CP932, may hold "#n"
  int32_t param1 = 0, param2 = 0, param3 = 0;
};

// Every row of the equipment table, in the order the shops list them.
std::span<const EquipmentDef> EquipmentDefs();

// The inventory lookups read gg.g_Progress. Ids come from saved games, so any value is
// possible there: unknown ids are kept but have no row.
int32_t HasEquipment(uint32_t id);
// The first row with that id; null for 0 or an id without a row.
const EquipmentDef* FindEquipmentDef(uint32_t id);
// The row of the first owned piece (in slot order) of that kind; null for kind 0 or none.
const EquipmentDef* FindOwnedEquipmentOfKind(EquipmentKind kind);
// 1 when an inventory slot is empty.
int32_t HasFreeInventorySlot();
// Puts the piece into the first empty slot, plays the jingle and applies its effect. Nothing
// happens (no sound either) for 0, an id without a row or a full inventory; returns 1 when the
// piece was given. The runner's --item option gives one this way.
int32_t GiveEquipment(uint32_t id);
// Empties every slot holding that id.
void RemoveEquipment(uint32_t id);
