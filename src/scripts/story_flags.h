// Every event flag the story gives a meaning, by name. Values, unless a note says otherwise: a
// once-only moment goes 0 (not yet) to 1 (played); a stage or errand goes 0 new, 1 open, 2 done
// and, for the spirit stages, 3 reported to the teacher. "kept" flags are written with the keep
// argument so that a retry does not play their moment again. Flags not named here are never
// written and read 0.
#pragma once
#include <cstdint>

#include "core/flag_id.h"
#include "core/stage_flags.h"

namespace flags {

// The chapter, the stages and the teacher.
inline constexpr FlagId kChapter{1};          // 0 at a new game, one more per stage cleared and after the rescue
inline constexpr FlagId kWardrobeReminder{2};  // 0 nothing, 1 reminded of the outfits, 2 the wardrobe was opened
// The stages (kStageWindHill to kStageLabyrinth, kSpiritStages, their values kStageNew to
// kStageReported) and the teacher's absence (kTeacherAway, kTeacherHome to kStreetHasSeenIt):
// core/stage_flags.h, since the catalogue and the home town's tune read them too.

// The home town's talk (none kept).
inline constexpr FlagId kWomanTalks{100};         // talk counter of the woman 1001, wraps after 3
inline constexpr FlagId kBroom{101};              // 1 the young woman spoke of a broom, 2 the old man missed his
inline constexpr FlagId kPairSpeaker{103};        // which of the pair 1006/1007 speaks
inline constexpr FlagId kGossipTalks{104};        // talk counter of the woman 1010 (capped at 1)
inline constexpr FlagId kSlimeFearTalks{105};     // talk counter of the man 1011 (capped at 1)
inline constexpr FlagId kParentsWarned{116};      // the parents' warning in her house has played
inline constexpr FlagId kTravellerBoy{107};       // 1 his first question, 2 after the traveller game
inline constexpr FlagId kShopkeeper{108};         // 1 introduced, 2 first visit as a customer
inline constexpr FlagId kFatherTalks{109};        // talk counter of the father 1051 (capped at 1)
inline constexpr FlagId kMotherTalks{110};        // talk counter of the mother 1052 (capped at 1)
inline constexpr FlagId kGnomesMentioned{111};    // the father spoke of the gnomes: the merchant tells the way
inline constexpr FlagId kHotSpringChain{112};     // 1 the wife wished for the hot spring, 2 the grandmother will go
inline constexpr FlagId kFriendsMotherTalks{114}; // talk counter of the friend's mother 1402 (capped at 1)
inline constexpr FlagId kFriendsSpirit{115};      // 1 promised to show her a spirit, 2 shown one
inline constexpr FlagId kChildTalks{117};         // talk counter of the child 900103, back to 0 at 3
inline constexpr FlagId kShownWindSpirit{181};    // the four spirits shown to her friend, in slot order
inline constexpr FlagId kShownWaterSpirit{182};
inline constexpr FlagId kShownFireSpirit{183};
inline constexpr FlagId kShownEarthSpirit{184};

// Stage 1, the wind hill (kept).
inline constexpr FlagId kFlyingLesson{200};    // the wind spirit's flying lesson in 10400
inline constexpr FlagId kStrongWind{201};      // her remark on the strong wind in 10500
inline constexpr FlagId kKingSlimeMet{203};    // the King Slime's first meeting in 10301

// Stage 2, the underground lake (kept).
inline constexpr FlagId kGhostFishMet{220};    // the ghost fish's song and threat in 20401
inline constexpr FlagId kLakeRemark{221};      // the remark at the lake's way in (20101, 20603)
inline constexpr FlagId kLakeDepths{222};      // the water spirit's remark at the deepest part (20500)

// Stage 3, the hot-spring village and the volcano.
inline constexpr FlagId kVolcanoRemark{202};   // the remark at the volcano's way in (30300), kept
inline constexpr FlagId kFireQuest{240};       // 1 the chief asked, 2 the Salamander beaten, 3 thanked; not kept
inline constexpr FlagId kSalamanderMet{241};   // the Salamander's first meeting in 30501, kept
inline constexpr FlagId kBathOldManTalks{242}; // talk counter of the old man in the bath, not kept
inline constexpr FlagId kFireMagic{243};       // the fire-magic lesson in 30400, kept
inline constexpr FlagId kCliffAdvice{244};     // the fire spirit's cliff advice in 30402, kept

// Fire-quest values.
inline constexpr int32_t kFireQuestAsked = 1;
inline constexpr int32_t kFireQuestBossBeaten = 2;
inline constexpr int32_t kFireQuestThanked = 3;

// Stage 4, the gnome village and the goblins.
inline constexpr FlagId kScorpion{260};        // the giant-scorpion warning in 40101, kept
inline constexpr FlagId kMagma{261};           // the water spirit's magma warning in 40203, kept
inline constexpr FlagId kGnomeWelcome{262};    // the gnome's welcome at the village (40300), kept
inline constexpr FlagId kBlockLesson{263};     // the earth spirit's block lesson in 40500, kept
inline constexpr FlagId kGnomeGate{264};       // 1 the elder warned her: the gate is open; not kept
inline constexpr FlagId kSealedCave{265};      // 1 despair, 2 the voice at the altar, 3 the earth spirit joins; not kept
inline constexpr FlagId kTankMet{266};         // the goblin tank's first meeting in 40601, kept
inline constexpr FlagId kDeadEnd{267};         // the dead-end remark in 40502, kept

// Values of the lake village's errand.
inline constexpr int32_t kLakeVillageArrived = 1;      // the first visit to the village
inline constexpr int32_t kLakeVillageLakeSeen = 2;     // she looked at the lake with its guide
inline constexpr int32_t kLakeVillageDoorSeen = 3;     // the sturdy door at the lake bottom seen
inline constexpr int32_t kLakeVillageSecretHeard = 4;  // the villagers' secret overheard: the altar
inline constexpr int32_t kLakeVillageSwitchPressed = 5;  // the altar's switch opened the way
// Values of the old couple's talk.
inline constexpr int32_t kOldCoupleAsked = 1;
inline constexpr int32_t kOldCoupleAnswered = 2;

// Value of the gnome gate's flag: the elder has met her, the gatekeeper lets her through.
inline constexpr int32_t kGnomeElderMet = 1;

// Values of the sealed cave's flag.
inline constexpr int32_t kCaveArrived = 0;         // she has just woken there
inline constexpr int32_t kCaveVoiceCalled = 1;     // after the despair scene: the voice called her
inline constexpr int32_t kCaveStoneBreakable = 2;  // the voice at the altar: the stone can be broken
inline constexpr int32_t kCaveSpiritJoined = 3;    // the earth spirit is hers

// Stage 5, the lake village and the labyrinth.
inline constexpr FlagId kSpiritsOnTheRoad{280};  // the four spirits' talk at 50100, kept
inline constexpr FlagId kTwoGoals{281};          // the two-goals remark in 50102, kept
inline constexpr FlagId kLakeVillage{282};       // the lake village's errand, 0-5 (see its scripts); not kept
inline constexpr FlagId kEarthSpiritAtInn{283};  // the earth spirit's scene at the inn, not kept
inline constexpr FlagId kBoyAndMother{284};      // the boy and his mother's next exchange, cycles 0-2
inline constexpr FlagId kOldCouple{285};         // 1 the old woman asked, 2 the old man answered
inline constexpr FlagId kKeyLesson{286};         // the key lesson (key 50401) was given, kept
inline constexpr FlagId kNeverOpeningDoor{287};  // the remark on the door that never opens in 50404, kept
inline constexpr FlagId kHeroTalks{288};         // talk counter of the self-styled hero, not kept
inline constexpr FlagId kRivalMet{289};          // the rival witch's meeting has played, kept
inline constexpr FlagId kRivalFight{290};        // 0 fighting, 1 defeated, 2 the return set up
inline constexpr FlagId kBeforeTheMaze{291};     // the spirits' talk before the maze in 50500, kept
inline constexpr FlagId kDeepestPart{292};       // the talk at the deepest part (50600), kept

}  // namespace flags
