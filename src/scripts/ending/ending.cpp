// The ending: the closing scene on the home town's street with the staff roll beside it, the
// heroine and her spirits setting off on a new adventure, the "HAPPY END" panel, and, unless F9
// came before she walked off, the epilogue in which she and two spirits speak to the players.
// It changes no flag and writes no file.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "render/palette_modes.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
#include "scene/staff_roll.h"
#include "scripts/dispatchers.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/bgm.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "texts/ending.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::ending;

constexpr int32_t kStreet = 900100, kEpilogueField = 909900;
constexpr int32_t kEndingPaletteMode = 8;
constexpr int32_t kWalkOffX = 18400;
constexpr int32_t kEpilogueHeroineX = 37760, kEpiloguePose = 4, kEpilogueViewY = 640;
// The held pose turns her to the left (to the players) at its first step. She is put that way at
// once, so that the spirits' places ahead of and behind her are taken from the facing she keeps:
// from the facing she entered with, the second spirit's place fell on the first one's.
constexpr int32_t kEpilogueFacing = 0;
// The closing talk goes on by itself: 320 steps after a line is typed, silently, slowly.
constexpr int32_t kClosingCountdown = 320, kClosingTypingMs = 100;

// Where each spirit stands around her for the closing talk: ahead (behind when negative) and
// below (above when negative) her.
struct Place {
  int32_t kind, ahead, below;
};
constexpr Place kClosingPlaces[] = {
    {story::kWindSpirit, 480, -240},
    {story::kWaterSpirit, -480, -240},
    {story::kEarthSpirit, 800, 80},
    {story::kFireSpirit, -520, 80},
};

// The spirits of the closing scene, in the order of their places; null for one she does not have.
struct Spirits {
  Companion* wind = nullptr;
  Companion* water = nullptr;
  Companion* earth = nullptr;
  Companion* fire = nullptr;
  Companion** begin() { return &wind; }
  Companion** end() { return &fire + 1; }
};

bool Skipped(const EventRunner& runner) { return runner.Playing().skippable && runner.Playing().skipRequested; }

// A line of the closing talk (or its narration, without a speaker): it goes on by itself.
void ClosingLine(EventRunner& runner, Entity* speaker, const char* text, bool narration = false) {
  if (!speaker && !narration) return;  // a spirit she does not have
  MessageWindow& w = runner.Windows().message;
  runner.ShowMessageWindow(&w);
  if (speaker) w.Say(text, speaker, speaker->name, speaker->nameColour, speaker->voice, 0, 1);
  else w.Say(text, nullptr, "", 0, MessageWindow::kNarrationVoice, 0, 1);
  w.advanceMode = MessageWindow::ADVANCE_COUNTDOWN;
  w.countdown = kClosingCountdown;
  w.silent = 1;
  w.typingMs = kClosingTypingMs;
  runner.RunFrames();
}

void Pause(EventRunner& runner, int32_t steps) {
  runner.WaitFrames(steps);
  runner.RunFrames();
}

Spirits PlaceSpirits(EventRunner& runner) {
  Spirits spirits;
  Player* heroine = GetPlayer();
  if (!heroine) return spirits;
  Companion** slot = spirits.begin();
  for (const Place& p : kClosingPlaces)
    *slot++ = story::CallSpirit(runner, p.kind, p.ahead, p.below, heroine->MirrorByFacing(0)).spirit;
  return spirits;
}

void ClosingTalk(EventRunner& runner, const Spirits& s) {
  Player* heroine = GetPlayer();
  Entity* wind = s.wind;
  Entity* water = s.water;
  Entity* fire = s.fire;
  ClosingLine(runner, heroine, t::CLOSE_H1);
  ClosingLine(runner, wind, t::CLOSE_WIND1);
  ClosingLine(runner, wind, t::CLOSE_WIND2);
  ClosingLine(runner, heroine, t::CLOSE_H2);
  ClosingLine(runner, heroine, t::CLOSE_H3);
  if (heroine) heroine->TurnAround();
  ClosingLine(runner, water, t::CLOSE_WATER1);
  ClosingLine(runner, water, t::CLOSE_WATER2);
  ClosingLine(runner, heroine, t::CLOSE_H4);
  ClosingLine(runner, heroine, t::CLOSE_H5);
  ClosingLine(runner, fire, t::CLOSE_FIRE1);
  ClosingLine(runner, heroine, t::CLOSE_H6);
  ClosingLine(runner, heroine, t::CLOSE_H7);
}

void SettingOff(EventRunner& runner, const Spirits& s) {
  Player* heroine = GetPlayer();
  talk::PlayMarks(runner, {s.wind, s.water, s.fire, s.earth}, talk::kSweat);
  if (heroine) heroine->TurnAround();
  Entity* earth = s.earth;
  ClosingLine(runner, earth, t::CLOSE_EARTH1);
  ClosingLine(runner, earth, t::CLOSE_EARTH2);
  ClosingLine(runner, heroine, t::CLOSE_H8);
  ClosingLine(runner, heroine, t::CLOSE_H9);
  runner.ShowMessageWindow(nullptr);
}

