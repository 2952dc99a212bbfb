// A small stage for characters: the pools, a new game's progress, a room with a floor on row 20,
// the heroine at its start, and a stand-in for the scene director that records the touch scenes.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "scene/events/scene_kinds.h"
#include "core/scene_requests.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/shot.h"
#include "world/world_ground.h"

namespace chars_test {

using chars::Action;
using chars::Kind;

struct SceneCall {
  SceneKind kind;
  Entity* argument;
  int32_t argumentActive;
};
inline std::vector<SceneCall> g_Scenes;

// The touch scenes the world asks for, recorded instead of played.
struct RecordedTouches : SceneRequestHandler {
  int32_t TouchScene(Entity* argument) override {
    g_Scenes.push_back({SceneKind::kTouch, argument, argument ? argument->active : 0});
    return 0;
  }
};

class CharacterTest : public ::testing::Test {
 protected:
  static constexpr int32_t kCell = kCellSize;
  static constexpr int32_t kFloorRow = 20;
  static constexpr int32_t kFloorY = kFloorRow * kCell;

  void SetUp() override { Build(2); }
  void TearDown() override { Tear(); }

  void Build(int32_t difficulty) {
    ground::NewGame(difficulty);
    ground::FloorMap(kFloorRow, 80);
    area = new Area();
    ground::SizeRoom(*area, 80, 30, 1600, kFloorY);
    ground::Enter(*area, *new Camera());
    g_Scenes.clear();
    SetSceneHandler(&touches_);
    CreatePlayerInArea(*area, 0);
    p = GetPlayer();
  }

  void Tear() {
    SetSceneHandler(nullptr);
    // As the area's unload does: a character gives back what it owns (its voice bank, parts).
    for (Character* c : gg.g_CharacterPool)
      if (c && c->active) c->Remove();
    Camera* camera = gg.g_Camera;
    ground::Leave();
    delete camera;
    delete area;
    area = nullptr;
  }

  static void Block(int col, int row, int32_t block) { gg.g_MapGrid[col][row][0].block = block; }

  // A character standing on the floor with its left edge at x.
  Character* Stand(Kind kind, int32_t x, int32_t facing = 1) {
    Character* c = SpawnCharacter(0, kind, 0, x, kFloorY, facing, nullptr, 1);
    return c;
  }
  // Moves the heroine so that her bottom edge is at bottom, left edge at x.
  void PutHeroine(int32_t x, int32_t bottom) {
    p->x = x;
    p->y = bottom - p->height;
  }

  static int32_t ActiveEffects(EffectKind kind) {
    int32_t n = 0;
    for (Effect* e : gg.g_EffectPool)
      if (e->active && e->Kind() == kind) ++n;
    return n;
  }
  static int32_t ActiveShots(ShotKind kind) {
    int32_t n = 0;
    for (Shot* s : gg.g_ShotPool)
      if (s->active && s->Kind() == kind) ++n;
    return n;
  }
  static int32_t ActiveCharacters() {
    int32_t n = 0;
    for (Character* c : gg.g_CharacterPool) n += c->active ? 1 : 0;
    return n;
  }
  // One play step of a character: the decision, then the world step.
  static void Step(Character& c, int n = 1) {
    for (int i = 0; i < n && c.active; ++i) {
      c.UpdateAi();
      c.Update();
    }
  }

  Area* area = nullptr;
  Player* p = nullptr;
  RecordedTouches touches_;
};

}  // namespace chars_test
