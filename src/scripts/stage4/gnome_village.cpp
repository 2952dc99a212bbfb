// The gnome village: the two gnomes at the way down, the gnome who welcomes the heroine at the
// village's entrance, and the way on to the underground temple, where her companions talk before
// she goes down.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scene/events/scene_kinds.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage4/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "texts/stage4.h"
#include "world/camera.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace stage4 {

namespace {
constexpr int32_t kFirstGnome = 40101, kSecondGnome = 40102;
// The gnome of GnomeWelcome. The speaker called kGnomeAtTheGate in GnomeGreeting is kFirstGnome,
// not this one.
constexpr int32_t kGateGnome = 40301;
constexpr int32_t kTempleBarrier = 40390;
constexpr int32_t kPause = 100;
constexpr int16_t kWelcomeFade = 100;
constexpr int32_t kWelcomePause = 50;
constexpr int32_t kRight = 1, kLeft = 0;

// The lookup gives a slot index, and slot 0 is a valid one, so only a negative result means she
// lacks the spirit.
bool Owns(const Player& heroine, int32_t kind) { return heroine.FindSpiritSlot(kind) >= 0; }

// The wind spirit leads the talk, the water and fire spirits join in when she has them.
void TempleTalkWithTheWindSpirit(EventRunner& runner, Player& heroine) {
  using enum talk::Who;
  constexpr talk::Who kWind = talk::Who::kFirst;
  using namespace texts::stage4;
  // Set before the spirits are called, because their places are counted along her facing. Facing
  // right, the wind spirit comes 480 to her right and 240 up, the water spirit 480 to her left and
  // the fire spirit 800 to her right.
  heroine.facing = kRight;
  const story::CalledSpirit wind = story::SummonSpirit(runner, story::kWindSpirit, 480, -240, story::Facing::kHer);
  const story::CalledSpirit water = story::SummonSpirit(runner, story::kWaterSpirit, -480, 0, story::Facing::kHerWay);
  const story::CalledSpirit fire = story::SummonSpirit(runner, story::kFireSpirit, 800, 0, story::Facing::kHer);
  // One wait covers all three calls, so the spirits arrive together; CallSpiritAndWait would bring
  // them in one after another.
  cast::WaitForOrders(runner);
  // The fire spirit is optional, so the opening line falls to the heroine when it did not come.
  if (fire.spirit) talk::Say(runner, fire.spirit, TEMPLE_FIRE_LEADS);
  else talk::HeroineSays(runner, TEMPLE_HEROINE_LEADS);
  static constexpr talk::Line kTempleLines[] = {
      {kWind, TEMPLE_WIND_BAD_FEELING},
      {kWind, TEMPLE_WIND_GIVE_UP},
      {kHeroine, TEMPLE_HEROINE_SCARED},
      {.who = kWind, .text = TEMPLE_WIND_DENIES, .mark = talk::kFlyingDrops},
      {kHeroine, TEMPLE_HEROINE_DOUBTS},
  };
  talk::Play(runner, kTempleLines, {wind.spirit});
  if (water.spirit) {
    // The water spirit was called behind her, so she turns left for this exchange and back to the
    // right for the rest of the talk.
    heroine.facing = kLeft;
    talk::Say(runner, water.spirit, TEMPLE_WATER_GOBLINS);
    talk::HeroineSays(runner, TEMPLE_HEROINE_EVEN_RUR);
    heroine.facing = kRight;
  }
  talk::HeroineSays(runner, TEMPLE_HEROINE_CHEER);
  talk::CloseWindow(runner);
  // The water and fire entries may be null here; only the wind spirit was checked for by
  // TempleRoad.
  talk::PlayMarks(runner, {wind.spirit, water.spirit, fire.spirit}, talk::kSweat);
  talk::Say(runner, wind.spirit, TEMPLE_WIND_ENERGETIC);
}

void TempleTalkWithTheWaterSpirit(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kWater = talk::Who::kFirst;
  using namespace texts::stage4;
  // Her facing is not set first, so the spirit comes 800 ahead of her whichever way she is
  // looking.
  const story::CalledSpirit water = cast::CallSpiritAndWait(runner, story::kWaterSpirit, 800, 0, story::Facing::kHer);
  static constexpr talk::Line kTempleLines[] = {
      {kWater, TEMPLE_WATER_HERE},
      {kWater, TEMPLE_WATER_DANGERS},
      {kWater, TEMPLE_WATER_BE_CAREFUL},
      {kHeroine, TEMPLE_HEROINE_WORRIER},
      {kHeroine, TEMPLE_HEROINE_SET_OFF},
  };
  talk::Play(runner, kTempleLines, {water.spirit});
}

}  // namespace

