// The area-exit scene played through the real scene director on the headless host, in a walled
// room given each area's id: what leaving does to the pending request, the flags, the spirits
// and the stage time; the question before leaving a village and the home street's refusals
// answered with scripted keys.
#include "area_exit_fixture.h"

#include <vector>

#include "actors/actor_pools.h"
#include "actors/player_setup.h"
#include "scene/saves/save_game.h"
#include "texts/area_exit.h"
#include "texts/stage3.h"
#include "scripts/story_flags.h"
#include "world/world_ground.h"

namespace {

using namespace area_exit_test;
using input::kKeyDown;
using input::kKeyEnter;

// Hands the exit scene a request to leave a room and checks what becomes of it: passed on, sent
// elsewhere or withdrawn (kNone), along with the flags, spirits and stage time. The fixture's
// Leave rebuilds the world, flags and spirits, makes the request and plays the scene, so cases
// share no story state. The table tests run in demonstration mode, where answers come by
// themselves; the keys tests schedule their key presses before calling Leave, because the scene
// runs to its end inside that call.
constexpr Request kNone{0, 0, 0, 0};
// After a beaten boss the request names no area, and the scene fills in the destination: {0,
// 10400, 0, 2} for the king slime.
constexpr Request kBossDown{0, 0, 0, 2};
constexpr Request kOuter{99, 0, 0, 2};
constexpr Request kOnward{99, 20102, 0, 2};
constexpr Request kDoor{1, 10101, 3, 1};

// Messages end and questions take their first row ("はい") at once, as in a demonstration.
class AreaExitTableTest : public AreaExitTest {
 protected:
  void SetUp() override {
    AreaExitTest::SetUp();
    gg.g_GameMode = kGameModeDemo;
  }
};

TEST_F(AreaExitTableTest, WhatLeavingEachAreaDoesWithTheRequest) {
  struct Case {
    const char* what;
    int32_t area;
    Request before;
    std::vector<Flag> flags;
    std::vector<int32_t> spirits;
    Request after;
    std::vector<Flag> flagsAfter;
    std::vector<int32_t> ownedAfter;
    // Leave starts with the time stopped (on = 0), so a 1 means the scene set it going again. That
    // happens in 20503 with the water spirit, 30306, 40406 and 50502, the rooms whose entry scene
    // stops it.
    int32_t timerOn;
  };
  // Rows for the same area show what each case turns on. From 10502 exit 99 ends chapter one: the
  // request becomes {0, 900101, 0, 2} and both flags go from 1 to 2, while return door 2 with the
  // same flags changes nothing. In 20101 exit 1 brings the remark when it leads to 20102 but not
  // when it leads to 10101. Beating the rival in 50601 asks for the same room again with kind 4
  // and sets kRivalFight to 1; if that is already 1, the request stays as it came.
  const Case cases[] = {
      {"an area without a case", 10100, kDoor, {}, {}, kDoor, {}, {}, 0},
      {"king slime beaten: the wind child joins", 10301, kBossDown, {}, {}, {0, 10400, 0, 2}, {}, {kWind}, 0},
      {"top of the wind hill: chapter one ends", 10502, kOuter, {{flags::kChapter, 1}, {flags::kStageWindHill, 1}}, {kWind}, {0, 900101, 0, 2},
       {{flags::kChapter, 2}, {flags::kStageWindHill, 2}}, {kWind}, 0},
      {"top of the wind hill: back down by the return door", 10502, {2, 10501, 3, 1}, {{flags::kChapter, 1}, {flags::kStageWindHill, 1}}, {kWind},
       {2, 10501, 3, 1}, {{flags::kChapter, 1}, {flags::kStageWindHill, 1}}, {kWind}, 0},
      {"cold wind at the lake's way in", 20101, kOnward, {}, {kWind}, kOnward, {{flags::kLakeRemark, 1}}, {}, 0},
      {"cold wind by the cave mouth's way on in its group", 20101, {1, 20102, 2, 1}, {}, {kWind}, {1, 20102, 2, 1},
       {{flags::kLakeRemark, 1}}, {}, 0},
      {"cold wind by the cliff path's outer exit", 20603, {99, 20300, 0, 2}, {}, {}, {99, 20300, 0, 2},
       {{flags::kLakeRemark, 1}}, {}, 0},
      {"not on the way back", 20101, {2, 20100, 3, 1}, {}, {kWind}, {2, 20100, 3, 1}, {{flags::kLakeRemark, 0}}, {}, 0},
      {"the remark plays once", 20603, kOnward, {{flags::kLakeRemark, 1}}, {}, kOnward, {{flags::kLakeRemark, 1}}, {}, 0},
      {"not by a door elsewhere", 20101, kDoor, {}, {}, kDoor, {{flags::kLakeRemark, 0}}, {}, 0},
      {"the lake: the water spirit joins", 20201, kOnward, {}, {kWind}, kOnward, {}, {kWind, kWater}, 0},
      {"ghost fish beaten", 20401, kBossDown, {}, {}, {0, 20402, 0, 1}, {}, {}, 0},
      {"the altar without the water spirit", 20503, kOnward, {{flags::kChapter, 2}, {flags::kStageLake, 1}}, {kWind}, kOnward,
       {{flags::kChapter, 2}, {flags::kStageLake, 1}}, {}, 0},
      {"the altar: chapter two ends", 20503, kOnward, {{flags::kChapter, 2}, {flags::kStageLake, 1}}, {kWind, kWater}, {0, 900101, 0, 2},
       {{flags::kChapter, 3}, {flags::kStageLake, 2}}, {kWater}, 1},
      {"the village's outer exit, yes", 30200, kOuter, {}, {}, kOuter, {}, {}, 0},
      {"the village's other exits", 30200, kDoor, {}, {}, kDoor, {}, {}, 0},
      {"the volcano's way in", 30300, kOnward, {}, {kWater}, kOnward, {{flags::kVolcanoRemark, 1}}, {}, 0},
      {"the fire spirit joins", 30306, kOnward, {}, {}, kOnward, {}, {kFire}, 1},
      {"salamander beaten", 30501, kBossDown, {{flags::kFireQuest, 1}}, {}, {0, 30202, 0, 2}, {{flags::kFireQuest, 2}}, {}, 0},
      {"the gnomes' greeting", 40103, kOnward, {}, {}, kOnward, {}, {}, 0},
      {"the gnome village, yes", 40303, kOuter, {}, {}, kOuter, {}, {}, 0},
      {"out of the sealed pit", 40406, kOnward, {}, {}, kOnward, {}, {}, 1},
      {"goblin tank beaten: chapter four ends", 40601, kBossDown, {{flags::kChapter, 4}, {flags::kStageGnomes, 1}}, {}, {0, 900101, 0, 2},
       {{flags::kChapter, 5}, {flags::kStageGnomes, 2}}, {}, 0},
      {"the lake bottom, yes", 50307, kOuter, {}, {}, kOuter, {}, {}, 0},
      {"the goblins' inn, yes", 50502, kDoor, {}, {}, kDoor, {}, {}, 1},
      {"rival witch beaten", 50601, kBossDown, {}, {}, {0, 50601, 0, 4}, {{flags::kRivalFight, 1}}, {}, 0},
      {"rival witch beaten, the room not yet entered again", 50601, kBossDown, {{flags::kRivalFight, 1}}, {}, kBossDown, {{flags::kRivalFight, 1}}, {}, 0},
      {"the rescue, the way home kept", 50601, {0, 900101, 0, 5}, {{flags::kRivalFight, 2}}, {}, {0, 900101, 0, 5}, {{flags::kRivalFight, 2}}, {}, 0},
      {"home street door before the kidnapping", 900100, {3, 900103, 1, 1}, {}, {}, {3, 900103, 1, 1}, {}, {}, 0},
      {"home street, road out, nothing open", 900100, kOuter, {}, {}, kNone, {}, {}, 0},
      {"teacher's house, cat not fed", 900101, {1, 900100, 1, 1}, {{flags::kTeacherAway, 1}}, {}, kNone, {}, {}, 0},
      {"teacher's house, cat fed", 900101, {1, 900100, 1, 1}, {{flags::kTeacherAway, 2}}, {}, {1, 900100, 1, 1}, {}, {}, 0},
      {"teacher's house, before he leaves", 900101, {1, 900100, 1, 1}, {}, {}, {1, 900100, 1, 1}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Leave(c.area, c.before, c.flags, c.spirits);
    ExpectRequest(c.after);
    for (const Flag& f : c.flagsAfter) EXPECT_EQ(runner->GetFlag(f.id), f.value) << "flag " << FlagNumber(f.id);
    for (int32_t kind : c.ownedAfter) EXPECT_TRUE(Owns(kind)) << kind;
    EXPECT_EQ(gg.g_StageTimer.on, c.timerOn);
  }
}

TEST_F(AreaExitTableTest, HomeStreetAfterTheKidnappingLetsHerOnlyIntoTheHousesThatMatter) {
  struct Case {
    int32_t exitNumber;
    bool stays;
  };
  // With kTeacherAway at 2, exits 1, 2, 5 and 7 still work and the others tried are refused; 0, 50
  // and 100 try numbers outside the run from 1 to 9.
  const Case cases[] = {{1, false}, {2, false}, {5, false}, {7, false}, {4, true},  {3, true},
                        {6, true},  {8, true},  {9, true},  {50, true}, {0, true}, {100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exitNumber);
    const Request door{c.exitNumber, 900100 + c.exitNumber, 1, 1};
    Leave(900100, door, {{flags::kTeacherAway, 2}});
    ExpectRequest(c.stays ? kNone : door);
  }
}

// The spirits that join as she leaves their rooms join only once.
TEST_F(AreaExitTableTest, ASpiritAlreadyHersIsNotAddedAgain) {
  Leave(20201, kOnward, {}, {kWind, kWater});
  // Slots count from 0 in the order added, so wind has 0 and water 1. A second water spirit would
  // have gone into slot 2, whose kind must therefore still be 0.
  EXPECT_EQ(GetPlayer()->FindSpiritSlot(kWater), 1);
  EXPECT_EQ(gg.g_Progress.spirits[1].kind, kWater);
  EXPECT_EQ(gg.g_Progress.spirits[2].kind, 0);
}

// The questions and the refusals with real keys.
class AreaExitKeysTest : public AreaExitTest {};

// No withdraws the request, yes lets it through unchanged. In 50502 the stage time starts again
// only on yes, since on no she stays in the room.
TEST_F(AreaExitKeysTest, LeaveQuestionAnsweredBothWays) {
  struct Case {
    int32_t area;
    bool yes;
    Request after;
    int32_t timerOn;
    const char* lastText;  // the window's text at the end
  };
  // "はい" in the village brings the travelling wizard, whose lines are read by more taps: last,
  // so that no tap is left over for another case.
  const char* const question = texts::area_exit::LEAVE_QUESTION;
  const Case cases[] = {
      {30200, false, kNone, 0, question}, {40303, false, kNone, 0, question}, {50307, false, kNone, 0, question},
      {50502, true, kDoor, 1, question},  {50502, false, kNone, 0, question},
      {30200, true, kOuter, 0, texts::stage3::WIZARD_GOING_HOME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.area << (c.yes ? " yes" : " no"));
    if (c.area == 30200 && c.yes) {
      std::vector<sys::ScriptedInput> in;
      // Taps Enter every 400 ms from 3 s to just under 40 s ahead, about 93 presses, enough for
      // the question and all the wizard's lines.
      for (uint32_t t = Elapsed() + 3000; t < Elapsed() + 40000; t += 400) {
        in.push_back({sys::ScriptedInput::Kind::kKey, start + t, kKeyEnter, true, 0});
        in.push_back({sys::ScriptedInput::Kind::kKey, start + t + 20, kKeyEnter, false, 0});
      }
      host->ScheduleInput(in);
    } else if (c.yes) {
      Keys(Elapsed() + 3000, 400, {kKeyEnter});
    } else {
      // Yes is the first row, so one step down reaches no before Enter confirms it.
      Keys(Elapsed() + 3000, 400, {kKeyDown, kKeyEnter});
    }
    Leave(c.area, c.area == 50502 ? kDoor : kOuter);
    ExpectRequest(c.after);
    EXPECT_EQ(gg.g_StageTimer.on, c.timerOn);
    // The text of the last message can still be read after its window has closed, so it is
    // compared here although shownMessage is null.
    EXPECT_EQ(WindowText(), c.lastText);
    EXPECT_EQ(GetPlayer()->facing, 1);
    EXPECT_EQ(runner->Windows().shownMessage, nullptr);
  }
}

TEST_F(AreaExitKeysTest, FriendsDoorIsLockedAndOtherHousesMustWait) {
  // The lines are typed out before the key reads them.
  Keys(Elapsed() + 8000, 400, {kKeyEnter});
  Leave(900100, {4, 900104, 1, 1}, {{flags::kTeacherAway, 2}});
  ExpectRequest(kNone);
  EXPECT_EQ(WindowText(), texts::area_exit::FRIEND_DOOR_LOCKED);
  // Elapsed is read anew because the first Leave has moved the clock on.
  Keys(Elapsed() + 8000, 400, {kKeyEnter});
  Leave(900100, {9, 900109, 1, 1}, {{flags::kTeacherAway, 3}});
  ExpectRequest(kNone);
  EXPECT_EQ(WindowText(), texts::area_exit::NO_TIME_NOW);
}

// With kStageLake at 1 there is a stage to choose, so kOuter turns into a request for 20100 with
// kind 3; with nothing open, the table's row for this road ends in kNone.
TEST_F(AreaExitKeysTest, RoadOutOfTownOpensTheStageSelect) {
  Keys(Elapsed() + 3000, 400, {kKeyEnter});
  Leave(900100, kOuter, {{flags::kTeacherAway, 2}, {flags::kStageLake, 1}});
  ExpectRequest({99, 20100, 0, 3});
  core::ProgressRecord saved;
  // The diary holds the town she is leaving, 900100, not the stage chosen.
  ASSERT_EQ(ReadSaveSummary(SaveKind::kDiary, save::kTownDiarySlot, saved), 1);
  EXPECT_EQ(saved.areaId, 900100);
}

}  // namespace