void Epilogue(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kWind = talk::Who::kFirst;
  constexpr talk::Who kEarth = talk::Who::kSecond;
  runner.WarpToArea(kEpilogueField, 1, 0);
  runner.Playing().skippable = 0;
  runner.Playing().skipRequested = 0;
  // The field's map is one screen tall: the view stands 64 pixels low, so that its ground runs just
  // above the letterbox's lower bar (lower still, it would hang in mid-air over the backdrop).
  if (gg.g_Camera) gg.g_Camera->JumpTo(34560, kEpilogueViewY, 0);
  Player* heroine = GetPlayer();
  if (heroine) {
    heroine->Relocate(kEpilogueHeroineX, heroine->y, kEpilogueFacing, 0);
    heroine->SetAction(kEpiloguePose);
  }
  const int32_t facingHer = heroine ? heroine->MirrorByFacing(0) : 0;
  const int32_t herWay = heroine ? heroine->MirrorByFacing(1) : 1;
  Entity* wind = story::CallSpirit(runner, story::kWindSpirit, 480, -160, facingHer).spirit;
  Entity* earth = story::CallSpirit(runner, story::kEarthSpirit, -480, -160, herWay).spirit;
  PlayMusic(nullptr, 0);
  MidiTrack* tune = gg.g_MusicSlots[kTuneTender];
  LoadMusic(tune);
  PlayMusic(tune, 1);
  runner.FadeInFromGrey(0, 200, 1);
  runner.RunFrames();

  static constexpr talk::Line kEpiLines[] = {
      {kHeroine, t::EPI_H1},
      {kHeroine, t::EPI_H2},
      {kWind, t::EPI_WIND1},
      {kHeroine, t::EPI_H3},
      {kEarth, t::EPI_EARTH1},
      {kEarth, t::EPI_EARTH2},
      {kWind, t::EPI_WIND2},
      {kEarth, t::EPI_EARTH3},
      {kHeroine, t::EPI_H4},
  };
  talk::Play(runner, kEpiLines, {wind, earth});
  runner.ShowMessageWindow(nullptr);
  runner.FadeOutToGrey(0, 200, 0);
  runner.RunFrames();
  PlayMusic(nullptr, 0);
  UnloadMusic(tune);
  runner.UnloadCurrentArea();
}

}  // namespace

int32_t story::RunEndingScript(EventRunner& runner) {
  runner.Staging().staffRollScroll = kStaffRollStart;
  runner.Staging().staffRollRow = 0;
  runner.WarpToArea(kStreet, 1, 1);
  runner.Staging().overlay = 3;
  runner.Staging().hudHidden = 1;
  runner.ShowLetterbox(1);  // fully in at once: nothing to wait for
  if (gg.g_Camera) gg.g_Camera->JumpTo(2400, 1920, 0);
  runner.Staging().cameraMode = CAMERA_STILL;

  PlayMusic(nullptr, 0);
  MidiTrack* tune = gg.g_MusicSlots[kTuneStaffRoll];
  if (gg.g_GameMode != kGameModeSilentDemo) {
    LoadMusic(tune);
    PlayMusic(tune, 0);
  }
  Pause(runner, 400);
  if (g_PaletteMode != kEndingPaletteMode) ApplyPaletteMode(kEndingPaletteMode, 0, 0, 0);
  runner.FadeInFromGrey(0, 200, 1);
  runner.RunFrames();
  Spirits spirits = PlaceSpirits(runner);

  bool walkedOff = false;
  runner.Playing().skippable = 1;
  runner.Playing().skipRequested = 0;
  ClosingTalk(runner, spirits);
  runner.ShowMessageWindow(nullptr);
  if (!Skipped(runner)) {
    SettingOff(runner, spirits);
    if (Player* heroine = GetPlayer()) runner.QueueActorMove(CMD_WALK_TO, heroine, kWalkOffX, heroine->y, 1, nullptr);
    Pause(runner, 110);
    walkedOff = true;
    if (!Skipped(runner)) {
      for (Companion* c : spirits)
        if (c && c->active) runner.QueueActorMove(CMD_WALK_TO, c, kWalkOffX, c->y, 1, nullptr);
      Pause(runner, 600);
      ClosingLine(runner, nullptr, t::CLOSE_NARRATION, true);
      Pause(runner, 600);
    }
  }

  // The closing steps.
  runner.ShowMessageWindow(nullptr);
  runner.Staging().overlay = 0;
  runner.Playing().skippable = 1;
  runner.Playing().skipRequested = 0;
  runner.FadeOutToGrey(0, 150, 0);
  runner.RunFrames();
  if (gg.g_Game) gg.g_Game->ShowScorePanel("HAPPY END");
  Pause(runner, 2200);
  if (gg.g_Game) {
    gg.g_Game->textPanelShown = 0;
    gg.g_Game->tallyCounting = 0;
    for (ScreenTextSlot& slot : gg.g_Game->textSlots) slot.Finish();
  }
  PlayMusic(nullptr, 0);
  UnloadMusic(tune);
  runner.UnloadCurrentArea();
  if (!walkedOff) return 0;
  Epilogue(runner);
  return 0;
}
