// Talk scenes in the room scene: whatever the heroine examines is placed beside her.
#pragma once
#include <gtest/gtest.h>

#include "scene/room_scene_fixture.h"
#include "world/gimmick.h"

class TalkTest : public RoomSceneTest {
 protected:
  int32_t AreaId() const override { return 900105; }

  // A piece of furniture (or a door) with that talk id beside the heroine, its placement state
  // word at placement.
  Gimmick* Place(int32_t id, int32_t kind, uint32_t* placement) {
    Gimmick* g = SpawnGimmick(id, kind, 0, heroine->x + 400, kFloorY - 320);
    if (g && placement) g->stateRef = placement;
    return g;
  }
  int32_t Examine(Entity* target) { return ToInt(runner->PlayScene(SceneKind::kTalk, target)); }
};
