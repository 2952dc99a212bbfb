// The ending: the closing scene on the home town's street with the staff roll beside it, the
// heroine and her spirits setting off on a new adventure, the "HAPPY END" panel, and, unless F9
// came before she walked off, the epilogue in which she and two spirits speak to the players.
// It changes no flag and writes no file.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "render/palette_modes.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scene/overlays/staff_roll.h"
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
  w.advanceMode = MessageWindow::AdvanceMode::kCountdown;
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
  ClosingLine(runner, heroine, t::CLOSE_HEROINE_WHERE_NEXT);
  ClosingLine(runner, wind, t::CLOSE_WIND_MISSES_MOTHER);
  ClosingLine(runner, wind, t::CLOSE_WIND_BACK_TO_THE_HILL);
  ClosingLine(runner, heroine, t::CLOSE_HEROINE_NOT_AN_ADVENTURE);
  ClosingLine(runner, heroine, t::CLOSE_HEROINE_SOMEWHERE_NEW);
  if (heroine) heroine->TurnAround();
  ClosingLine(runner, water, t::CLOSE_WATER_FOREST_OF_LIGHT);
  ClosingLine(runner, water, t::CLOSE_WATER_SPIRITS_THERE);
  ClosingLine(runner, heroine, t::CLOSE_HEROINE_SOUNDS_GOOD);
  ClosingLine(runner, heroine, t::CLOSE_HEROINE_WATER_KNOWS_A_LOT);
  ClosingLine(runner, fire, t::CLOSE_FIRE_TOLD_TO_REST);
  ClosingLine(runner, heroine, t::CLOSE_HEROINE_DO_NOT_BE_STIFF);
  ClosingLine(runner, heroine, t::CLOSE_HEROINE_SECRET_FROM_MOTHER);
}

void SettingOff(EventRunner& runner, const Spirits& s) {
  Player* heroine = GetPlayer();
  talk::PlayMarks(runner, {s.wind, s.water, s.fire, s.earth}, talk::kSweat);
  if (heroine) heroine->TurnAround();
  Entity* earth = s.earth;
  ClosingLine(runner, earth, t::CLOSE_EARTH_NEVER_STILL);
  ClosingLine(runner, earth, t::CLOSE_EARTH_HIS_SUPPER);
  ClosingLine(runner, heroine, t::CLOSE_HEROINE_ALWAYS_FOOD);
  ClosingLine(runner, heroine, t::CLOSE_HEROINE_SET_OFF);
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
      {kHeroine, t::EPILOGUE_HEROINE_DID_YOU_ENJOY},
      {kHeroine, t::EPILOGUE_HEROINE_MANY_SECRETS},
      {kWind, t::EPILOGUE_WIND_PLAY_AGAIN},
      {kHeroine, t::EPILOGUE_HEROINE_HIDDEN_STAGES},
      {kEarth, t::EPILOGUE_EARTH_A_BIG_HINT},
      {kEarth, t::EPILOGUE_EARTH_CHANGE_THE_ORDER},
      {kWind, t::EPILOGUE_WIND_MISSED_COINS},
      {kEarth, t::EPILOGUE_EARTH_JOIN_SOONER},
      {kHeroine, t::EPILOGUE_HEROINE_SEE_YOU},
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

ResultCode story::RunEndingScript(EventRunner& runner) {
  runner.Staging().staffRollScroll = kStaffRollStart;
  runner.Staging().staffRollRow = 0;
  runner.WarpToArea(kStreet, 1, 1);
  runner.Staging().overlay = SceneOverlay::kStaffRoll;
  runner.Staging().hudHidden = 1;
  runner.ShowLetterbox(1);  // fully in at once: nothing to wait for
  if (gg.g_Camera) gg.g_Camera->JumpTo(2400, 1920, 0);
  runner.Staging().cameraMode = CameraMode::kStill;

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
    if (Player* heroine = GetPlayer())
      runner.QueueActorMove(ActorCommand::kWalkTo, heroine, kWalkOffX, heroine->y, 1, nullptr);
    Pause(runner, 110);
    walkedOff = true;
    if (!Skipped(runner)) {
      for (Companion* c : spirits)
        if (c && c->active) runner.QueueActorMove(ActorCommand::kWalkTo, c, kWalkOffX, c->y, 1, nullptr);
      Pause(runner, 600);
      ClosingLine(runner, nullptr, t::CLOSE_NARRATION, true);
      Pause(runner, 600);
    }
  }

  // The closing steps.
  runner.ShowMessageWindow(nullptr);
  runner.Staging().overlay = SceneOverlay::kNone;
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
  if (!walkedOff) return ResultCode::kNone;
  Epilogue(runner);
  return ResultCode::kNone;
}
