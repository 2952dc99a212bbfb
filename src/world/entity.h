// The record every moving or touchable thing of an area shares, and the actor record on top of
// it. The families (items, gimmicks, shots, effects, the heroine, characters, companions, boss
// parts) extend these without virtual functions: each pool holds records of one class, and each
// family has its own set-up and update.
#pragma once
#include <cstdint>

#include "world/command_words.h"

class SpriteSheet;
class WaveSound;
struct AnimSeq;
class MagicCircle;
class VoiceBank;
class SoundList;
class Effect;
enum class EffectKind : int32_t;

// What every pooled entity is set up with; sizes in tenths of a pixel.
struct EntityBase {
  int32_t id = 0;
  int32_t side = 0;  // 0 none, 1 the heroine's, 2 the enemies'
  int32_t width = 0, height = 0;
  int32_t align = 0;  // 0 standing on the box's bottom, 1 centred, 2 no hot-spot offset
  SpriteSheet* sheet = nullptr;
  int32_t drawMode = 0;  // 0 not drawn, 1 plain, 2 through blendTable
  const uint8_t* blendTable = nullptr;
  int16_t baseFrame = 0, rightFrameOffset = 0;
};

// The speed a free fall stops gaining at (vy, of which a step moves y by a tenth): the heroine
// in the open air, characters, falling blocks and bombs alike.
inline constexpr int32_t kMaxFallSpeed = 400;

class Entity {
 public:
  // The constructor of the records without a command set: free, facing left, no collisions but
  // the map's.
  void Reset();
  // The common set-up of a pooled entity. Leaves kind, animDone, the liquid fields and the exit
  // target alone.
  void InitBase(const EntityBase& base);
  void ClearMotion();
  // The nine command words of an actor; nothing for the other records.
  void ClearCommands();
  // On an actor below its maximum: hp += n (not capped; callers pass 1) and 1; otherwise 0.
  int32_t Heal(int32_t n);
  void SetAction(int32_t newState);
  // Names are copied with at most 31 bytes; a longer one is cut.
  void SetTalkInfo(const char* speakerName, int32_t colour, int32_t voiceValue, int32_t mx, int32_t my);
  void SetName(const char* speakerName);
  // Kept as part of the entity's interface although the game does not call it (its scenes give
  // speakers their names with SetTalkInfo).
  void SetTalkName(const char* speakerName, int32_t colour, int32_t voiceValue);
  // byHotspot: the point is where the sprite cell's top-left corner goes.
  void SetPlacement(int32_t px, int32_t py, int32_t newFacing, int32_t byHotspot);
  void SetDrawMode(int32_t newMode, const uint8_t* table, int32_t alsoDefault);
  void SetSpriteSheet(SpriteSheet* newSheet) { sheet = newSheet; }
  // Going from side 0 to another side joins the combatants while awake; back to 0 leaves them.
  void SetSide(int32_t newSide);
  // Takes the entity out of the world: riders are unhooked and take over the platform's motion,
  // the child goes with it, it leaves the five lists and its loop sound stops.
  void Deactivate();

  // Facing helpers.
  void FaceToward(const Entity& other) { facing = other.x >= x ? 1 : 0; }
  void TurnAround() {
    if (facing == 0 || facing == 1) facing ^= 1;
  }
  int32_t SignByFacing(int32_t v) const { return facing != 0 ? v : -v; }
  int32_t MirrorByFacing(int32_t d) const { return facing == 1 ? d : (d == 1 ? 0 : 1); }

  // The awake rule: the box's top-left corner within the view widened by 4000 on every side,
  // or alwaysAwake.
  bool InAwakeRange() const;
  // asleep by the awake rule; 1 when it changed.
  int32_t UpdateSleepFlag();
  // For combatants: falling asleep clears the commands and leaves the combatants, waking joins.
  int32_t UpdateSleepCombatant();
  void Relocate(int32_t px, int32_t py, int32_t newFacing, int32_t byHotspot);
  // One tick of the running sequence; a frame index at or past the count ends or loops it.
  void StepAnimation();

  // Positional sound from the entity's top-left corner (volumes in hundredths of a decibel).
  // The list advances even when the sound is too far to be heard; 1 when played.
  int32_t PlaySoundNear(SoundList* list, int32_t volume, int32_t attenuation, int32_t pitch);
  int32_t UpdateLoopSound(int32_t volume, int32_t attenuation, int32_t pitch);
  void StopLoopSound();
  // Entering or leaving a liquid: the splash sound, then (heard or not) a splash effect of the
  // liquid's colour (1 water, anything else the other) at the cell row 48 pixels above the feet.
  void PlaySplash(int32_t liquid);

  // Clip a move of the given box against this entity's box (only the new leading edge is
  // tested). Allowed distance to *out; 1 free, 0 clipped.
  int32_t SweepBoxX(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dx, int32_t* outDx) const;
  int32_t SweepBoxY(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dy, int32_t* outDy) const;
  // Test a move without making it: the map when hitsMap, then the solids or, falling, the
  // platforms. Outputs may be null; a given outPlatform also takes the platform's speed share.
  int32_t ProbeMoveX(int32_t dx, int32_t dyOffset, int32_t* outDx);
  int32_t ProbeMoveY(int32_t dxOffset, int32_t dy, int32_t* outDy, Entity** outPlatform);
  // Moves with collision, carrying riders along; 1 free, 0 clipped.
  int32_t MoveX(int32_t dx);
  int32_t MoveY(int32_t dy);
  void MoveRidersY(int32_t dy);
  // The first entry of the riders list (slot order) riding on this entity; null none.
  Entity* FindRider() const;
  // liquidKind and immersion from the liquid at the body's centre column.
  void ProbeLiquid();

