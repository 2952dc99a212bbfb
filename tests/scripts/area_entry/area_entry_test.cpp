// The area-entry scene played through the real scene director on the headless host, in a walled
// room given each area's id: what entering does to the flags, the boss, the stage time, the
// heroine's magic, the pending transition and the townsfolk. Messages end at once, as in a
// demonstration, so no key is needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "platform/sys/headless/headless_host.h"
#include "scene/events/event_runner.h"
#include "core/frame_pump.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/hook_table.h"
#include "core/progress_record.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/stage_record.h"
#include "world/world_ground.h"
#include "scripts/story_flags.h"
#include "user_folder.h"

namespace {

// Plays the area-entry scene for many area ids and compares the world it leaves behind with what
// each case expects. The fixture wires a game, an event runner, a camera and one walled room into
// the shared globals; Enter then empties the world, gives the room an id, creates the heroine and
// the townsfolk and plays the scene. Story flags live in the runner and outlast an Enter, so a
// test sets them before the call and clears them itself between cases. Two further tests enter
// rooms again and again, to tell what is set up afresh from what is remembered.
struct Flag {
  FlagId id;
  int32_t value;
};

class AreaEntryTest : public ::testing::Test {
 protected:
  static constexpr int32_t kFloorRow = 20;

  void SetUp() override {
    host_ = sys::CreateHeadlessHost();
    ASSERT_TRUE(host_->GetWindow().Open("entry", false));
    // The rival witch's defeat writes the story save.
    ASSERT_TRUE(dir_.Make("tesari_area_entry_test"));
    // The scene reaches its game, runner and camera through globals, so these point at the
    // fixture's members before any room is entered. TearDown nulls the game and runner pointers
    // before those members die.
    gg.g_Game = &game_;
    gg.g_AppActive = 1;
    gg.g_EventRunner = &runner_;
    gg.g_Camera = &camera_;
    gg.g_LastUpdateTick = 0;
    gg.g_InputCooldown = 0;
    gg.g_GameMode = kGameModeDemo;
    saved_ = InstallEmptyTestHooks();
    ground::NewGame();
    ground::FloorMap(kFloorRow, 60);
    area_.group = &group_;
    ground::SizeRoom(area_, 60, 30, 3200, kFloorRow * 320);
    ground::Enter(area_, camera_);
  }
  // Undoes SetUp for the next test: the saved hooks go back first, the ground is left while the
  // game and runner are still set, and the host is released last.
  void TearDown() override {
    SetHooks(saved_);
    gg.g_Boss = nullptr;
    gg.g_StageTimer = StageTimer{};
    gg.g_GameMode = kGameModePlay;
    ground::Leave();
    gg.g_EventRunner = nullptr;
    gg.g_Game = nullptr;
    host_.reset();
  }

  // A fresh room with that id: the world emptied, the heroine at the start, townsfolk placed.
  void Enter(int32_t areaId, const std::vector<int32_t>& townsfolk = {}) {
    // The pools are rebuilt so that FindEntityById cannot find anyone from the case before. g_Boss
    // is reset with them, because the character it pointed at went with the old pools.
    FreeEntityPools();
    CreateEntityPools();
    gg.g_Boss = nullptr;
    // The triggers sit in game_, which outlives the pools, so they are blanked by hand; otherwise
    // ArmedTriggers would also count those of the last entry.
    for (BossTrigger& t : game_.bossTriggers) t = BossTrigger{};
    gg.ClearTransition();
    // Time starts out running (on = 1), so a 0 afterwards shows that the scene itself stopped it.
    gg.g_StageTimer = StageTimer{1, 10000, 10000, 0};
    area_.areaId = areaId;
    CreatePlayerInArea(area_, 0);
    for (size_t i = 0; i < townsfolk.size(); ++i)
      SpawnCharacter(townsfolk[i], chars::Kind::kAdult, 0, 6400 + static_cast<int32_t>(i) * 640, kFloorRow * 320, 0,
                     nullptr, 1);
    EXPECT_EQ(runner_.PlayScene(SceneKind::kAreaEntry, nullptr), ResultCode::kNone);
  }
  static bool Present(int32_t id) { return FindEntityById(id) != nullptr; }
  int ArmedTriggers() const {
    int n = 0;
    for (const BossTrigger& t : game_.bossTriggers) n += t.armed;
    return n;
  }

