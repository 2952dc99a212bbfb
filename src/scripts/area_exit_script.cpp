// The area-exit scene: every pending exit or area change passes through it before the play loop
// acts on it. Here the boss rooms name the room that follows the fight, the towns and villages
// ask before she walks out, the home street turns her back while the story needs her in town,
// and the spirits' moments play as she leaves their rooms. The request is left as it was,
// replaced, or cleared to keep her where she stands.
#include <cstdint>

#include "scene/events/event_runner.h"
#include "scripts/dispatchers.h"
#include "scripts/script_tables.h"
#include "scripts/stage1/scenes.h"
#include "scripts/stage2/scenes.h"
#include "scripts/stage3/scenes.h"
#include "scripts/stage4/scenes.h"
#include "scripts/stage5/scenes.h"
#include "scripts/town/scenes.h"
#include "core/game_globals.h"
#include "world/area.h"

namespace {

// Every room with something to do as she leaves it; any other exit goes through as it is.
constexpr AreaExitRow kExits[] = {
    {10301, stage1::LeaveKingSlimeRoom},
    {10502, stage1::LeaveHilltop},
    {20101, stage2::LeaveLakeEntrance},
    {20603, stage2::LeaveLakeEntrance},
    {20201, stage2::WaterSpiritMeeting},
    {20602, stage2::WaterSpiritMeeting},
    {20401, stage2::LeaveGhostFishRoom},
    {20503, stage2::LeaveAltarRoom},
    {30200, stage3::LeaveVillageStreet},
    {30300, stage3::LeaveVolcanoEntrance},
    {30306, stage3::LeaveFireSpiritRoom},
    {30501, stage3::LeaveSalamanderRoom},
    {40103, stage4::GnomeGreeting},
    {40303, stage4::LeaveTempleRoad},
    {40406, stage4::LeaveSealedPit},
    {40601, stage4::LeaveGoblinTankRoom},
    {50307, stage5::LeaveLakeBottom},
    {50502, stage5::LeaveGoblinInn},
    {50601, stage5::LeaveRivalWitchRoom},
    {900100, town::LeaveStreet},
    {900101, town::LeaveTeacherHouse},
};

}  // namespace

ResultCode story::RunAreaExitScript(EventRunner& runner) {
  runner.RegroupCompanions();
  const int32_t areaId = gg.g_CurrentArea ? gg.g_CurrentArea->areaId : 0;
  if (const AreaExitRow* row = FindRow<AreaExitRow>(kExits, &AreaExitRow::areaId, areaId)) row->scene(runner);
  return ResultCode::kNone;
}