  // Effects made by this entity; null when the effect pool is full or the kind is unknown.
  Effect* SpawnOwnedEffect(EffectKind effect, int32_t px, int32_t py, int32_t newFacing, int32_t direction,
                           int32_t follow);
  // An effect following the entity at its marker offsets, kept in attached.
  Effect* AttachEffect(EffectKind effect);
  void DetachEffect();
  // A still copy of the current frame that fades and ends; null when the frame is hidden.
  Effect* SpawnAfterimage(int32_t fadeAfter, int32_t lifetime);
  // Hurts the first combatant of another side overlapping the box widened by the margins; with
  // damage 0 only reports the overlap. 1 when one was hit (or found).
  int32_t DamageArea(int16_t damage, int32_t marginX, int32_t marginY, int32_t exceptSide);
  // A clip of the bank's group at the entity's place; 1 when it started.
  int32_t PlayVoice(VoiceBank* bank, int32_t voiceGroup, int32_t volume, int32_t pitch);

  int32_t alwaysAwake = 0;
  Entity* child = nullptr;
  uint32_t ownState = 0;
  int32_t offsetX = 0, offsetY = 0;
  int32_t standardHeight = 0, standardWidth = 0;
  int32_t hotspotX = 0;  // pixels
  int32_t cellHeight = 0, cellWidth = 0;  // tenths
  int32_t liquidKind = 0;
  int16_t bubbleTimer = 0;
  WaveSound* loopSound = nullptr;
  int32_t loopSoundPlaying = 0;
  int32_t ticks = 0;
  SpriteSheet* sheet = nullptr;
  const AnimSeq* anim = nullptr;
  int32_t animFrame = 0;
  int32_t animTicks = 0;
  int32_t animDone = 0;
  int16_t baseFrame = 0;
  int16_t rightFrameOffset = 0;
  int32_t mapClass = 0;
  const uint8_t* blendTable = nullptr;
  int32_t drawMode = 0;  // 0 not drawn, 1 plain, 2 through blendTable
  const uint8_t* defaultBlendTable = nullptr;
  int32_t defaultDrawMode = 0;
  const uint8_t* initialBlendTable = nullptr;
  int32_t initialDrawMode = 0;
  int32_t layer = 0;
  int32_t hotspotY = 0;  // pixels
  int32_t kind = 0;
  // The transition asked for when the entity is taken: exit number, target area, arrival id, kind.
  int32_t exitEntrance = 0, exitArea = 0, exitExtra = 0, exitKind = 0;
  int32_t id = 0;
  static constexpr int kNameSize = 32;
  char name[kNameSize] = {};  // CP932, zero-terminated
  int32_t nameColour = 0;
  int32_t voice = 0;
  int32_t markerX = 0, markerY = 0;
  Entity* attached = nullptr;
  int32_t side = 0;  // 0 none, 1 the heroine's, 2 the enemies'
  int32_t defaultSide = 0;
  int32_t active = 0;
  uint32_t* stateRef = nullptr;
  int32_t carriesRiders = 0;
  int32_t solid = 0;
  int32_t canRide = 0;
  int32_t hitsSolids = 0;
  int32_t hitsMap = 0;
  int32_t motionA = 0, motionB = 0, motionC = 0;
  int32_t facing = 0;  // 0 left, 1 right
  int32_t mode = 0;
  int32_t group = 0;
  int32_t carryPercent = 0;
  int32_t x = 0, y = 0;
  int32_t width = 0, height = 0;
  int32_t vy = 0;
  int32_t vx = 0;
  Entity* ridingOn = nullptr;
  Entity* target = nullptr;
  int32_t state = 0;
  int16_t subState = 0;
  int16_t stateTimer = 0;
  int32_t value = 0;
  int32_t airborne = 0;
  int32_t immersion = 0;  // 0 dry, 1 feet, 2 head
  int32_t asleep = 0;

  // Set by the actor classes: lets Entity code reach the command words without virtuals.
  bool isActor = false;
};

class Actor : public Entity {
 public:
  // The constructor of the actor classes: as Reset, with no child, circle or voices.
  Actor();
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;
  ~Actor();
  // The actor's set-up after InitBase: kind, blink, riding and solids on, commands and motion
  // cleared, and registered by id and as a rider.
  void SetKind(int32_t newKind);
  void ClearCommandWords();
  void FreeAuxRecord();
  // Takes damage off the hit points; 1 (and hit points 0) when none are left.
  int32_t LoseHp(int16_t damage);

  int32_t blinkMode = 0;
  uint32_t blinkTime = 0;
  int32_t blinkPhase = 0;
  int32_t hurtTimer[2] = {};
  CommandWords commands;
  MagicCircle* magicCircle = nullptr;  // owned
  VoiceBank* voiceBank = nullptr;      // owned; released by the voice code
  int32_t* hp = nullptr;
  int32_t* hpMax = nullptr;
  int32_t noDamage = 0;
  int32_t lowered = 0;
};
