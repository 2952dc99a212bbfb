// The area-exit scene on the scene host: a walled room given an area's id, the heroine at its
// start with the spirits and flags a case names, a request pending, and the scene played.
#pragma once
#include "scene/title/town_fixture.h"

#include <vector>

#include "actors/actor_pools.h"
#include "actors/player_setup.h"
#include "world/world_ground.h"

namespace area_exit_test {

struct Flag {
  FlagId id;
  int32_t value;
};
struct Request {
  int32_t exitNumber, areaId, arrival, kind;
};

constexpr int32_t kWind = core::kWindSpirit, kFire = core::kFireSpirit, kWater = core::kWaterSpirit;

class AreaExitTest : public TownTest {
 protected:
  // A fresh room with that id, the heroine at its start with the spirits given, the flags set,
  // the stage time standing, and the request pending; then the exit scene.
  void Leave(int32_t areaId, Request request, const std::vector<Flag>& flags = {},
             const std::vector<int32_t>& spirits = {}) {
    FreeEntityPools();
    ground::NewGame();
    runner->ClearFlags(1);
    for (const Flag& f : flags) runner->SetFlag(f.id, f.value, 0);
    area->areaId = areaId;
    CreatePlayerInArea(*area, 0);
    ASSERT_NE(GetPlayer(), nullptr);
    for (int32_t kind : spirits) GetPlayer()->AddSpirit(kind);
    gg.g_StageTimer = StageTimer{0, 10000, 10000, 0};
    gg.RequestTransition(request.exitNumber, request.areaId, request.arrival, request.kind);
    EXPECT_EQ(runner->PlayScene(SceneKind::kAreaExit, nullptr), ResultCode::kNone);
  }
  static bool Owns(int32_t kind) { return GetPlayer()->FindSpiritSlot(kind) >= 0; }
  static void ExpectRequest(const Request& r) { TownTest::ExpectRequest(r.exitNumber, r.areaId, r.arrival, r.kind); }
};

}  // namespace area_exit_test