  std::unique_ptr<sys::HeadlessHost> host_;
  UserFolder dir_;
  Game game_;
  EventRunner runner_;
  Camera camera_;
  PlayLoopHooks* saved_ = nullptr;
  AreaGroup group_;
  Area area_;
};

TEST_F(AreaEntryTest, WhatEnteringEachAreaDoes) {
  struct Case {
    const char* what;
    int32_t area;
    std::vector<Flag> before;
    std::vector<Flag> after;
    int32_t bossKind;         // 0: no boss
    // In the order exit number, area, arrival, kind; the loop compares the area at index 1 and the
    // kind at index 3.
    int32_t transition[4];    // the pending request afterwards
    int32_t timerOn;          // the stage time after the entry
    int32_t magicSealed;
    // Everyone in placed is looked up afterwards: those also in removed must be gone, the others
    // must still be there. An id has to be in placed for its removal to be checked.
    std::vector<int32_t> placed, removed;
  };
  // Read the rows for one area together, since their flags choose the branch. In 50601 kRivalFight
  // 0 brings the boss; 1 goes to 2, moves kChapter from 4 to 5 and requests 900101 with kind 5; 2
  // makes the same request but leaves kChapter at 5, so entering again does not advance the story
  // twice; 3 does nothing. In 30200 character 2001 stays while kFireQuest is 0 and is removed once
  // it is 1.
  const Case cases[] = {
      {"an area without a case", 10100, {}, {}, 0, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"a town area without a case", 909900, {}, {}, 0, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"king slime, first time", 10301, {}, {{flags::kKingSlimeMet, 1}}, 6810, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"king slime again", 10301, {{flags::kKingSlimeMet, 1}}, {{flags::kKingSlimeMet, 1}}, 6810, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"ghost fish", 20401, {}, {{flags::kGhostFishMet, 1}}, 6820, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"goblin tank", 40601, {}, {{flags::kTankMet, 1}}, 6840, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"rival witch before her defeat", 50601, {}, {{flags::kRivalFight, 0}, {flags::kRivalMet, 1}}, 6850, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"rival witch after a retry", 50601, {{flags::kRivalMet, 1}}, {{flags::kRivalFight, 0}, {flags::kRivalMet, 1}}, 6850, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"rival witch: the return already set up", 50601, {{flags::kRivalFight, 2}, {flags::kChapter, 5}}, {{flags::kRivalFight, 2}, {flags::kChapter, 5}}, 0,
       {0, 900101, 0, 5}, 1, 0, {}, {}},
      {"rival witch: a state the story never reaches", 50601, {{flags::kRivalFight, 3}}, {{flags::kRivalFight, 3}}, 0, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"rival witch beaten: the way home", 50601, {{flags::kRivalFight, 1}, {flags::kTeacherAway, 3}, {flags::kChapter, 4}}, {{flags::kRivalFight, 2}, {flags::kTeacherAway, 0}, {flags::kChapter, 5}, {flags::kStageLabyrinth, 2}},
       0, {0, 900101, 0, 5}, 1, 0, {}, {}},
      {"flying lesson", 10400, {}, {{flags::kFlyingLesson, 1}}, 0, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"after the ghost fish", 20402, {}, {}, 0, {0, 20500, 0, 2}, 1, 0, {}, {}},
      {"the altar rests", 20503, {}, {}, 0, {0, 0, 0, 0}, 0, 0, {}, {}},
      {"village, first arrival", 30200, {}, {{flags::kFireQuest, 0}}, 0, {0, 30202, 0, 1}, 1, 0, {2001}, {}},
      {"village after the request", 30200, {{flags::kFireQuest, 1}}, {{flags::kFireQuest, 1}}, 0, {0, 0, 0, 0}, 1, 0, {2001}, {2001}},
      {"chief's request", 30202, {}, {{flags::kFireQuest, 1}}, 0, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"chief's thanks", 30202, {{flags::kFireQuest, 2}, {flags::kChapter, 2}}, {{flags::kFireQuest, 3}, {flags::kChapter, 3}, {flags::kStageVolcano, 2}}, 0, {0, 900101, 0, 3}, 1, 0, {}, {}},
      {"chief's house later", 30202, {{flags::kFireQuest, 3}, {flags::kChapter, 3}}, {{flags::kFireQuest, 3}, {flags::kChapter, 3}}, 0, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"fire spirit's room rests", 30306, {}, {}, 0, {0, 0, 0, 0}, 0, 0, {}, {}},
      {"the goblins' trap", 40405, {}, {}, 0, {0, 40406, 0, 1}, 1, 0, {}, {}},
      {"the sealed pit", 40406, {}, {}, 0, {0, 0, 0, 0}, 0, 1, {}, {}},
      {"the goblins' inn rests", 50502, {}, {}, 0, {0, 0, 0, 0}, 0, 0, {}, {}},
      {"lake village, first visit", 50300, {}, {{flags::kLakeVillage, 1}}, 0, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"lake house before the news", 50302, {{flags::kLakeVillage, 1}}, {{flags::kLakeVillage, 1}}, 0, {0, 0, 0, 0}, 1, 0, {50321, 50322}, {50322}},
      {"lake house, overheard", 50302, {{flags::kLakeVillage, 2}}, {{flags::kLakeVillage, 4}}, 0, {0, 0, 0, 0}, 1, 0, {50321, 50322}, {}},
      {"lake house later", 50302, {{flags::kLakeVillage, 5}}, {{flags::kLakeVillage, 5}}, 0, {0, 0, 0, 0}, 1, 0, {50321, 50322}, {}},
      {"the sturdy door", 50307, {{flags::kLakeVillage, 2}}, {{flags::kLakeVillage, 3}}, 0, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"the sturdy door once seen", 50307, {{flags::kLakeVillage, 3}}, {{flags::kLakeVillage, 3}}, 0, {0, 0, 0, 0}, 1, 0, {}, {}},
      {"street after the kidnapping", 900100, {{flags::kTeacherAway, 2}, {flags::kChapter, 4}}, {{flags::kTeacherAway, 3}}, 0, {0, 0, 0, 0}, 1, 0,
       {1014, 1015, 1018, 1019, 900101, 900102, 900103, 1051}, {1014, 1015, 1018, 1019, 900101, 900102, 900103}},
      {"street, flag stays 3", 900100, {{flags::kTeacherAway, 3}, {flags::kChapter, 4}}, {{flags::kTeacherAway, 3}}, 0, {0, 0, 0, 0}, 1, 0, {1014}, {1014}},
      {"teacher gone to the castle", 900101, {{flags::kTeacherAway, 2}}, {}, 0, {0, 0, 0, 0}, 1, 0, {1101}, {1101}},
      {"friend's house in chapter 3", 900104, {{flags::kChapter, 3}}, {}, 0, {0, 0, 0, 0}, 1, 0, {1401, 1052}, {1401}},
      {"friend's house otherwise", 900104, {{flags::kChapter, 2}}, {}, 0, {0, 0, 0, 0}, 1, 0, {1401, 1052}, {1052}},
      {"parents' warning", 900105, {{flags::kTeacherAway, 3}}, {{flags::kParentsWarned, 1}}, 0, {0, 0, 0, 0}, 1, 0, {1051, 1052}, {}},
      {"home in chapter 3", 900105, {{flags::kTeacherAway, 0}, {flags::kChapter, 3}}, {{flags::kParentsWarned, 0}}, 0, {0, 0, 0, 0}, 1, 0, {1051, 1052}, {1052}},
      {"inn, chapter 1", 900107, {{flags::kChapter, 1}}, {}, 0, {0, 0, 0, 0}, 1, 0,
       {1074, 1075, 1076, 1077, 1078, 1079}, {1075, 1076, 1077}},
      {"inn, chapter 3 after the fourth report", 900107, {{flags::kChapter, 3}, {flags::kStageGnomes, 3}}, {}, 0, {0, 0, 0, 0}, 1, 0,
       {1072, 1073, 1074, 1077, 1078, 1079, 1081}, {1072, 1073, 1074, 1078, 1079, 1081}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Enter leaves the flags alone, so without this a row would inherit the story of the one
    // above: the chief's request needs kFireQuest at 0, but the village row before it ends with 1.
    runner_.ClearFlags(1);
    for (const Flag& f : c.before) runner_.SetFlag(f.id, f.value, 0);
    Enter(c.area, c.placed);
    for (const Flag& f : c.after) EXPECT_EQ(runner_.GetFlag(f.id), f.value) << "flag " << FlagNumber(f.id);
    if (c.bossKind) {
      // An assertion that stops the test, because the lines below read through the pointer; the
      // remaining rows are then not run.
      ASSERT_NE(gg.g_Boss, nullptr);
      EXPECT_EQ(gg.g_Boss->kind, c.bossKind);
      EXPECT_TRUE(gg.g_Boss->active);
      EXPECT_EQ(gg.g_Boss->noDamage, 0) << "the boss can be hurt once the entry is over";
      EXPECT_EQ(GetPlayer()->bossFraming, 1);
      // The boss must be inside the room: not past the left edge, and with its lower edge, y +
      // height, no deeper than the room.
      EXPECT_GE(gg.g_Boss->x, 0);
      EXPECT_LE(gg.g_Boss->y + gg.g_Boss->height, area_.height);
    } else {
      EXPECT_EQ(gg.g_Boss, nullptr);
    }
    const core::TransitionRequest& r = gg.g_TransitionRequest;
    EXPECT_EQ(r.areaId, c.transition[1]);
    EXPECT_EQ(r.kind, c.transition[3]);
    EXPECT_EQ(gg.g_StageTimer.on, c.timerOn);
    EXPECT_EQ(GetPlayer()->magicLocked, c.magicSealed);
    for (int32_t id : c.placed) {
      const bool gone = std::find(c.removed.begin(), c.removed.end(), id) != c.removed.end();
      EXPECT_EQ(Present(id), !gone) << "character " << id;
    }
  }
}

TEST_F(AreaEntryTest, BossRoomsSetUpOneBossOnEveryEntry) {
  // A map that places its boss keeps that one: no second boss beside it.
  SpawnCharacter(0, chars::Kind::kKingSlime, 0, 6400, 2560, 0, nullptr, 0);
  // The last steps of Enter are done by hand, because Enter itself rebuilds the pools and would
  // throw away the slime just spawned.
  area_.areaId = 10301;
  CreatePlayerInArea(area_, 0);
  runner_.PlayScene(SceneKind::kAreaEntry, nullptr);
  int slimes = 0;
  for (Character* c : gg.g_CharacterPool) slimes += c && c->active && c->kind == chars::Kind::kKingSlime;
  EXPECT_EQ(slimes, 1);
  ASSERT_NE(gg.g_Boss, nullptr);
  // The slime was spawned at y = 2560, which is 3840 above the floor line at 6400, so the scene
  // has to run until its fall is over.
  EXPECT_EQ(gg.g_Boss->airborne, 0) << "the slime has landed when the entry ends";

  // The Salamander's four item triggers are armed again on each entry, no more.
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    Enter(30501);
    EXPECT_EQ(ArmedTriggers(), 4);
    ASSERT_NE(gg.g_Boss, nullptr);
    EXPECT_EQ(gg.g_Boss->state, chars::Action::kSalamanderTurnAbout);
    EXPECT_EQ(runner_.GetFlag(flags::kSalamanderMet), 1);
  }
}

// Lowering a flag with SetFlag and then calling ApplyKeptFlags stands for an older save being
// loaded: a kept flag comes back as 1, one that was not kept stays at 0.
TEST_F(AreaEntryTest, OnceOnlyMomentsAreKeptForARetryAndNotRepeated) {
  // The lesson's flag is kept, so a retry that reloads an older save does not replay it.
  Enter(10400);
  EXPECT_EQ(runner_.GetFlag(flags::kFlyingLesson), 1);
  runner_.SetFlag(flags::kFlyingLesson, 0, 0);
  runner_.ApplyKeptFlags();
  EXPECT_EQ(runner_.GetFlag(flags::kFlyingLesson), 1);
  // The rival witch's meeting is kept too: a retry of her fight skips it.
  runner_.ClearFlags(1);
  Enter(50601);
  runner_.SetFlag(flags::kRivalMet, 0, 0);
  runner_.ApplyKeptFlags();
  EXPECT_EQ(runner_.GetFlag(flags::kRivalMet), 1);
  // The lake village's first visit is not kept: its quest moves by talk, not by retries.
  runner_.ClearFlags(1);
  Enter(50300);
  runner_.SetFlag(flags::kLakeVillage, 0, 0);
  runner_.ApplyKeptFlags();
  EXPECT_EQ(runner_.GetFlag(flags::kLakeVillage), 0);
  // The parents' warning plays once: a second entry removes nobody and leaves the flag.
  runner_.ClearFlags(1);
  runner_.SetFlag(flags::kTeacherAway, 3, 0);
  Enter(900105, {1051, 1052});
  EXPECT_EQ(runner_.GetFlag(flags::kParentsWarned), 1);
  runner_.SetFlag(flags::kChapter, 3, 0);
  // kTeacherAway is still 3, the value that brought the warning. Enter spawns both parents again,
  // and with kChapter now 3 character 1052 is taken away, as in the table's row for home in
  // chapter 3.
  Enter(900105, {1051, 1052});
  EXPECT_EQ(runner_.GetFlag(flags::kParentsWarned), 1);
  EXPECT_FALSE(Present(1052)) << "in chapter 3 the mother is next door";
}

}  // namespace
