// The play loop driven by scripted keys: pause, give-up, leave, a game over against a pending
// exit, boss triggers, the dash double-tap, the spirit key, examine and a demonstration's input.
#include "play_world_fixture.h"

#include <cstring>

#include "actors/character.h"
#include "world/entity.h"
#include "world/entity_list.h"

namespace {

using sys::key::kC;
using sys::key::kF8;
using sys::key::kF9;
using sys::key::kLeft;
using sys::key::kPause;
using sys::key::kReturn;
using sys::key::kRight;
using sys::key::kX;

class PlayKeysTest : public PlayWorldTest {};

TEST_F(PlayKeysTest, PauseStopsTheWorldAndKeepsTheTune) {
  std::vector<sys::ScriptedInput> in;
  Tap(in, 100, kPause);
  Tap(in, 400, kF9);  // ignored while paused
  Tap(in, 1000, kPause);
  Tap(in, 1300, kF9);
  Script(in);
  EXPECT_EQ(play::RunAreaPlay(game), ToInt(ResultCode::kQuitKey));
  const std::vector<std::string> want = {"pause bgm", "sound 6", "sound 6", "resume bgm"};
  EXPECT_EQ(events, want);
  // No world step between the pause press and the resume press.
  const uint32_t t0 = steps.front().ms;
  for (const PlayStep& s : steps) EXPECT_FALSE(s.ms > t0 + 120 && s.ms < t0 + 1000) << s.ms - t0;
  EXPECT_GT(steps.back().ms, t0 + 1000);
}

TEST_F(PlayKeysTest, PauseHiddenByAnEarlierSystemKeyInTheSameStep) {
  // F9 and Pause in one step: F9 comes first and wins, the game does not pause.
  Script({Down(100, kF9), Down(100, kPause)});
  EXPECT_EQ(play::RunAreaPlay(game), ToInt(ResultCode::kQuitKey));
  EXPECT_EQ(Count("pause bgm"), 0);
}

TEST_F(PlayKeysTest, GiveUpOnlyInTimedPlay) {
  struct Case {
    const char* what;
    bool timed, demo;
    int32_t result;  // F8 at 100 ms, F9 at 400 ms, Enter at 3000 ms
    int giveUpPanels;
  };
  const Case cases[] = {
      {"timed play gives up into the game-over scene", true, false, ToInt(ResultCode::kContinue), 1},
      {"untimed play ignores F8", false, false, ToInt(ResultCode::kQuitKey), 0},
      {"a timed demonstration ignores F8, F9 still leaves", true, true, ToInt(ResultCode::kQuitKey), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    group.untimed = c.timed ? 0 : 1;
    if (c.demo) UseReplay(5000);
    else gg.g_GameMode = kGameModePlay;
    std::vector<sys::ScriptedInput> in;
    Tap(in, 100, kF8);
    Tap(in, 400, kF9);      // not read by the game-over question
    Tap(in, 3000, kReturn);  // its first answer: try again
    Script(in);
    EXPECT_EQ(play::RunAreaPlay(game), c.result);
    EXPECT_EQ(Count("panel GIVE UP"), c.giveUpPanels);
    EXPECT_FALSE(std::filesystem::exists(dir / "saves.tdx"));
  }
}

TEST_F(PlayKeysTest, GameOverBeatsAnExitPostedInTheSameStep) {
  struct Case {
    const char* what;
    bool knockedOut;
    int32_t result, areaAfter;
    bool saved;
  };
  const Case cases[] = {
      {"the exit alone ends the stage", false, 2, 10200, true},
      {"with no hit points left the game over wins", true, ToInt(ResultCode::kContinue), 10100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    std::filesystem::remove(dir / "saves.tdx");
    gg.g_Progress.areaId = 10100;
    gg.g_Progress.hp = 10;
    std::vector<sys::ScriptedInput> in;
    Tap(in, 3000, kReturn);  // the game-over question's first answer
    Script(in);
    onPlayStep = [&c](const PlayStep& s) {
      if (s.step != 5) return;
      gg.RequestTransition(0, 10200, 0, core::TransitionKind::kClearStage);
      if (c.knockedOut) gg.g_Progress.hp = 0;
    };
    EXPECT_EQ(play::RunAreaPlay(game), c.result);
    EXPECT_EQ(gg.g_Progress.areaId, c.areaAfter);
    EXPECT_EQ(std::filesystem::exists(dir / "saves.tdx"), c.saved);
    EXPECT_EQ(Count("panel GAME OVER"), c.knockedOut ? 1 : 0);
  }
}

TEST_F(PlayKeysTest, BossTriggersFireInTableOrderOneAStep) {
  Character boss;
  boss.active = 1;
  boss.hpMaxValue = boss.hpValue = 200;
  gg.g_Boss = &boss;
  // (The triggers are armed after the entry, which disarms them.)
  std::vector<std::vector<int32_t>> armed;  // per step, after the step
  onPlayStep = [&](const PlayStep& s) {
    if (s.step == 1) {
      game.bossTriggers[0] = BossTrigger{1, 0, 0, 0, 10};
      game.bossTriggers[1] = BossTrigger{1, 0, 0, 0, 50};
      game.bossTriggers[2] = BossTrigger{1, 0, 0, 0, 75};
      GetPlayer()->bossFraming = 1;
    }
    if (s.step == 3) boss.hpValue = 80;   // 40 %: 50 % and 75 % are both due
    if (s.step == 8) boss.hpValue = 20;   // 10 %: the last, at exactly its share
    if (s.step == 12) boss.active = 0;    // beaten: the stage ends
    armed.push_back({game.bossTriggers[0].armed, game.bossTriggers[1].armed, game.bossTriggers[2].armed});
  };
  // The beaten boss posts (0, 0, 0, 2): area 0 is not in the catalogue, so the area stays.
  EXPECT_EQ(play::RunAreaPlay(game), 2);
  EXPECT_EQ(gg.g_Progress.areaId, 10100);
  EXPECT_EQ(GetPlayer()->bossFraming, 0);
  ASSERT_GE(armed.size(), 12u);
  // armed[n - 1] is taken in step n, after that step's trigger test.
  const std::vector<int32_t> all = {1, 1, 1}, first = {1, 0, 1}, both = {1, 0, 0}, none = {0, 0, 0};
  EXPECT_EQ(armed[2], all);    // step 3: the hit points drop after the test
  EXPECT_EQ(armed[3], first);  // step 4: the first due in table order (50 %), alone
  EXPECT_EQ(armed[4], both);   // step 5: then 75 %
  EXPECT_EQ(armed[7], both);   // nothing more due until step 8's drop
  EXPECT_EQ(armed[8], none);   // step 9: 10 % of 200 is 20, at least the 20 left
  gg.g_Boss = nullptr;
}

TEST_F(PlayKeysTest, DashIsTwoPressesWithinTheTapTime) {
  struct Case {
    const char* what;
    std::vector<uint32_t> presses;  // Left presses (held 60 ms each), ms
    uint32_t holdLast;              // how long the last press is held
    bool dashes, lastDashes;        // a dash at all; the last press made one
  };
  const Case cases[] = {
      {"240 ms apart dash", {100, 340}, 300, true, true},
      {"260 ms apart do not", {100, 360}, 300, false, false},
      {"a third press right after a dash starts a new pair", {100, 300, 400}, 300, true, false},
      {"one long hold never repeats into a dash", {100}, 1500, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    std::vector<sys::ScriptedInput> in;
    for (size_t i = 0; i < c.presses.size(); ++i) {
      in.push_back(Down(c.presses[i], kLeft));
      in.push_back(Up(c.presses[i] + (i + 1 == c.presses.size() ? c.holdLast : 60), kLeft));
    }
    Tap(in, c.presses.back() + c.holdLast + 200, kF9);
    Script(in);
    ASSERT_EQ(play::RunAreaPlay(game), ToInt(ResultCode::kQuitKey));
    const uint32_t t0 = steps.front().ms, last = t0 + c.presses.back();
    bool dashed = false;
    for (const PlayStep& s : steps) {
      const int32_t h = s.commands.move;
      dashed |= h == cmd::kRunLeft;
      // A dash lasts while Left is held; otherwise held Left walks.
      if (s.ms > last && s.ms < last + c.holdLast) {
        EXPECT_EQ(h, c.lastDashes ? cmd::kRunLeft : cmd::kLeft) << s.ms - t0;
      }
      if (s.ms > last + c.holdLast + 20) {
        EXPECT_EQ(h, cmd::kNone) << s.ms - t0;
      }
    }
    EXPECT_EQ(dashed, c.dashes);
  }
}

TEST_F(PlayKeysTest, RightWhileDashingLeftEndsTheDash) {
  Script({Down(100, kLeft), Up(140, kLeft), Down(200, kLeft), Down(400, kRight), Up(500, kLeft),
          Up(600, kRight), Down(800, kF9)});
  EXPECT_EQ(play::RunAreaPlay(game), ToInt(ResultCode::kQuitKey));
  const uint32_t t0 = steps.front().ms;
  for (const PlayStep& s : steps) {
    const uint32_t t = s.ms - t0;
    // Left still held keeps the dash through the Right press; once Left is let go, a plain right.
    const int32_t want = t > 220 && t < 500 ? cmd::kRunLeft : t > 520 && t < 600 ? cmd::kRight : -1;
    if (want >= 0) {
      EXPECT_EQ(s.commands.move, want) << t;
    }
  }
}

class PlayControllerTest : public PlayWorldTest {
  bool WithController() const override { return true; }
};

TEST_F(PlayControllerTest, StickJitterPastTheThresholdDashes) {
  // Two axis events beyond -500 in quick succession are two left presses.
  Script({AxisX(100, -700), AxisX(150, -900), AxisX(400, 0), Down(600, kF9)});
  EXPECT_EQ(play::RunAreaPlay(game), ToInt(ResultCode::kQuitKey));
  bool dashed = false;
  for (const PlayStep& s : steps) dashed |= s.commands.move == cmd::kRunLeft;
  EXPECT_TRUE(dashed);
}

TEST_F(PlayControllerTest, PadPauseButtonPausesAndResumes) {
  Script({Button(100, 3, true), Button(120, 3, false), Button(500, 3, true), Button(520, 3, false), Down(800, kF9)});
  EXPECT_EQ(play::RunAreaPlay(game), ToInt(ResultCode::kQuitKey));
  EXPECT_EQ(Count("pause bgm"), 1);
  EXPECT_EQ(Count("resume bgm"), 1);
}

TEST_F(PlayKeysTest, SpiritRequestByHeroineAndSlots) {
  struct Case {
    const char* what;
    int32_t kinds[4];
    int16_t selected;
    bool out, charging;
    int16_t selectedAfter;
    int32_t spiritWord;
    int sounds;
  };
  const Case cases[] = {
      {"moves to the next slot with a spirit", {1, 0, 3, 0}, 0, false, false, 2, 0, 1},
      {"wraps past slot 3", {1, 0, 3, 0}, 2, false, false, 0, 0, 1},
      {"no other spirit: stays, silent", {1, 0, 0, 0}, 0, false, false, 0, 0, 0},
      {"no spirit at all: stays, silent", {0, 0, 0, 0}, 1, false, false, 1, 0, 0},
      {"the selected spirit is out: call it back", {1, 0, 3, 0}, 0, true, false, 0, cmd::kSendAway, 0},
      {"charging: the charge is given", {1, 0, 3, 0}, 0, true, true, 0, cmd::kChargeAtFirstStage, 0},
  };
  Player& p = *GetPlayer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    for (int i = 0; i < 4; ++i) {
      gg.g_Progress.spirits[i].kind = c.kinds[i];
      gg.g_Progress.spirits[i].companionOut = 0;
    }
    gg.g_Progress.selectedSpirit = c.selected;
    gg.g_Progress.spirits[c.selected].companionOut = c.out ? 1 : 0;
    p.magicState = c.charging ? 2 : 0;
    p.charge = c.charging ? 5 : 0;
    p.commands.spirit = cmd::kNone;
    play::SpiritRequest(p);
    EXPECT_EQ(gg.g_Progress.selectedSpirit, c.selectedAfter);
    EXPECT_EQ(p.commands.spirit, c.spiritWord);
    EXPECT_EQ(Count("sound 7"), c.sounds);
  }
}

TEST_F(PlayKeysTest, SpiritKeyInPlayMovesTheSelection) {
  gg.g_Progress.spirits[0].kind = 1;
  gg.g_Progress.spirits[2].kind = 3;
  gg.g_Progress.selectedSpirit = 0;
  std::vector<sys::ScriptedInput> in;
  Tap(in, 100, kC);
  Tap(in, 400, kF9);
  Script(in);
  EXPECT_EQ(play::RunAreaPlay(game), ToInt(ResultCode::kQuitKey));
  EXPECT_EQ(gg.g_Progress.selectedSpirit, 2);
  EXPECT_EQ(Count("sound 7"), 1);
}

// An entity beside the heroine: `dx` from her facing edge (in front, in tenths), `dy` from her top.
struct Placed {
  int32_t dx, dy;
};

TEST_F(PlayKeysTest, ExamineTalksInTheBandAheadElseTakesAnExitItem) {
  Player& p = *GetPlayer();
  p.x = 10000;
  p.y = 5000;
  p.width = 280;
  p.height = 560;
  struct Case {
    const char* what;
    int32_t facing;
    int32_t id, kind, exitKind;
    int32_t front;  // distance from her facing edge to the target's near edge, tenths
    int32_t dy;     // target top minus her top
    bool talks, exits;
    int32_t width = 100;
  };
  // The target is as tall as she is; dy moves it.
  const Case cases[] = {
      {"at 160 ahead: talk", 1, 7, 6001, 0, 160, 0, true, false},
      {"at 480 ahead: talk", 1, 7, 6001, 0, 480, 0, true, false},
      {"at 481 ahead: no", 1, 7, 6001, 0, 481, 0, false, false},
      {"far edge at 160 ahead: talk", 1, 7, 6001, 0, 61, 0, true, false},
      {"far edge at 159 ahead: no", 1, 7, 6001, 0, 60, 0, false, false},
      {"facing left, 200 ahead: talk", 0, 7, 6001, 0, 200, 0, true, false},
      {"behind her: no", 0, 7, 6001, 0, -300, 0, false, false},
      {"touching her feet row: talk", 1, 7, 6001, 0, 200, 559, true, false},
      {"below her feet: no", 1, 7, 6001, 0, 200, 560, false, false},
      {"no id: no talk", 1, 0, 6001, 0, 200, 0, false, false},
      {"exit item over her and into the band: the talk finds nothing, the exit is taken", 1, 7, 3013, 1, -150, 0,
       true, true, 1000},
      {"exit item with no id over her: taken", 1, 0, 3013, 5, -150, 0, false, true},
      {"exit item just beside her: not taken", 1, 0, 3013, 5, 1, 0, false, false},
      {"another kind with exit fields: not taken", 1, 0, 3001, 5, -150, 0, false, false},
  };
  Entity target;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.facing = c.facing;
    target.id = c.id;
    target.kind = c.kind;
    target.width = c.width;
    target.height = p.height;
    target.y = p.y + c.dy;
    const int32_t right = p.x + p.width - 1;
    target.x = c.facing == 1 ? right + c.front : p.x - c.front - target.width;
    target.exitEntrance = 3;
    target.exitArea = 10200;
    target.exitExtra = 4;
    target.exitKind = c.exitKind;
    runner.Playing().sceneKind = {};  // (no loop runs here: nothing to settle between cases)
    runner.Playing().sceneArgument = nullptr;
    gg.ClearTransition();
    EXPECT_EQ(play::TryExamine(p, target), c.exits ? 1 : 0);
    EXPECT_EQ(runner.Playing().sceneKind == SceneKind::kTalk && runner.Playing().sceneArgument == &target, c.talks);
    if (c.exits) {
      EXPECT_EQ(gg.g_TransitionRequest.exitNumber, 3);
      EXPECT_EQ(gg.g_TransitionRequest.areaId, 10200);
      EXPECT_EQ(gg.g_TransitionRequest.arrivalId, 4);
      EXPECT_EQ(gg.g_TransitionRequest.kind, c.exitKind);
    } else {
      EXPECT_EQ(gg.g_TransitionRequest.Kind(), core::TransitionKind::kNone);
    }
  }
}

TEST_F(PlayKeysTest, ExamineKeyTakesTheExitUnderHerAndReadsNothingMore) {
  struct Case {
    const char* what;
    bool running;
    int32_t result;
  };
  const Case cases[] = {
      {"standing: the exit is taken", false, 5},
      {"running fast: the key does nothing", true, ToInt(ResultCode::kQuitKey)},
  };
  Entity door;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    gg.g_Progress.areaId = 10100;
    gg.g_HudInfoToggle = 0;
    // Her speed is set before each pass's steps read the keys.
    onPass = [&] {
      if (Player* p = GetPlayer()) {
        p->vx = c.running ? 300 : 0;
        p->airborne = 0;
      }
    };
    onPlayStep = [&](const PlayStep& s) {
      Player& p = *GetPlayer();
      if (s.step == 1) {
        door.kind = 3013;
        door.x = p.x;
        door.y = p.y;
        door.width = p.width;
        door.height = p.height;
        door.exitArea = 10200;
        door.exitKind = core::ToInt(core::TransitionKind::kLeaveUnsaved);
        gg.g_EntitiesById->Add(&door);
      }
      door.x = p.x;
      door.y = p.y;
    };
    // The examine key, then F1, in one step: after an exit nothing else of the step is read.
    Script({Down(100, kX), Down(100, sys::key::kF1), Up(300, kX), Down(500, kF9), Up(520, kF9)});
    EXPECT_EQ(play::RunAreaPlay(game), c.result);
    EXPECT_EQ(gg.g_HudInfoToggle, c.running ? 1 : 0);
    gg.g_EntitiesById->Remove(&door);
  }
}

TEST_F(PlayKeysTest, DemonstrationRecordsBecomeCommands) {
  UseReplay(6);
  // bytes: horizontal, jump, down, vertical, magic, look, unused, spirit
  const uint8_t rows[6][8] = {
      {1, 0, 0, 0, 0, 0, 0, 0}, {4, 9, 0, 0, 0, 0, 0, 0}, {2, 0, 10, 6, 0, 0, 0, 0},
      {0, 0, 0, 5, 11, 0, 0, 0}, {0, 0, 0, 0, 0, 6, 77, 0}, {0, 0, 0, 0, 0, 5, 0, 1},
  };
  for (int i = 0; i < 6; ++i) std::memcpy(&replay[i], rows[i], 8);
  gg.g_Progress.spirits[0].kind = 1;
  gg.g_Progress.spirits[3].kind = 4;
  gg.g_Progress.selectedSpirit = 0;
  EXPECT_EQ(play::RunAreaPlay(game), ToInt(ResultCode::kQuit));  // the records ran out
  ASSERT_EQ(steps.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const CommandWords& c = steps[i].commands;
    EXPECT_EQ(c.move, rows[i][0]);
    EXPECT_EQ(c.jump, rows[i][1]);
    EXPECT_EQ(c.crouch, rows[i][2]);
    EXPECT_EQ(c.aim, rows[i][3]);
    EXPECT_EQ(c.magic, rows[i][4]);
    EXPECT_EQ(c.look, rows[i][5]);
  }
  EXPECT_EQ(gg.g_Progress.selectedSpirit, 3);  // the last record's spirit request
  EXPECT_EQ(Count("sound 7"), 1);
}

TEST_F(PlayKeysTest, DemonstrationEndsOnAConfirmKeyOnly) {
  struct Case {
    const char* what;
    uint32_t key;
    bool ends;
  };
  const Case cases[] = {
      {"Enter", sys::key::kReturn, true},
      {"Space", sys::key::kSpace, true},
      {"the examine key", kX, true},
      {"another key", sys::key::kA, false},
      {"the spirit key", kC, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    UseReplay(5000);
    std::vector<sys::ScriptedInput> in;
    Tap(in, 100, c.key);
    Tap(in, 600, kF9);
    Script(in);
    EXPECT_EQ(play::RunAreaPlay(game), ToInt(c.ends ? ResultCode::kQuit : ResultCode::kQuitKey));
    const uint32_t lastStep = steps.back().ms - steps.front().ms;
    if (c.ends) {
      EXPECT_LT(lastStep, 300u);
    }
    else {
      EXPECT_GE(lastStep, 550u);  // played on until F9
    }
  }
}

class DemoControllerTest : public PlayWorldTest {
  bool WithController() const override { return true; }
};

TEST_F(DemoControllerTest, TheExamineButtonEndsADemonstration) {
  UseReplay(5000);
  Script({Button(100, 2, true), Button(200, 2, false), Button(300, 1, true), Down(900, kF9)});
  EXPECT_EQ(play::RunAreaPlay(game), ToInt(ResultCode::kQuit));
  EXPECT_LT(steps.back().ms - steps.front().ms, 500u);
}

}  // namespace
