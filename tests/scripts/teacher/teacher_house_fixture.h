// The teacher's house on the scene host: its floor as the house's map lays it out (y 7040 where
// the teacher and the cat live, one cell lower by the door), the teacher and his cat under
// their talk ids, and a player who reads every line and answers every question.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/character.h"
#include "scene/room_scene_fixture.h"
#include "world/entity_pools.h"
#include "core/map_cell.h"
#include "world/world_ground.h"

class TeacherHouseTest : public RoomSceneTest {
 protected:
  static constexpr int32_t kTeacherId = 1101, kCatId = 1102;
  static constexpr int32_t kCols = 28, kRows = 26, kUpperRow = 22, kLowerRow = 23, kLowerCols = 10;

  int32_t AreaId() const override { return 900101; }

  void SetUp() override {
    RoomSceneTest::SetUp();
    ground::ClearMap();
    for (int c = 0; c < kCols; ++c) {
      if (c >= kLowerCols) gg.g_MapGrid[c][kUpperRow][0].block = 1;
      gg.g_MapGrid[c][kLowerRow][0].block = 1;
    }
    area->cols = kCols;
    area->rows = kRows;
    area->width = kCols * 320;
    area->height = kRows * 320;
    camera.SetScrollLimits(area->width, area->height);
    teacher = SpawnCharacter(kTeacherId, chars::Kind::kAdult, 12, 3840, kUpperRow * 320, 0, "dudi", 1);
    cat = SpawnCharacter(kCatId, chars::Kind::kCat, 0, 5600, kUpperRow * 320, 0, "nicol", 1);
    ASSERT_NE(teacher, nullptr);
    ASSERT_NE(cat, nullptr);
    heroine->Relocate(4480, kUpperRow * 320 - heroine->height, 1, 0);
    for (int i = 0; i < 30; ++i) heroine->Update();
  }

  static void ExpectRequest(int32_t exitNumber, int32_t areaId, int32_t arrival, int32_t kind) {
    EXPECT_EQ(gg.g_TransitionRequest.exitNumber, exitNumber);
    EXPECT_EQ(gg.g_TransitionRequest.areaId, areaId);
    EXPECT_EQ(gg.g_TransitionRequest.arrivalId, arrival);
    EXPECT_EQ(gg.g_TransitionRequest.kind, kind);
  }
  // The texts said, in order, and those of one speaker.
  std::vector<std::string> Texts() const {
    std::vector<std::string> v;
    for (const Line& l : said) v.push_back(l.text);
    return v;
  }
  int CountBy(const Entity* who) const {
    int n = 0;
    for (const Line& l : said) n += l.speaker == who;
    return n;
  }
  std::vector<int32_t> StageFlags() const {
    std::vector<int32_t> v;
    for (int32_t f = 10; f <= 14; ++f) v.push_back(runner->GetFlag(FlagId{f}));
    return v;
  }
  void SetStageFlags(const std::vector<int32_t>& values) {
    for (size_t i = 0; i < values.size(); ++i) runner->SetFlag(FlagId{10 + static_cast<int32_t>(i)}, values[i], 0);
  }

  Character* teacher = nullptr;
  Character* cat = nullptr;
};
