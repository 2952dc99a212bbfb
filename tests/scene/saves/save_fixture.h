// A user folder of its own with two kept areas, an event runner and a progress record: what a
// saved game is built from and read back into.
#pragma once
#include <gtest/gtest.h>

#include "user_folder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/sys/files.h"
#include "scene/events/event_runner.h"
#include "scene/saves/save_game.h"
#include "core/game_globals.h"
#include "scene/saves/save_load.h"
#include "world/area.h"
#include "world/stage_record.h"

namespace save_test {

// Sets up the global game state that saves are built from and loaded into, and gives tests raw
// access to the files, to compare or damage them without the game's own writer. Tests call
// Progress between a save and a load so that restored values stand out. An absent file reads as an
// empty vector, the same as an empty one.
inline std::vector<uint8_t> Bytes(const std::string& path) {
  auto b = sys::fs::ReadAll(path);
  return b ? *b : std::vector<uint8_t>{};
}
// Goes through a plain stream and not sys::fs, so a file fault hook can call it without being
// entered again. The temporary stream closes before the next statement runs.
inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& b) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

class SaveKindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.Make("tesari_scene_save"));
    kept_.keepState = 1;
    area_ = std::make_unique<Area>();
    area_->areaId = 10100;
    area_->group = &kept_;
    area_->itemCount = 1;
    area_->items[0] = ItemPlacement{2051, 12, 500, 600, 0};
    town_ = std::make_unique<Area>();
    town_->areaId = 900101;
    town_->group = &kept_;
    gg.g_Areas[0] = area_.get();
    gg.g_Areas[1] = town_.get();
    gg.g_EventRunner = &runner_;
    runner_.ClearFlags(1);
    Progress(10100, 4321);
  }
  void TearDown() override {
    gg.g_Areas[0] = gg.g_Areas[1] = nullptr;
    gg.g_EventRunner = nullptr;
  }
  // Replaces the whole record but leaves flags and area states alone; tests reset those
  // themselves.
  void Progress(int32_t areaId, int32_t score) {
    gg.g_Progress = core::NewGameProgress(2);
    gg.g_Progress.areaId = areaId;
    gg.g_Progress.score = score;
    gg.g_Progress.spirits[0].kind = core::kWindSpirit;
    gg.g_Progress.spirits[2].kind = core::kFireSpirit;
  }
  std::string Path(SaveKind kind, int32_t slot) const { return save::BuildSavePath(kind, slot); }

  UserFolder dir_;
  AreaGroup kept_;
  std::unique_ptr<Area> area_, town_;
  EventRunner runner_;
};

}  // namespace save_test
