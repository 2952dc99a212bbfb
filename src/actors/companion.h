// The spirit companions that follow the heroine, and the dark spirit that follows its mistress.
#pragma once
#include <cstdint>

#include "world/entity.h"

class Player;

// A companion's actions: the values of its state field.
enum class CompanionAction : int32_t {
  kFollow = 0,      // follows its owner by the follow words
  kArrive = 13,     // called out: comes in beside its owner, then follows
  kLeave = 14,      // called back: rises and is gone
  kAct = 15,        // its own magic for the heroine (Companion::Act)
  kSink = 16,       // sinks down slowly, fading in
  kRise = 17,       // rises slowly, fading in
  kAppear = 18,     // fades in where it stands
  kVanish = 19,     // rises, fades out and is gone
  kAlarmed = 20,    // darts to and fro beside its owner under flying drops
  // The stage-clear poses beside the heroine.
  kBob = 21,        // bobs beside her
  kPoseDrops = 22,  // hovers beside her under flying drops
  kPose = 23,       // takes its own pose beside her (the dark spirit bobs)
  kHalt = 24,       // stops where it is and after half a second shows a mark
};
// The state value of an action, and a state value against one.
constexpr int32_t Id(CompanionAction a) { return static_cast<int32_t>(a); }
constexpr bool operator==(int64_t state, CompanionAction a) { return state == Id(a); }

class Companion : public Actor {
 public:
  using Actor::SetAction;
  void SetAction(CompanionAction a) { SetAction(Id(a)); }
  // Sets this free pool record up as a spirit of that kind; false (record left free) for a kind
  // that is not a spirit.
  bool Init(int32_t spiritKind, int32_t px, int32_t py, int32_t newFacing, Entity* newOwner);
  void Update();
  void Act();
  void Leave();
  int32_t MoveToward(int32_t tx, int32_t ty, int32_t snap, int32_t step);
  void Steer();
  void ApproachVx(int32_t step, int32_t speed);
  void ApproachVy(int32_t step, int32_t speed);
  void BrakeX(int32_t amount);
  void BrakeY(int32_t amount);
  void Dash(int32_t yOffset, int32_t approachSpeed, int32_t dashSpeed, int32_t returnSpeed, int32_t dashSteps);
  // The follow words of state 0 from the distance to the owner.
  void SteerToLeader();
  // The owner when it is the heroine (her spirits, with their slots and magic), else null.
  Player* Heroine() const;

  int32_t flickerHidden = 0;
  uint32_t flickerToggleTime = 0;
  int32_t lightMode = 0;  // 1 switching the heroine's light on, 3 off
  Entity* owner = nullptr;  // the actor it follows: the heroine, or the character it serves
  int32_t dashTargetY = 0, dashTargetX = 0;
  int16_t flickerTime = 0;
  Entity* mark = nullptr;
  const AnimSeq* animSlow = nullptr;
  const AnimSeq* animFast = nullptr;
  int32_t fast = 0;
};
