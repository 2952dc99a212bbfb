// The area-entry scene: every time the heroine arrives in an area the area is brought onto the
// screen, and in the rooms where the story has something to say, that moment plays first or
// instead. Once-only moments are guarded by their event flags; rooms without a flag replay
// their moment on every entry, since what they create belongs to the area and is rebuilt from
// the map each time.
#include <cstdint>

#include "scene/events/event_runner.h"
#include "core/story_observer.h"
#include "scripts/dispatchers.h"
#include "scripts/scene_steps.h"
#include "scripts/script_tables.h"
#include "scripts/stage1/scenes.h"
#include "scripts/stage2/scenes.h"
#include "scripts/stage3/scenes.h"
#include "scripts/stage4/scenes.h"
#include "scripts/stage5/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/town/scenes.h"
#include "core/game_globals.h"
#include "world/area.h"

namespace {

using enum EntryStaging;

// Every room with something to tell on entry; any other room comes in plainly.
constexpr AreaEntryRow kEntries[] = {
    {10201, Always, {}, stage1::DryCaveRemark},
    {10301, Whole, {}, stage1::EnterKingSlimeRoom},
    {10400, OnceThenAreaTune, flags::kFlyingLesson, stage1::FlyingLesson},
    {10500, OnceThenAreaTune, flags::kStrongWind, stage1::StrongWindRemark},
    {20401, Whole, {}, stage2::EnterGhostFishRoom},
    {20402, Whole, {}, stage2::EnterAfterGhostFish},
    {20500, OnceAfterFadeIn, flags::kLakeDepths, stage2::LakeDepths},
    {20503, Whole, {}, stage2::EnterAltarRoom},
    {30200, Whole, {}, stage3::EnterVillageStreet},
    {30202, Whole, {}, stage3::EnterChiefHouse},
    {30306, Whole, {}, stage3::EnterFireSpiritRoom},
    {30400, OnceInsteadOfEntry, flags::kFireMagic, stage3::FireMagicLesson},
    {30402, OnceAfterFadeIn, flags::kCliffAdvice, stage3::CliffAdvice},
    {30501, Whole, {}, stage3::EnterSalamanderRoom},
    {40101, OnceAfterFadeIn, flags::kScorpion, stage4::ScorpionWarning},
    {40203, OnceAfterFadeIn, flags::kMagma, stage4::MagmaWarning},
    {40300, OnceInsteadOfEntry, flags::kGnomeWelcome, stage4::GnomeWelcome},
    {40303, Whole, {}, stage4::EnterTempleRoad},
    {40405, Whole, {}, stage4::EnterGoblinTrap},
    {40406, Whole, {}, stage4::EnterSealedPit},
    {40500, OnceThenAreaTune, flags::kBlockLesson, stage4::BlockLesson},
    {40502, OnceAfterFadeIn, flags::kDeadEnd, stage4::DeadEnd},
    {40503, Whole, {}, stage4::EnterGoblinConfront},
    {40601, Whole, {}, stage4::EnterGoblinTankRoom},
    {50100, OnceInsteadOfEntry, flags::kSpiritsOnTheRoad, stage5::SpiritsOnTheRoad},
    {50102, OnceAfterFadeIn, flags::kTwoGoals, stage5::TwoGoals},
    {50300, OnceAfterFadeInUnkept, flags::kLakeVillage, stage5::LakeVillageDenial},
    {50302, Whole, {}, stage5::EnterVillagersHouse},
    {50307, Whole, {}, stage5::EnterLakeBottom},
    {50404, OnceAfterFadeIn, flags::kNeverOpeningDoor, stage5::NeverOpeningDoor},
    {50500, OnceInsteadOfEntry, flags::kBeforeTheMaze, stage5::BeforeTheMaze},
    {50502, Whole, {}, stage5::EnterGoblinInn},
    {50600, OnceInsteadOfEntry, flags::kDeepestPart, stage5::DeepestPart},
    {50601, Whole, {}, stage5::EnterRivalWitchRoom},
    {900100, Whole, {}, town::EnterStreet},
    {900101, Whole, {}, town::EnterTeacherHouse},
    {900104, Whole, {}, town::EnterFriendsHouse},
    {900105, Whole, {}, town::EnterHeroineHouse},
    {900107, Whole, {}, town::EnterInn},
};

// The once-only moment of the row: played when its flag is still 0, then the flag is set.
bool PlayOnce(EventRunner& runner, const AreaEntryRow& row, int32_t keep) {
  if (runner.GetFlag(row.flag) != 0) return false;
  row.scene(runner);
  runner.SetFlag(row.flag, 1, keep);
  return true;
}

void Enter(EventRunner& runner, const AreaEntryRow& row) {
  switch (row.staging) {
    case Always:
      runner.FadeInArea(1);
      row.scene(runner);
      break;
    case OnceAfterFadeIn:
    case OnceAfterFadeInUnkept:
      runner.FadeInArea(1);
      PlayOnce(runner, row, row.staging == OnceAfterFadeIn ? 1 : 0);
      break;
    case OnceThenAreaTune:
      // The lessons with a tune of their own: the area comes in silently and its tune starts after.
      runner.FadeInArea(0);
      PlayOnce(runner, row, 1);
      steps::StartAreaTune();
      break;
    case OnceInsteadOfEntry:
      if (PlayOnce(runner, row, 1)) steps::StartAreaTune();
      else steps::EnterPlainly(runner);
      break;
    case Whole: row.scene(runner); break;
  }
}

}  // namespace

int32_t story::RunAreaEntryScript(EventRunner& runner) {
  runner.RegroupCompanions();
  const int32_t areaId = gg.g_CurrentArea ? gg.g_CurrentArea->areaId : 0;
  const AreaEntryRow* row = FindRow<AreaEntryRow>(kEntries, &AreaEntryRow::areaId, areaId);
  if (row && !Answers().EnterPlainly())
    Enter(runner, *row);
  else
    steps::EnterPlainly(runner);
  return 0;
}
