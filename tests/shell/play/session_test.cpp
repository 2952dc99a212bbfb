// Game sessions on the real play loop: continue without a file, a retry reloading the retry
// point with the kept flags, a new game leaving the retry point alone, a demonstration starting
// from a clean screen, and a controller plugged in after start-up taken up by the next session.
#include "play_world_fixture.h"

#include "platform/sound_system.h"
#include "platform/wave_sound.h"
#include "platform/sys/files.h"
#include "scene/saves/save_game.h"
#include "scene/saves/save_load.h"
#include "shell/game_session.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "texts/scenes.h"

namespace {

class SessionTest : public PlayWorldTest {
 protected:
  struct Seen {
    int32_t areaId, score, flagKept, flagPlain, gameMode;
  };
  std::vector<Seen> seen;  // at the third play step of each entry

  ResultCode StartNewGame() { return play::RunGameSession(game, 0, SaveKind::kNone, 0, 1, 0); }
  ResultCode StartDemonstration() {
    const ResultCode r = play::RunDemoSession(game, kGameModeDemo);
    save::FreeReplay();  // the demonstration's records, which the session leaves loaded
    return r;
  }

  // Entry 1 sets two flags (one kept) and is knocked out; entry 2 leaves with F9.
  void KnockOutThenLeave() {
    onPlayStep = [this](const PlayStep& s) {
      if (s.step != 3) return;
      seen.push_back({gg.g_Progress.areaId, gg.g_Progress.score, runner.GetFlag(FlagId{5}), runner.GetFlag(FlagId{6}), gg.g_GameMode});
      if (s.entry == 1) {
        // Knocked out: the game-over question comes up and its first answer tries again.
        const uint32_t now = host->Time().TickMs();
        host->ScheduleInput({Down(now + 3000, sys::key::kReturn), Up(now + 3020, sys::key::kReturn)});
        runner.SetFlag(FlagId{5}, 9, 1);
        runner.SetFlag(FlagId{6}, 4, 0);
        gg.g_Progress.score = 1234;
        gg.g_Progress.hp = 0;
      } else {
        host->Apply(Down(0, sys::key::kF9));
      }
    };
  }
};

// Continue or a diary that is not there or does not load: the notice that there is no save, and
// the session goes back to the title without playing and with the retry point as it was.
TEST_F(SessionTest, ASaveThatDoesNotLoadShowsTheNoSaveNoticeAndReturns) {
  const std::string autosave = (dir / "saves.tdx").string();
  struct Case {
    const char* what;
    SaveKind kind;
    int32_t slot;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"no automatic save", SaveKind::kAuto, 0, [] {}},
      {"a cut automatic save", SaveKind::kAuto, 0,
       [&] {
         std::vector<uint8_t> cut = save::BuildSaveBytes(0);
         cut.resize(900);  // inside the progress record
         ASSERT_TRUE(sys::fs::WriteAllAtomic(autosave, cut.data(), cut.size()));
       }},
      {"a folder of the automatic save's name", SaveKind::kAuto, 0,
       [&] { ASSERT_TRUE(std::filesystem::create_directory(autosave)); }},
      {"no diary", SaveKind::kDiary, 3, [] {}},
      {"a diary of text", SaveKind::kDiary, 3,
       [&] { ASSERT_TRUE(sys::fs::WriteAllAtomic((dir / "save03.tdx").string(), "diary", 5)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    std::filesystem::remove_all(autosave);
    std::filesystem::remove_all(dir / "save03.tdx");
    c.make();
    // The notice waits to be read: a first Enter types it out, a second one closes it.
    const uint32_t now = host->Time().TickMs();
    host->ScheduleInput({Down(now + 1000, sys::key::kReturn), Up(now + 1020, sys::key::kReturn),
                         Down(now + 1500, sys::key::kReturn), Up(now + 1520, sys::key::kReturn)});
    game.restartKind = SaveKind::kStory;
    game.restartSlot = 1;
    EXPECT_EQ(play::RunGameSession(game, 1, c.kind, c.slot, 1, 0), ResultCode::kNone);
    EXPECT_EQ(runner.Playing().sceneKind, SceneKind::kNoSaveData);
    EXPECT_EQ(Page(), texts::scenes::NO_SAVE_DATA);
    EXPECT_TRUE(entered.empty());
    EXPECT_EQ(game.restartKind, SaveKind::kStory);
    EXPECT_EQ(game.restartSlot, 1);
  }
}

TEST_F(SessionTest, RetryReloadsTheRetryPointWithTheKeptFlags) {
  struct Case {
    const char* what;
    SaveKind kind;
    int32_t slot, header;
    int32_t scoreAfterRetry;  // only a header of 0 starts the score again
  };
  const Case cases[] = {
      {"a diary", SaveKind::kDiary, 1, 1, 700},
      {"the automatic save", SaveKind::kAuto, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    seen.clear();
    core::FillNewGameProgress(gg.g_Progress, 2);
    gg.g_Progress.areaId = 10200;
    gg.g_Progress.score = 700;
    SaveGame(c.kind, c.slot, c.header);
    game.restartKind = SaveKind::kNone;
    game.restartSlot = 0;
    KnockOutThenLeave();
    EXPECT_EQ(play::RunGameSession(game, 1, c.kind, c.slot, 1, 0), ResultCode::kQuitKey);
    EXPECT_EQ(game.restartKind, c.kind);
    EXPECT_EQ(game.restartSlot, c.slot);
    EXPECT_EQ(Count("score file"), 1);  // written for the game over, not for F9
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].score, c.scoreAfterRetry);
    EXPECT_EQ(seen[1].areaId, 10200);
    EXPECT_EQ(seen[1].score, c.scoreAfterRetry);
    EXPECT_EQ(seen[1].flagKept, 9);   // kept across the retry
    EXPECT_EQ(seen[1].flagPlain, 0);  // cleared with the rest
    EXPECT_EQ(seen[1].gameMode, 0);
  }
}

TEST_F(SessionTest, NewGameKeepsTheRetryPointAndClearsKeptFlags) {
  game.restartKind = SaveKind::kDiary;
  game.restartSlot = 3;
  runner.SetFlag(FlagId{5}, 9, 1);
  gg.g_Progress.score = 50;
  onPlayStep = [this](const PlayStep& s) {
    if (s.step != 3) return;
    seen.push_back({gg.g_Progress.areaId, gg.g_Progress.score, runner.GetFlag(FlagId{5}), 0, gg.g_GameMode});
    host->Apply(Down(0, sys::key::kF9));
  };
  EXPECT_EQ(play::RunGameSession(game, 0, SaveKind::kNone, 0, 1, 0), ResultCode::kQuitKey);
  EXPECT_EQ(game.restartKind, SaveKind::kDiary);
  EXPECT_EQ(game.restartSlot, 3);
  EXPECT_EQ(Count("score file"), 0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].areaId, core::kNewGameAreaId);
  EXPECT_EQ(seen[0].score, 0);
  EXPECT_EQ(seen[0].flagKept, 0);
  // A kept value cleared by a session from the title does not come back on a later retry.
  runner.ApplyKeptFlags();
  EXPECT_EQ(runner.GetFlag(FlagId{5}), 0);
}

// An earth-spell quake cut short (F9, a give-up, the end of a demonstration) leaves its rumble
// looping and the camera shaking; whatever session comes next starts without either.
TEST_F(SessionTest, ASessionStartsWithTheQuakeRumbleStoppedAndTheCameraStill) {
  SoundSystem* sound = nullptr;
  ASSERT_EQ(root.CreateSoundSystem(&sound, nullptr), 1);
  SoundList rumble;
  ASSERT_EQ(rumble.Init(sound, 1202, 1, 1), 1);
  gg.g_SoundSlots[kSoundQuake] = &rumble;
  struct Case {
    const char* what;
    std::function<ResultCode()> start;
  };
  const Case cases[] = {
      {"a new game", [this] { return StartNewGame(); }},
      {"a demonstration", [this] { return StartDemonstration(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    ASSERT_NE(rumble.buffers[0], nullptr);
    rumble.buffers[0]->PlayLoop();
    camera.SetShake(-160, 160, 0, 0, 80, 40, 0);
    ASSERT_TRUE(rumble.buffers[0]->IsLooping());
    bool loopingInPlay = true;
    int32_t swingsInPlay = -1;
    onPlayStep = [&](const PlayStep& s) {
      if (s.step == 1) {
        loopingInPlay = rumble.buffers[0]->IsLooping();
        swingsInPlay = camera.shakeSwings;
      }
      if (s.step == 3) host->Apply(Down(0, sys::key::kF9));
    };
    EXPECT_EQ(c.start(), ResultCode::kQuitKey);
    EXPECT_FALSE(loopingInPlay) << "the rumble still loops";
    EXPECT_EQ(swingsInPlay, 0) << "the camera still shakes";
  }
  gg.g_SoundSlots[kSoundQuake] = nullptr;
  rumble.Destroy(0);
}

// A game over's score panel holds every text slot shown at its end, and a stage clear leaves the
// tally counting; a demonstration started after them plays from a clean screen: no slot busy or
// held at its end, the panel off and the tally not counting, from its first play step.
TEST_F(SessionTest, ADemonstrationStartsWithTheScreenTextsResetWhole) {
  game.ShowScorePanel("GAME OVER");
  game.tallyCounting = 1;
  game.tallyBonus = 500;
  int32_t busy = -1, held = -1, panel = -1, counting = -1;
  onPlayStep = [&](const PlayStep& s) {
    if (s.step == 1) {
      busy = held = 0;
      for (const ScreenTextSlot& slot : game.textSlots) {
        busy += slot.state != 4;
        held += slot.endState != 4;
      }
      panel = game.textPanelShown;
      counting = game.tallyCounting;
    }
    if (s.step == 3) host->Apply(Down(0, sys::key::kF9));
  };
  EXPECT_EQ(StartDemonstration(), ResultCode::kQuitKey);
  EXPECT_EQ(busy, 0);
  EXPECT_EQ(held, 0) << "slots still held shown at their end";
  EXPECT_EQ(panel, 0);
  EXPECT_EQ(counting, 0) << "the tally still counts";
}

// A controller plugged in after start-up is taken up by whatever session starts next, before its
// first play step: a new game, a retry (plugged in during the play that ends in the game over) and
// a demonstration.
TEST_F(SessionTest, AControllerPluggedInAfterStartUpIsOpenAtTheFirstPlayStep) {
  struct Case {
    const char* what;
    bool plugDuringPlay;  // plugged in during the first play, else before the session starts
    std::function<ResultCode()> start;
  };
  const Case cases[] = {
      {"a new game", false, [this] { return StartNewGame(); }},
      {"a retry", true, [this] { return StartNewGame(); }},
      {"a demonstration", false, [this] { return StartDemonstration(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    if (gg.g_Joystick) gg.g_Input->DestroyChild(gg.g_Joystick->indexInParent);
    gg.g_Joystick = nullptr;
    host->SetControllerPresent(false);
    if (!c.plugDuringPlay) host->SetControllerPresent(true);
    std::vector<bool> openAtFirstStep;  // one per area entry
    onPlayStep = [&](const PlayStep& s) {
      if (s.step == 1) openAtFirstStep.push_back(gg.g_Joystick != nullptr);
      if (s.step != 3) return;
      if (c.plugDuringPlay && s.entry == 1) {
        host->SetControllerPresent(true);
        // Knocked out: the game-over question comes up and its first answer tries again.
        const uint32_t now = host->Time().TickMs();
        host->ScheduleInput({Down(now + 3000, sys::key::kReturn), Up(now + 3020, sys::key::kReturn)});
        gg.g_Progress.hp = 0;
      } else {
        host->Apply(Down(0, sys::key::kF9));
      }
    };
    EXPECT_EQ(c.start(), ResultCode::kQuitKey);
    if (c.plugDuringPlay) {
      ASSERT_EQ(openAtFirstStep.size(), 2u);
      EXPECT_FALSE(openAtFirstStep[0]) << "nothing was plugged in yet";
      EXPECT_TRUE(openAtFirstStep[1]) << "the retry did not take the controller up";
    } else {
      ASSERT_EQ(openAtFirstStep.size(), 1u);
      EXPECT_TRUE(openAtFirstStep[0]) << "the session did not take the controller up";
    }
  }
}

}  // namespace
