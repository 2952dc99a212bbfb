// The heroine's record.
#pragma once
#include <cstdint>

#include "core/progress_record.h"
#include "world/entity.h"

class Companion;

// The heroine's states (her `state` word); the scenes set some of them to pose her.
enum class HeroineState : int32_t {
  kNormal = 0,             // under the player's commands
  kKnockedOut = 1,         // thrown back and lying after a hit that took her last heart
  kFallingInPit = 2,       // dropping out of the map: a heart lost, then back at her respawn point
  kSleeping = 3,           // lies down, sleeps 1000 steps and gets up (the inn's night)
  kHeldPose = 4,           // a scripted pose, kept until a scene changes her state
  kWakingUp = 5,           // lying still for 100 steps, then getting up (the sealed pit)
  kSteppingBack = 6,       // one step backwards, away from where she faces
  kIdleWhileStanding = 7,  // the idle played after 400 standing steps
  kIdleLongWait = 8,       // the idle played after 800 standing steps, until she moves
  kIdleAfterSlide = 9,     // catching her breath after a slide
  kIdleAfterRun = 10,      // catching her breath after a long run
  kStageClearPose = 11,    // the stage-clear hop and pose with her first companion
  kBossDefeatedCheer = 12, // the cheer when a boss is defeated
};

class Player : public Actor {
 public:
  // Enters that state from its start (sub-state and timer cleared).
  using Actor::SetAction;
  void SetAction(HeroineState s) { SetAction(static_cast<int32_t>(s)); }
  HeroineState State() const { return static_cast<HeroineState>(state); }

  // Points and coins with the extra-heart rule and the high score (core/score_rules.h).
  void AddScore(int32_t points);
  void AddCoins(int32_t amount, int32_t withBonus);

  // Set-up, update and magic (actors/player_*.cpp).
  void ResetMotion();
  void Update();
  void SelectAnimation();
  void UpdateMagic();
  void EmitCastParticle(int32_t remaining, int32_t total, int32_t every, int32_t spread, int32_t riseSpeed);
  void CommandSpirit(int32_t slot, int32_t cost);
  // The summoned companion, or null when nothing was summoned (no MP, no free companion slot).
  Companion* SummonSpirit(int16_t slot);
  void CastSpell(int16_t slot, int32_t timer);
  int32_t PayMp(int32_t amount);
  // Hazards, respawn, camera and item touch.
  int32_t LoseHp(int16_t damage);
  int32_t TouchHazard(int32_t damage);
  void Respawn(int32_t px, int32_t py, int32_t newFacing);
  void UpdateCamera();
  void FindTouchedItem();
  // Spirit slots and companions.
  int16_t FindSpiritSlot(int32_t spiritKind) const;
  int32_t SummonCompanion(int32_t spiritKind, Companion** outCompanion, int32_t px, int32_t py, int32_t newFacing);
  void DismissCompanions();
  void StandFacing(int32_t newFacing);
  // The slot's companion while it is really out (an active record), else null.
  Companion* GetCompanion(int32_t slot) const;
  void AddSpirit(int32_t spiritKind);
  void ResetWaterSpiritState();

  Companion* companions[4] = {};  // per spirit slot, null while not out
  Companion* posingCompanion = nullptr;
  int16_t airJumps = 0;
  int16_t windBoost = 0;
  Entity* touchedItem = nullptr;
  int32_t lookFacing = 0;
  int16_t lookRamp = 0;
  int16_t lookOffset = 0;
  int16_t jumpHold = 0;
  core::ProgressRecord* progress = nullptr;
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
  int32_t castDirection = 0;  // her aim word (cmd::kUp, cmd::kDown) as the spell was cast
  int32_t bossFraming = 0;
  int32_t magicLocked = 0;
};
