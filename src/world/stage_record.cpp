/*
 * Makes area groups and areas in the shared pointer tables and runs queries over them.
 * StageRecord::NewAreaGroup links a group to its stage and AreaGroup::NewArea links an area to its
 * group. No list of children is kept: the group-wide methods scan the whole area table and pick
 * out their own by that back link. Call Init on a group after its stage is linked, because the
 * default name reads the stage number.
 */
#include "world/stage_record.h"

#include <cstdio>

#include "core/game_globals.h"
#include "world/area.h"

void StageRecord::Init(int32_t stageNumber, const char* stageName, int32_t firstArea, FlagId flag) {
  number = stageNumber;
  CopyBounded(name, sizeof name, stageName);
  firstAreaId = firstArea;
  unlockFlag = flag;
}

AreaGroup* StageRecord::NewAreaGroup() {
  // The slot is a reference, so the assignment below fills the table itself.
  for (AreaGroup*& slot : gg.g_AreaGroups)
    if (!slot) {
      slot = new AreaGroup();
      slot->stage = this;
      return slot;
    }
  return nullptr;
}

// A null name is treated like an empty one: group 2 of stage 3 becomes "3-2", or "0-2" with no
// stage linked.
void AreaGroup::Init(int32_t groupNumber, const char* groupName, int32_t isUntimed, int32_t keep, int32_t limit) {
  number = groupNumber;
  untimed = isUntimed;
  keepState = keep;
  timeLimit = limit;
  counter = 0;
  if (groupName && groupName[0] != '\0')
    CopyBounded(name, sizeof name, groupName);
  else
    std::snprintf(name, sizeof name, "%d-%d", stage ? stage->number : 0, number);
}

Area* AreaGroup::NewArea() {
  for (Area*& slot : gg.g_Areas)
    if (!slot) {
      slot = new Area();
      slot->group = this;
      return slot;
    }
  return nullptr;
}

// Scanning goes on after a match, so placements sharing an id all change.
int32_t AreaGroup::SetPlacementState(int32_t placementId, int32_t newState) {
  int32_t changed = 0;
  for (Area* a : gg.g_Areas) {
    if (!a || a->group != this) continue;
    for (int i = 0; i < a->itemCount; ++i)
      if (a->items[i].id == placementId && a->items[i].state != newState) {
        a->items[i].state = newState;
        changed = 1;
      }
    for (int i = 0; i < a->gimmickCount; ++i)
      if (a->gimmicks[i].id == placementId && a->gimmicks[i].state != newState) {
        a->gimmicks[i].state = newState;
        changed = 1;
      }
  }
  return changed;
}

char* AreaGroup::BuildStageTitle(char* out, size_t size) const {
  if (out && size > 0) std::snprintf(out, size, "STAGE %s", name);
  return out;
}

// Adds to both totals without clearing them, so the caller sets them first. One 2010 and two 2020
// placements add 3 to the count and 120 to the value.
void AreaGroup::CountCoins(int32_t* outCount, int32_t* outValue, int32_t onlyTaken) const {
  for (const Area* a : gg.g_Areas) {
    if (!a || a->group != this) continue;
    for (int i = 0; i < a->itemCount; ++i) {
      const ItemPlacement& p = a->items[i];
      int32_t worth = 0;
      switch (p.kind) {
        case 2010: worth = 100; break;
        case 2020: worth = 10; break;
        case 2030: worth = 1; break;
        default: continue;
      }
      if (!DifficultyAdmits(p.difficulty, gg.g_Difficulty)) continue;
      if (onlyTaken && p.state != 1) continue;
      *outCount += 1;
      *outValue += worth;
    }
  }
}
