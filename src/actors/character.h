// Townsfolk, enemies and bosses.
#pragma once
#include <cstdint>

#include "world/entity.h"

class BossPart;
class SoundList;

class Character : public Actor {
 public:
  static constexpr int kPartSlots = 32;

  Character() {
    hp = &hpValue;
    hpMax = &hpMaxValue;
  }

  int32_t minionTimer = 0;
  int32_t minionCount = 0;
  int32_t hpMark = 0;
  int32_t touchMarginX = -20;
  int32_t touchMarginY = -20;
  int32_t passive = 0;
  // The rival witch's own words.
  int32_t spiritLines = 0;
  int32_t chargePhase = 0;
  int32_t chargeTimer = 0;
  int32_t circleSize = 0;
  int32_t magicReserve = 0;
  Character* parent = nullptr;  // damage goes to the parent's hit points
  SoundList* landSound = nullptr;
  SoundList* hurtSound = nullptr;
  int32_t hurtPitch = 0;
  SoundList* actionSound = nullptr;
  int32_t actionPitch = 0;
  int32_t homeX = 0, homeY = 0;
  int32_t linkFrame = 0;
  int32_t linkFrameBase = 0;
  int32_t stompProof = 0;
  int32_t defeatState = 0;
  int32_t score = 0;
  int32_t wanders = 0;
  int32_t aiPhase = 0;
  int32_t aiCounter = 0;
  int32_t hasZone = 0;
  int32_t zoneLeft = 0, zoneTop = 0, zoneRight = 0, zoneBottom = 0;
  int32_t lastHitKind = -1;
  int32_t hpValue = 0, hpMaxValue = 0;
  int32_t hasParts = 0;
  BossPart* parts[kPartSlots] = {};
  int32_t bobPhase = 0;
  int32_t param1 = 0, param2 = 0;
  int32_t cooldown = 0;
};
