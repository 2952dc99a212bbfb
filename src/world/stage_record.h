// One stage of the stage-select list (the home town included), and one numbered part of a stage.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/flag_id.h"

class AreaGroup;
class Area;

class StageRecord {
 public:
  void Init(int32_t stageNumber, const char* stageName, int32_t firstArea, FlagId flag);
  // A new group in the first empty slot of the group table; null when all 64 are used.
  AreaGroup* NewAreaGroup();

  FlagId unlockFlag{};  // the stage flag that puts it on the stage select
  int32_t firstAreaId = 0;
  int32_t number = 0;  // 99 the home town
  char name[32] = {};
};

class AreaGroup {
 public:
  // An empty name becomes "%d-%d" of the stage's number and the group's.
  void Init(int32_t groupNumber, const char* groupName, int32_t isUntimed, int32_t keep, int32_t limit);
  // A new area in the first empty slot of the area table; null when all 256 are used.
  Area* NewArea();
  // Sets the state of every item and gimmick placement with that id in the group's areas;
  // 1 when any changed.
  int32_t SetPlacementState(int32_t placementId, int32_t newState);
  // Adds the coins among the group's item placements that count at the current difficulty.
  void CountCoins(int32_t* outCount, int32_t* outValue, int32_t onlyTaken) const;
  // "STAGE " and the group's name into out (size bytes, cut short to fit); returns out.
  char* BuildStageTitle(char* out, size_t size) const;

  int32_t number = 0;
  int32_t untimed = 0;
  StageRecord* stage = nullptr;
  int32_t keepState = 0;
  int32_t timeLimit = 0;  // logic steps
  char name[32] = {};
  int32_t counter = 0;  // keys picked up
};