void GnomeGreeting(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kGnomeAtTheGate = talk::Who::kFirst;
  constexpr talk::Who kOtherGnome = talk::Who::kSecond;
  using namespace texts::stage4;
  PlayMusic(nullptr, 0);
  // WaitFrames only sets the length of the pause; it passes in RunFrames, so the two belong
  // together.
  runner.WaitFrames(kPause);
  runner.RunFrames();
  Entity* first = FindEntityById(kFirstGnome);
  Entity* second = FindEntityById(kSecondGnome);
  steps::ShowSpeakerIfHigh(runner, second);
  // Turning needs both of them, so either one missing skips it while the talk below still plays.
  if (Player* heroine = GetPlayer(); heroine && second) {
    second->FaceToward(*heroine);
    heroine->FaceToward(*second);
  }
  // Their tune plays on into the exit.
  cast::StartTune(kTuneMeeting);
  static constexpr talk::Line kGnomesLines[] = {
      {kGnomeAtTheGate, GNOMES_FIRST_GREET},
      {kHeroine, GNOMES_HEROINE_ASK},
      {kOtherGnome, GNOMES_SECOND_YES},
      {kHeroine, GNOMES_HEROINE_PURPOSE},
      {kGnomeAtTheGate, GNOMES_FIRST_ELDER},
      {kOtherGnome, GNOMES_SECOND_LOST},
      {kHeroine, GNOMES_HEROINE_THANKS},
  };
  // The order of this list decides who speaks: the first entry takes the kFirst lines and the
  // second the kSecond lines.
  talk::Play(runner, kGnomesLines, {first, second});
  talk::CloseWindow(runner);
}

void GnomeWelcome(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kGnome = talk::Who::kFirst;
  using namespace texts::stage4;
  StartRequestedBgm();
  runner.Staging().hudHidden = 1;
  // The camera is placed and held still before the fade starts, so the room does not come into
  // view from another position or scroll while it brightens.
  if (Camera* cam = gg.g_Camera) cam->JumpTo(0, 0, 0);
  runner.Staging().cameraMode = CameraMode::kStill;
  runner.FadeInFromGrey(255, kWelcomeFade, 1);
  runner.RunFrames();
  // A separate pause, begun once the fade has run, before the gnome is looked up and speaks.
  runner.WaitFrames(kWelcomePause);
  runner.RunFrames();
  Entity* gnome = FindEntityById(kGateGnome);
  steps::ShowSpeakerIfHigh(runner, gnome);
  static constexpr talk::Line kGnomeLines[] = {
      {kGnome, GNOME_WELCOME},
      {kHeroine, GNOME_HEROINE_UNDERGROUND},
      {kGnome, GNOME_AT_HOME},
  };
  talk::Play(runner, kGnomeLines, {gnome});
  talk::CloseWindow(runner);
}

// The barrier is taken away before the entry is played, so she does not see it vanish. This
// depends on the flag being exactly 1; with another value the barrier stays.
void EnterTempleRoad(EventRunner& runner) {
  // The gnome opened the way: the barrier is gone for good.
  if (runner.GetFlag(flags::kGnomeGate) == 1)
    if (Entity* barrier = FindEntityById(kTempleBarrier)) barrier->Deactivate();
  steps::EnterPlainly(runner);
}

void LeaveTempleRoad(EventRunner& runner) {
  // The test of the exit comes first, so the question is put only at the outer exit. The talk
  // plays only when the answer comes back true.
  if (gg.g_TransitionRequest.exitNumber == steps::kOuterExit && steps::AskLeaveArea(runner)) TempleRoad(runner);
}

// The wind spirit is tested first because its talk already makes room for the water and fire
// spirits. With water but no wind she gets the shorter talk; with fire alone she only says her own
// line.
void TempleRoad(EventRunner& runner) {
  Player* heroine = GetPlayer();
  if (!heroine) return;
  // The companions she has come along; those fetched stay with her.
  if (Owns(*heroine, story::kWindSpirit)) TempleTalkWithTheWindSpirit(runner, *heroine);
  else if (Owns(*heroine, story::kWaterSpirit)) TempleTalkWithTheWaterSpirit(runner);
  else talk::HeroineSays(runner, texts::stage4::TEMPLE_HEROINE_LEADS);
  // Closes the window for all three branches, which leave it open after their last line.
  talk::CloseWindow(runner);
}

}  // namespace stage4
