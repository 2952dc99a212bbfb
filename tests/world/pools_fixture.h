// The world's common ground for the tests of the pools: the pools and lists, a camera at the
// map's corner and an empty map of 40 x 30 cells, all put back on tearing down.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "actors/actor_pools.h"
#include "actors/player.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/world_ground.h"

class PoolsFixture : public ::testing::Test {
 protected:
  static constexpr int32_t kCell = kCellSize;

  void SetUp() override {
    CreateEntityPools();
    camera_ = std::make_unique<Camera>();
    gg.g_Camera = camera_.get();
    area_ = std::make_unique<Area>();
    ground::ClearMap();
    area_->cols = 40;
    area_->rows = 30;
    area_->width = 40 * kCell;
    area_->height = 30 * kCell;
    gg.g_CurrentArea = area_.get();
    gg.g_Progress = core::ProgressRecord{};
  }
  void TearDown() override {
    ground::Leave();
  }
  static MapCell& At(int32_t column, int32_t row) { return gg.g_MapGrid[column][row][0]; }
  Camera& camera() { return *camera_; }
  Area& area() { return *area_; }

 private:
  std::unique_ptr<Camera> camera_;
  std::unique_ptr<Area> area_;
};
