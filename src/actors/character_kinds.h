// What each character kind is made of besides its body (actors/character_bodies.h): frames, hit
// points and score by difficulty, map class, animation, sounds and flags, which Character::Init
// reads, and the functions of its behaviour (actors/kind_behaviour.h), which each step calls.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "actors/character_bodies.h"
#include "world/character_kind.h"

struct AnimSeq;
class Character;

namespace chars {

struct View;
// A kind's decision in a step of play: writes its command words and starts its actions.
using Decision = void (*)(const View& v);
// A kind's motion in the normal state (and in an action state its action step leaves to it).
using Motion = void (*)(Character& c);
// A kind's step through its action states, run before the motion: true when it has moved the
// character for this step, false when the motion is to run.
using ActionStep = bool (*)(Character& c);

// The sequences the kinds run; Seq() gives the constant record.
enum class Anim : uint8_t {
  kNone,
  kTownIdle,
  kTownWalk,
  kWalk,
  kFlutter,
  kSlowWalk,
  kAirborne,
  kStride,
  kSlowStride,
  kLeap,
  kSpit,
  kThrow,
  kCrouch,
  kAim,
  kHover,
  kVolley,
  kSink,
  kRise,
  kHidden,
  kCast,
  kCastBack,
  kSlimeIdle,
  kSlimeSquat,
  kSlimeSpring,
  kSlimeAir,
  kBossIdle,
  kShellClose,
  kShellOpen,
  kBreath,
  kBreathEnd,
  kWitchDown,
  kPartIdle,
  kWheelForward,
  kWheelBack,
  kCannonCharge,
  kCannonGlow,
  kFigureIdle,
  kCount
};
const AnimSeq* Seq(Anim a);

// Name plates of the text table (None: no name).
enum class Name : uint8_t {
  kNone,
  kWizard,
  kUncle,
  kYoungMan,
  kYoungWoman,
  kOldMan,
  kOldWoman,
  kAunt,
  kGirl,
  kBoy,
  kDog,
  kCat,
  kGnome,
  kKingSlime,
  kGhostFish,
  kSalamander,
  kRivalWitch,
  kDarkWitch,
};
// The CP932 text of a name plate; "" for None.
const char* NameText(Name n);

// The bits of a kind's flags.
inline constexpr uint16_t kAlwaysAwake = 1 << 0;
inline constexpr uint16_t kNoRide = 1 << 1;       // canRide 0
inline constexpr uint16_t kNoSolids = 1 << 2;     // hitsSolids 0
inline constexpr uint16_t kCarries = 1 << 3;      // carriesRiders, joins the solid entities
inline constexpr uint16_t kStompProof = 1 << 4;
inline constexpr uint16_t kNeutral = 1 << 5;      // side 0 whatever the placement says
inline constexpr uint16_t kTravelParam = 1 << 6;  // param1 is a travel speed: 10 when the placement gives 0
inline constexpr uint16_t kBoss = 1 << 7;         // placed once before its parts are attached; dying state 30
inline constexpr uint16_t kTownsfolk = 1 << 8;    // name, colour and voice by variant; base frame = variant

inline constexpr int kNoSlot = -1;

// The sound slots a kind makes ready at its set-up, up to six; the rest are kNoSlot.
struct SoundLoads {
  int8_t slots[6] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot};

  constexpr SoundLoads() = default;
  constexpr SoundLoads(std::initializer_list<int> list) {
    int i = 0;
    for (int slot : list) slots[i++] = static_cast<int8_t>(slot);  // a seventh stops the build
  }
  constexpr const int8_t* begin() const { return slots; }
  constexpr const int8_t* end() const { return slots + 6; }
};

struct KindDef {
  Kind kind{};
  int16_t baseFrame = 0, rightOffset = 0;
  int32_t hp[3] = {1, 1, 1};  // easy, normal, hard
  int32_t score[3] = {0, 0, 0};
  int8_t mapClass = 0;
  Anim anim = Anim::kNone;
  int8_t landSlot = kNoSlot;
  int8_t hurtSlot = kNoSlot;
  int32_t hurtPitch = 0;
  // Its attack or action sound: the spit, the breath's start, the ghosts hiding, emerging and
  // casting, the golem and the skull sighting her, the salamander's breath and turn.
  int8_t actionSlot = kNoSlot;
  int32_t actionPitch = 0;
  // The sounds of the shared actions, made ready at its set-up: the one its action's shots leave
  // with (the aimed shots, fans, volleys and bombs, the shadow drake's orbs), and the cry a
  // pounce, a hop or a call starts with.
  int8_t shotSlot = kNoSlot;
  int8_t crySlot = kNoSlot;
  int32_t cryPitch = 0;
  SoundLoads loads = {};  // the other first-use sounds it plays later, or its shots do
  int8_t loopSlot = kNoSlot;
  uint16_t flags = 0;
  int16_t touchMarginX = -20;
  int16_t linkFrameBase = 0;
  Name name = Name::kNone;
  uint8_t r = 0, g = 0, b = 0;  // name colour
  int32_t voice = 0;
  int32_t markerX = 0;
  Decision decide = nullptr;    // none: it decides nothing
  Motion motion = nullptr;      // none: it stays as it is
  ActionStep action = nullptr;  // none: the shared actions (SharedActions)
};

// A townsperson's variant: name plate, colour, voice, and the two exceptions of the child sheet.
struct TownVariant {
  Kind kind;
  int16_t variant;  // -1: any
  Name name;
  uint8_t r, g, b;
  int32_t voice;
  int16_t rightOffset;  // 0: the kind's own
  uint8_t wanders;
};

// The row of a kind, or null for a kind that is not a character.
const KindDef* FindKind(int32_t kind);
// The variant row of a townsperson, or null when the variant has none.
const TownVariant* FindTownVariant(int32_t kind, int32_t variant);

}  // namespace chars
