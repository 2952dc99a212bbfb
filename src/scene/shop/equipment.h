// The heroine's equipment and upgrades: the constant table of the pieces the shops sell and the
// inventory of their ids inside the progress record (so it is saved, loaded and replayed with the
// rest of the progress). Owning a piece applies its effect once, when it is given; pieces of one
// kind (shoes, wand, socks, ring) replace each other in the shop by trade-in. The pickups the
// heroine finds in the areas are the world's items (world/item.h), not equipment.
#pragma once
#include <cstdint>
#include <span>

enum EquipmentEffect : int32_t {
  EQUIPMENT_EFFECT_HEART = 1,        // one more heart, filled
  EQUIPMENT_EFFECT_MAGIC_STORE = 2,  // the wand stores 16000 more magic
  EQUIPMENT_EFFECT_STOMP = 3,        // stomp damage := param1
  EQUIPMENT_EFFECT_CHARGE = 4,       // the two charge rates := param1, param2
  EQUIPMENT_EFFECT_WAND = 5,         // wand level := param1
  EQUIPMENT_EFFECT_RING = 6,         // ring bonus of spirit slot param1 := param2
  EQUIPMENT_EFFECT_RUN = 7,          // the three running values := param1, param2, param3
};

enum EquipmentKind : int16_t {
  EQUIPMENT_KIND_NONE = 0,
  EQUIPMENT_KIND_SHOES = 1,
  EQUIPMENT_KIND_WAND = 2,
  EQUIPMENT_KIND_SOCKS = 3,
  EQUIPMENT_KIND_RING = 20,
};

inline constexpr int kShopNumbers = 4;

struct EquipmentDef {
  uint32_t id = 0;  // 0 marks an empty row
  int32_t effect = 0;
  const char* name = "";  // CP932
  int32_t price = 0;      // in money units; the shop shows price / 100 gold coins
  uint32_t requiredEquipment = 0;  // must be owned before this one is offered; 0 none
  int16_t kind = EQUIPMENT_KIND_NONE;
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
const EquipmentDef* FindOwnedEquipmentOfKind(int16_t kind);
// 1 when an inventory slot is empty.
int32_t HasFreeInventorySlot();
// Puts the piece into the first empty slot, plays the jingle and applies its effect. Nothing
// happens (no sound either) for 0, an id without a row or a full inventory; returns 1 when the
// piece was given. The runner's --item option gives one this way.
int32_t GiveEquipment(uint32_t id);
// Empties every slot holding that id.
void RemoveEquipment(uint32_t id);
