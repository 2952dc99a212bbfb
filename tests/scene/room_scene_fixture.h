// Conversations and menus on the scene host: a room with a floor, the heroine standing at its
// start, and a player who answers through the keyboard as the frame runner asks: a line that is
// typed out is read with Enter, and a menu gets Down until the row wanted is under the cursor,
// then Enter. What was said and what the menus offered is kept.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "actors/actor_pools.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "scene/choice_menu.h"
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
    if (Elapsed() < busyUntil) return;
    EventRunner& r = *runner;
    if (r.Playing().waitState == WaitState::kChoice && r.Windows().shownMenu && r.Windows().shownMenu->shown) {
      ChoiceMenu& m = *r.Windows().shownMenu;
      if (answers.empty()) return;
      if (m.GetSelectedValue() == answers.front() || downs >= m.count) {
        menus.push_back(Rows(m));
        answers.pop_front();
        downs = 0;
        Tap(input::kKeyEnter);
      } else {
        ++downs;
        Tap(input::kKeyDown);
      }
    } else if (r.Playing().waitState == WaitState::kMessage && r.Windows().shownMessage &&
               r.Windows().shownMessage->waitingMark) {
      said.push_back({r.Windows().shownMessage->speaker, WindowText()});
      Tap(input::kKeyEnter);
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
  std::deque<int32_t> answers;  // the value to choose in each menu, in order
  std::vector<std::vector<Row>> menus;
  std::vector<Line> said;
  int downs = 0;
};
