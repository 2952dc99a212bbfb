// Conversations and menus on the scene host: a room with a floor, the heroine standing at its
// start, and a player who answers through the keyboard as the frame runner asks: a line that is
// typed out is read with Enter, and a menu gets Down until the row wanted is under the cursor,
// then Enter. What was said and what the menus offered is kept.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor_pools.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "scene/windows/choice_menu.h"
#include "scene/scene_host_fixture.h"
#include "core/progress_record.h"
#include "core/system_settings.h"
#include "world/entity_pools.h"
#include "core/map_cell.h"
#include "world/world_ground.h"

class RoomSceneTest : public SceneHostTest {
 protected:
  static constexpr int32_t kFloorRow = 20, kFloorY = kFloorRow * 320;

  // The area the room stands for (the scripts read it).
  virtual int32_t AreaId() const = 0;

  void SetUp() override {
    // A case table may tear the room down and set it up again for each case: a new director, so
    // that nothing of it points into the pools of the case before.
    runner = std::make_unique<EventRunner>();
    SceneHostTest::SetUp();
    said.clear();
    menus.clear();
    answers.clear();
    busyUntil = 0;
    downs = 0;
    gg.g_SystemSettings[core::SystemSettings::kMessageSpeed] = 3;
    ground::NewGame();
    ground::FloorMap(kFloorRow, 60);
    area->areaId = AreaId();
    ground::SizeRoom(*area, 60, 30, 6400, kFloorY);
    camera.SetScrollLimits(area->width, area->height);
    CreatePlayerInArea(*area, 0);
    heroine = GetPlayer();
    ASSERT_NE(heroine, nullptr);
    // She stands on the floor before anything is asked of her, in the view as play keeps her.
    for (int i = 0; i < 60; ++i) heroine->Update();
    camera.JumpTo(heroine->x + heroine->width / 2 - Camera::kViewWidth / 2,
                  heroine->y + heroine->height - Camera::kViewHeight * 3 / 4, 1);
  }
  void TearDown() override {
    // The orders of this room's actors end with them: a test that sets the room up again must
    // not find the runner still steering freed records.
    for (ActorCommandSlot& slot : runner->Playing().actorCommands) slot = ActorCommandSlot{};
    FreeEntityPools();
    SceneHostTest::TearDown();
  }

  void OnWorldStep() override {
    ++steps;
    switch (AnswerAsAsked()) {
      case Answered::kChoice: menus.push_back(Rows(*runner->Windows().shownMenu)); break;
      case Answered::kLine: said.push_back({runner->Windows().shownMessage->speaker, WindowText()}); break;
      case Answered::kNothing: break;
    }
  }


  struct Row {
    int32_t value;
    std::string text, subText;
  };
  static std::vector<Row> Rows(const ChoiceMenu& m) {
    std::vector<Row> rows;
    for (int i = 0; i < m.count; ++i) {
      rows.push_back({m.entries[i].value, RowText(m.entries[i]), m.entries[i].subText});
    }
    return rows;
  }

  struct Line {
    const Entity* speaker;
    std::string text;
  };
  Player* heroine = nullptr;
  std::vector<std::vector<Row>> menus;
  std::vector<Line> said;
};
