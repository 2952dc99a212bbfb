// A small map in the program's grid, the five entity lists and helpers to paint cells.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "core/game_globals.h"
#include "world/area.h"
#include "world/entity_list.h"
#include "world/world_ground.h"

class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr int32_t kCell = kCellSize;

  void SetUp() override {
    area_ = std::make_unique<Area>();
    UseMap(20, 20);
    gg.g_CurrentArea = area_.get();
    gg.g_SolidEntities = new EntityList(32);
    gg.g_Riders = new EntityList(65);
    gg.g_Combatants = new EntityList(32);
  }
  void TearDown() override {
    gg.g_CurrentArea = nullptr;
    for (EntityList** l : {&gg.g_SolidEntities, &gg.g_Riders, &gg.g_Combatants}) {
      delete *l;
      *l = nullptr;
    }
  }

  // Clears the grid and gives the map its size in cells.
  void UseMap(int32_t cols, int32_t rows) {
    ground::ClearMap();
    area_->cols = cols;
    area_->rows = rows;
    area_->width = cols * kCell;
    area_->height = rows * kCell;
  }
  static MapCell& At(int32_t column, int32_t row) { return gg.g_MapGrid[column][row][0]; }
  static void Fill(int32_t block) {
    for (auto& column : gg.g_MapGrid)
      for (auto& row : column) row[0].block = block;
  }
  Area& area() { return *area_; }

 private:
  std::unique_ptr<Area> area_;
};
