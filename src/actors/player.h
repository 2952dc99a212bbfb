// The heroine's record.
#pragma once
#include <cstdint>

#include "shell/progress_record.h"
#include "world/entity.h"

class Companion;

class Player : public Actor {
 public:
  // Points and coins with the extra-heart rule and the high score (render/score_rules.h).
  void AddScore(int32_t points);
  void AddCoins(int32_t amount, int32_t withBonus);

  Companion* companions[4] = {};  // per spirit slot, null while not out
  Companion* posingCompanion = nullptr;
  int16_t airJumps = 0;
  int16_t windBoost = 0;
  Entity* touchedItem = nullptr;
  int32_t lookFacing = 0;
  int16_t lookRamp = 0;
  int16_t lookOffset = 0;
  int16_t jumpHold = 0;
  shell::ProgressRecord* progress = nullptr;
  int32_t dashKey = 0;
  uint32_t dashKeyTime = 0;
  int32_t runMeter = 0;
  int32_t idleTimer = 0;
  int32_t slideTimer = 0;
  int32_t shownMp = 0;
  int32_t motion = 0;  // 0 normal, 1 wind-up, 2 jumping, 3 hard landing, 4-6 crouching
  int32_t motionTimer = 0;
  int32_t turnTimer = 0;
  int32_t skidding = 0;
  int32_t respawnX = 0, respawnY = 0, respawnFacing = 0;
  int32_t magicState = 0;
  int32_t chargeStage = 0;
  int16_t charge = 0;    // 0-10000
  int32_t castMode = 0;  // 1 command, 2 spell, 3 summon
  int32_t castTimer = 0;
  int16_t castSlot = 0;
  int32_t commandSlot = 0;
  int32_t commandCost = 0;
  int32_t castDirection = 0;
  int32_t bossFraming = 0;
  int32_t magicLocked = 0;
};
