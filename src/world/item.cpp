// Setting an item up from its placement.
#include "shell/game_globals.h"
#include "world/entity_list.h"
#include "world/item.h"

namespace {

bool IsCoin(int32_t kind) { return kind == 2010 || kind == 2020 || kind == 2030; }
bool IsExit(int32_t kind) { return kind >= 3011 && kind <= 3013; }

}  // namespace

void Item::Init(int32_t newId, int32_t newKind, int32_t entrance, int32_t area, int32_t extra, int32_t transition,
                uint32_t* placementState) {
  kind = newKind;
  falling = 0;
  // The frames and sequences of each kind come with the item table; the boxes are fixed here.
  if (IsCoin(newKind)) {
    InitBase(0, 0, 240, 240, 1, gg.g_ItemSheet, 1, nullptr, 0, 7);
  } else if (IsExit(newKind)) {
    InitBase(newId, 0, 320, 320, 2, nullptr, 0, nullptr, 0, 0);
    exitEntrance = entrance;
    exitArea = area;
    exitExtra = extra;
    exitKind = transition;
  } else {
    InitBase(newId, 0, 240, 240, 0, gg.g_ItemSheet, 1, nullptr, 0, 0);
  }
  kind = newKind;
  if (placementState) stateRef = placementState;
  if (gg.g_EntitiesById) gg.g_EntitiesById->Add(this);
  if (gg.g_TouchItems) gg.g_TouchItems->Add(this);
}
