// Townsfolk, enemies and bosses.
#pragma once
#include <cstdint>

#include "actors/character_action.h"
#include "world/character_kind.h"
#include "world/entity.h"

struct AnimSeq;

class BossPart;
class SoundList;

class Character : public Actor {
 public:
  static constexpr int kPartSlots = 32;

  Character() {
    hp = &hpValue;
    hpMax = &hpMaxValue;
  }
  // What a character is set up from. The zone, the two parameters, the group and passive come
  // from a map placement; a script's spawn and another character's call leave them 0.
  struct Setup {
    int32_t id = 0;
    chars::Kind kind{};
    uint16_t variant = 0;  // a townsperson's figure; a boss part's picture
    int32_t x = 0, y = 0;  // tenths
    int32_t facing = 0;
    const char* name = nullptr;  // null or "": the kind's own
    bool byHotspot = false;      // (x, y) is where the sprite cell's top-left corner goes
    struct {
      int32_t left = 0, top = 0, right = 0, bottom = 0;
    } zone = {};  // bounds its travel and patrols; all 0: none
    int32_t param1 = 0, param2 = 0;
    int32_t group = 0;
    bool passive = false;    // takes no side and decides nothing
    bool yIsBottom = false;  // y is the box's bottom edge
  };
  // Sets this free pool slot up as a character of the setup's kind. An unknown kind leaves the
  // slot free.
  void Init(const Setup& setup);
  // The common part of every kind's set-up: parts, score, the actor set-up and the hit points.
  using Actor::SetKind;
  void SetKind(int32_t kind, int32_t hitPoints, int32_t points);

  using Actor::SetAction;
  void SetAction(chars::Action a) { SetAction(chars::Id(a)); }

  // One world step (also in scenes): the command words and action states carried out.
  void Update();
  // The stage behaviour of play: writes the command words and starts actions.
  void UpdateAi();

  // Movement and steering (speeds in hundredths of a pixel per step, moves in tenths).
  void WalkByCommand(int32_t speed, int32_t accel, int32_t decel);
  void WalkRunByCommand(int32_t walk, int32_t walkAccel, int32_t walkDecel, int32_t run, int32_t runAccel,
                        int32_t runDecel);
  void Fall(int32_t gravity, int32_t apply);
  void FallAndCarry(int32_t gravity);
  void FlyVertical(int32_t speed, int32_t accel, int32_t decel, int32_t brakeWhenIdle);
  int32_t SteerToHeight(int32_t targetY, int32_t near, int32_t speed, int32_t accel, int32_t decel);
  void SpeedUpForward(int32_t speed, int32_t accel, int32_t decel);
  int32_t Bob(int32_t amplitude);
  int32_t CrossArea(int32_t leftMargin, int32_t rightMargin, int32_t comeBack, int32_t speed);
  void Jump(int32_t jumpSpeed, int32_t forwardSpeed, int32_t rest, int32_t accel);
  int32_t ProbeForward(int32_t distance, int32_t dyOffset, int32_t* outAllowed);
  int32_t MoveForward(int32_t distance);
  void LiftTarget();
  int32_t ProbeGroundAhead(int32_t ahead, int32_t down);
  void SetWalkCommand(int32_t turn, int32_t run);
  int32_t Patrol(int32_t cliffs, int32_t turn, int32_t stopAtWall);
  // Starts a sequence unless it is the one already running.
  void SetAnim(const AnimSeq* seq);

  // Damage, defeat and dying.
  // Whether a hit of that kind (0 a stomp, 1 anything else) can land now: not while noDamage or
  // its hurt timer runs; a character of the pools also not by a stomp while stompProof, not
  // while dying and not while its parent cannot be hit.
  int32_t CanBeHit(int32_t hitKind) const;
  int32_t TakeDamage(int16_t damage, int32_t hitKind);
  void Defeat();
  int32_t UpdateDying();
  // One world step of the rival witch: her charge, her action, her flight and her pictures.
  void UpdateWitch();
  // The rival witch's own voice bank, made afresh (an old one is destroyed).
  void InitWitchVoices();
  // Out of the world without a defeat: circle, voices and parts go with it.
  void Remove();

  // Boss parts.
  BossPart* AttachPart(int16_t partSlot, chars::Kind kind, Character* owner, int32_t variant);
  void UpdateParts();
  void WakeParts();
  void ReleaseParts();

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
  SoundList* shotSound = nullptr;  // played as its action's shots leave
  SoundList* crySound = nullptr;   // the cry its pounce, hop or call starts with
  int32_t cryPitch = 0;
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
  // Held up in the air where a scene put her (a captive hanging in a witch's room): a townsfolk
  // kind does not fall while it is set.
  int32_t heldAloft = 0;
};

// Moves speed toward -target (direction -1), +target (1), or brakes it to 0 (0); the new speed.
int32_t ApproachSpeed(int32_t direction, int32_t target, int32_t accel, int32_t decel, int32_t* speed);
// A character in the first free pool slot set up by a script; null when the pool is full or the
// kind is unknown (the slot then stays free).
Character* SpawnCharacter(int32_t id, chars::Kind kind, uint16_t variant, int32_t x, int32_t y, int32_t facing,
                          const char* name, bool yIsBottom);
// A character made by another one at the box's top-left corner; null as for SpawnCharacter.
Character* SpawnMinion(chars::Kind kind, int32_t variant, int32_t x, int32_t y, int32_t facing, int32_t motion);
// The character record of an entity of the character or boss-part pool, else null.
Character* AsCharacter(Entity* e);
// Explosions fanned over a rectangle: 2n + 1 effects with n from the cells it covers, 2 to 6.
void SpawnExplosionBurst(int32_t x, int32_t y, int32_t width, int32_t height);
