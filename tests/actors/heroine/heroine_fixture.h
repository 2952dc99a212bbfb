// A small world for the heroine: the pools, a new game's progress, a walled room with a floor
// on row 20, a camera, and hooks that record the scenes, voices and hits her code asks for.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/heroine_links.h"
#include "actors/player.h"
#include "shell/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/shot.h"

namespace heroine_test {

inline std::vector<int32_t> g_Voices, g_Scenes, g_Damage;

class HeroineTest : public ::testing::Test {
 protected:
  static constexpr int32_t kFloorRow = 20;
  static constexpr int32_t kFloorY = kFloorRow * 320;

  void SetUp() override {
    CreateEntityPools();
    shell::FillNewGameProgress(gg.g_Progress, 2);
    gg.g_Progress.mp = gg.g_Progress.mpMax = 80000;
    for (auto& col : gg.g_MapGrid)
      for (auto& row : col)
        for (MapCell& c : row) c = MapCell{};
    area = new Area();
    area->cols = 60;
    area->rows = 30;
    area->width = area->cols * 320;
    area->height = area->rows * 320;
    area->startX = 3200;
    area->startY = kFloorY;
    area->startFacing = 1;
    for (int c = 0; c < area->cols; ++c) Block(c, kFloorRow, 1);
    gg.g_CurrentArea = area;
    gg.g_Camera = new Camera();
    gg.g_Camera->SetScrollLimits(area->width, area->height);
    g_Voices.clear();
    g_Scenes.clear();
    g_Damage.clear();
    hero::g_Hooks = {};
    hero::g_Hooks.voice = [](Entity&, int32_t group) { g_Voices.push_back(group); };
    hero::g_Hooks.playScene = [](int32_t kind, Entity*) {
      g_Scenes.push_back(kind);
      return 0;
    };
    hero::g_Hooks.takeDamage = [](Entity&, int32_t damage, int32_t) { g_Damage.push_back(damage); };
    area->CreatePlayer(0);
    p = gg.g_Player;
  }

  void TearDown() override {
    hero::g_Hooks = {};
    FreeEntityPools();
    delete gg.g_Camera;
    gg.g_Camera = nullptr;
    gg.g_CurrentArea = nullptr;
    delete area;
  }

  static void Block(int col, int row, int32_t block) { gg.g_MapGrid[col][row][0].block = block; }
  static void Liquid(int col0, int col1, int row0, int row1, int32_t type) {
    for (int c = col0; c <= col1; ++c)
      for (int r = row0; r <= row1; ++r) gg.g_MapGrid[c][r][0].liquid = type;
  }

  // Command words as the play loop writes them.
  void Command(int32_t horizontal, bool jump = false, bool magic = false, bool down = false, int32_t vertical = 0) {
    p->commands[0] = horizontal;
    p->commands[2] = jump ? 9 : 0;
    p->commands[4] = down ? 10 : 0;
    p->commands[5] = magic ? 11 : 0;
    p->commands[8] = vertical;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      p->Update();
      for (Companion* c : gg.g_CompanionPool)
        if (c && c->active) {
          c->SteerToLeader();
          c->Update();
        }
    }
  }
  void Settle() {
    Command(0);
    Steps(20);
  }
  int32_t Feet() const { return p->y + p->height; }
  int CountActive(int32_t kind) const {
    int n = 0;
    for (Entity* e : gg.g_ShotPool)
      if (e && e->active && e->kind == kind) ++n;
    for (Entity* e : gg.g_EffectPool)
      if (e && e->active && e->kind == kind) ++n;
    return n;
  }
  void GiveSpirit(int32_t kind) { p->AddSpirit(kind); }

  Area* area = nullptr;
  Player* p = nullptr;
};

}  // namespace heroine_test
