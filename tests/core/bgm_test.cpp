#include <gtest/gtest.h>

#include "platform/midi_track.h"
#include "platform/music_system.h"
#include "shell/asset_loader.h"
#include "core/bgm.h"
#include "shell/startup/startup_fixture.h"

namespace {

class BgmTest : public StartupTest {
 protected:
  void Start(int32_t musicSetting) {
    OpenWindow(true);
    gg.g_SystemSettings[core::SystemSettings::kMusic] = musicSetting;
    ASSERT_EQ(RunLoadSteps(*gg.g_Game, 13), 1);
    gg.g_CurrentBgm = gg.g_RequestedBgm = nullptr;
  }
};

TEST_F(BgmTest, OneTuneAtATimeAndTheCurrentOneIsNotRestarted) {
  Start(3);
  MidiTrack* a = gg.g_MusicSlots[11];
  MidiTrack* b = gg.g_MusicSlots[17];
  PlayMusic(a, 1);
  EXPECT_EQ(gg.g_CurrentBgm, a);
  EXPECT_EQ(gg.g_LastUpdateTick, 0u);
  a->loopCount = 7;  // a restart would clear it
  gg.g_LastUpdateTick = 5;
  PlayMusic(a, 0);
  EXPECT_EQ(a->loopCount, 7);
  EXPECT_EQ(gg.g_BgmLoop, 0);
  EXPECT_EQ(gg.g_LastUpdateTick, 5u);
  PlayMusic(b, 1);
  EXPECT_EQ(gg.g_MusicSystem->currentTrack, b);
  EXPECT_EQ(gg.g_CurrentBgm, b);
  PlayMusic(nullptr, 0);
  EXPECT_EQ(gg.g_CurrentBgm, nullptr);
  gg.g_RequestedBgm = nullptr;
  PlayMusic(a, 1);
  EXPECT_EQ(StartRequestedBgm(), nullptr);
  EXPECT_EQ(gg.g_CurrentBgm, nullptr);
}

TEST_F(BgmTest, LoopingTuneStartsAgainAndAOnceTuneStaysEnded) {
  Start(3);
  MidiTrack* t = gg.g_MusicSlots[2];
  PlayMusic(t, 0);
  StepBgm();
  EXPECT_EQ(t->ended, 1);
  StepBgm();
  EXPECT_EQ(t->ended, 1);
  PlayMusic(t, 1);  // the same tune: only the loop flag changes
  StepBgm();
  EXPECT_EQ(t->ended, 0);  // ended, then started again in the same step
}

TEST_F(BgmTest, LoadOnceAndUnloadStopsOnlyTheCurrentTrack) {
  Start(3);
  MidiTrack* t = gg.g_MusicSlots[0];
  EXPECT_EQ(t->loaded, 0);
  LoadMusic(t);
  EXPECT_EQ(t->loaded, 1);
  t->loopCount = 3;
  LoadMusic(t);
  EXPECT_EQ(t->loopCount, 3);
  PlayMusic(t, 1);
  UnloadMusic(t);
  EXPECT_EQ(t->loaded, 0);
  EXPECT_EQ(gg.g_MusicSystem->currentTrack, nullptr);
  UnloadMusic(gg.g_MusicSlots[1]);  // never loaded, not current: nothing happens
  EXPECT_EQ(gg.g_MusicSlots[1]->loaded, 0);
}

TEST_F(BgmTest, PauseAndResumeFromThePosition) {
  Start(1);
  MidiTrack* t = gg.g_MusicSlots[11];
  ASSERT_EQ(t->loaded, 1);
  PlayMusic(t, 1);
  for (int i = 0; i < 150; ++i) {
    host->PumpEvents();
    StepBgm();
  }
  const int32_t before = t->GetSeek();
  ASSERT_GT(before, 0);
  PauseBgm();
  EXPECT_EQ(t->paused, 1);
  EXPECT_FALSE(t->IsPlaying());
  EXPECT_GE(t->resumeTime, before);
  const int32_t at = t->resumeTime;
  ResumeBgm();
  EXPECT_EQ(t->paused, 0);
  EXPECT_TRUE(t->IsPlaying());
  EXPECT_EQ(t->startPoint, 0);  // the tune's own start point is back
  EXPECT_GE(t->GetSeek(), at);
}

}  // namespace
