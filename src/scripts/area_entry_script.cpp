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
    {10201, kAlways, {}, stage1::DryCaveRemark},
    {10301, kWhole, {}, stage1::EnterKingSlimeRoom},
    {10400, kOnceThenAreaTune, flags::kFlyingLesson, stage1::FlyingLesson},
    {10500, kOnceThenAreaTune, flags::kStrongWind, stage1::StrongWindRemark},
    {20401, kWhole, {}, stage2::EnterGhostFishRoom},
    {20402, kWhole, {}, stage2::EnterAfterGhostFish},
    {20500, kOnceAfterFadeIn, flags::kLakeDepths, stage2::LakeDepths},
    {20503, kWhole, {}, stage2::EnterAltarRoom},
    {30200, kWhole, {}, stage3::EnterVillageStreet},
    {30202, kWhole, {}, stage3::EnterChiefHouse},
    {30306, kWhole, {}, stage3::EnterFireSpiritRoom},
    {30400, kOnceInsteadOfEntry, flags::kFireMagic, stage3::FireMagicLesson},
    {30402, kOnceAfterFadeIn, flags::kCliffAdvice, stage3::CliffAdvice},
    {30501, kWhole, {}, stage3::EnterSalamanderRoom},
    {40101, kOnceAfterFadeIn, flags::kScorpion, stage4::ScorpionWarning},
    {40203, kOnceAfterFadeIn, flags::kMagma, stage4::MagmaWarning},
    {40300, kOnceInsteadOfEntry, flags::kGnomeWelcome, stage4::GnomeWelcome},
    {40303, kWhole, {}, stage4::EnterTempleRoad},
    {40405, kWhole, {}, stage4::EnterGoblinTrap},
    {40406, kWhole, {}, stage4::EnterSealedPit},
    {40500, kOnceThenAreaTune, flags::kBlockLesson, stage4::BlockLesson},
    {40502, kOnceAfterFadeIn, flags::kDeadEnd, stage4::DeadEnd},
    {40503, kWhole, {}, stage4::EnterGoblinConfront},
    {40601, kWhole, {}, stage4::EnterGoblinTankRoom},
    {50100, kOnceInsteadOfEntry, flags::kSpiritsOnTheRoad, stage5::SpiritsOnTheRoad},
    {50102, kOnceAfterFadeIn, flags::kTwoGoals, stage5::TwoGoals},
    {50300, kOnceAfterFadeInUnkept, flags::kLakeVillage, stage5::LakeVillageDenial},
    {50302, kWhole, {}, stage5::EnterVillagersHouse},
    {50307, kWhole, {}, stage5::EnterLakeBottom},
    {50404, kOnceAfterFadeIn, flags::kNeverOpeningDoor, stage5::NeverOpeningDoor},
    {50500, kOnceInsteadOfEntry, flags::kBeforeTheMaze, stage5::BeforeTheMaze},
    {50502, kWhole, {}, stage5::EnterGoblinInn},
    {50600, kOnceInsteadOfEntry, flags::kDeepestPart, stage5::DeepestPart},
    {50601, kWhole, {}, stage5::EnterRivalWitchRoom},
    {900100, kWhole, {}, town::EnterStreet},
    {900101, kWhole, {}, town::EnterTeacherHouse},
    {900104, kWhole, {}, town::EnterFriendsHouse},
    {900105, kWhole, {}, town::EnterHeroineHouse},
    {900107, kWhole, {}, town::EnterInn},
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
    case kAlways:
      runner.FadeInArea(1);
      row.scene(runner);
      break;
    case kOnceAfterFadeIn:
    case kOnceAfterFadeInUnkept:
      runner.FadeInArea(1);
      PlayOnce(runner, row, row.staging == kOnceAfterFadeIn ? 1 : 0);
      break;
    case kOnceThenAreaTune:
      // The lessons with a tune of their own: the area comes in silently and its tune starts after.
      runner.FadeInArea(0);
      PlayOnce(runner, row, 1);
      steps::StartAreaTune();
      break;
    case kOnceInsteadOfEntry:
      if (PlayOnce(runner, row, 1)) steps::StartAreaTune();
      else steps::EnterPlainly(runner);
      break;
    case kWhole: row.scene(runner); break;
  }
}

}  // namespace

ResultCode story::RunAreaEntryScript(EventRunner& runner) {
  runner.RegroupCompanions();
  const int32_t areaId = gg.g_CurrentArea ? gg.g_CurrentArea->areaId : 0;
  const AreaEntryRow* row = FindRow<AreaEntryRow>(kEntries, &AreaEntryRow::areaId, areaId);
  if (row && !Answers().EnterPlainly())
    Enter(runner, *row);
  else
    steps::EnterPlainly(runner);
  return ResultCode::kNone;
}
