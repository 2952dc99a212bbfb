// A small world for the heroine: the pools, a new game's progress, a walled room with a floor
// on row 20, a camera, a voice bank that tells which voices her code asked for, and a stand-in
// for the switch scene that records it.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "scene/events/scene_kinds.h"
#include "core/scene_requests.h"
#include "core/sound_list.h"
#include "core/voice_bank.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/shot.h"
#include "world/world_ground.h"

namespace heroine_test {

inline std::vector<SceneKind> g_Scenes;

// The switch scenes the world asks for, recorded instead of played.
struct RecordedSwitches : SceneRequestHandler {
  int32_t SwitchScene(Entity*) override {
    g_Scenes.push_back(SceneKind::kSwitch);
    return 0;
  }
};

// The heroine's bank for a test: every group holds one silent clip for every roll, and its
// scripted rolls only count the picks, so nothing is heard and no random number is drawn.
class VoiceWatch {
 public:
  VoiceWatch() {
    for (VoiceGroup& g : bank.groups) {
      g.clipCount = 1;
      g.clips[0] = VoiceClip{new SoundList(), 0, 0, 0, 100};
      g.orderLength = kVoiceOrderLength;
    }
  }
  // Picks of the group since the last Clear (fewer than 32).
  int32_t Count(int32_t group) const { return bank.groups[group].orderPos; }
  int32_t Total() const {
    int32_t n = 0;
    for (int32_t g = 0; g < kVoiceGroups; ++g) n += Count(g);
    return n;
  }
  // The group picked last; -1 for none since the last Clear.
  int32_t Last() const {
    for (int32_t g = 0; g < kVoiceGroups; ++g)
      if (bank.lastClip == &bank.groups[g].clips[0]) return g;
    return -1;
  }
  void Clear() {
    for (VoiceGroup& g : bank.groups) g.orderPos = 0;
    bank.lastClip = nullptr;
    bank.lastTick = 0;
  }

  VoiceBank bank;
};

class HeroineTest : public ::testing::Test {
 protected:
  static constexpr int32_t kFloorRow = 20;
  static constexpr int32_t kFloorY = kFloorRow * 320;

  void SetUp() override {
    ground::NewGame();
    gg.g_Progress.mp = gg.g_Progress.mpMax = 80000;
    ground::FloorMap(kFloorRow, 60);
    area = new Area();
    ground::SizeRoom(*area, 60, 30, 3200, kFloorY);
    ground::Enter(*area, *new Camera());
    g_Scenes.clear();
    gg.g_PlayerVoices = &voices.bank;
    SetSceneHandler(&switches_);
    CreatePlayerInArea(*area, 0);
    p = GetPlayer();
  }

  void TearDown() override {
    SetSceneHandler(nullptr);
    gg.g_PlayerVoices = nullptr;
    Camera* camera = gg.g_Camera;
    ground::Leave();
    delete camera;
    delete area;
  }

  static void Block(int col, int row, int32_t block) { gg.g_MapGrid[col][row][0].block = block; }
  static void Row(int row, int col0, int col1, int32_t block) {
    for (int c = col0; c <= col1; ++c) Block(c, row, block);
  }
  static void Liquid(int col0, int col1, int row0, int row1, int32_t type) {
    for (int c = col0; c <= col1; ++c)
      for (int r = row0; r <= row1; ++r) gg.g_MapGrid[c][r][0].liquid = type;
  }

  // Command words as the play loop writes them.
  void Command(int32_t horizontal, bool jump = false, bool magic = false, bool down = false, int32_t vertical = 0) {
    p->commands.move = horizontal;
    p->commands.jump = jump ? cmd::kJump : cmd::kNone;
    p->commands.crouch = down ? cmd::kCrouch : cmd::kNone;
    p->commands.magic = magic ? cmd::kMagic : cmd::kNone;
    p->commands.aim = vertical;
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
  int CountActive(ShotKind kind) const {
    int n = 0;
    for (Shot* s : gg.g_ShotPool)
      if (s && s->active && s->Kind() == kind) ++n;
    return n;
  }
  int CountActive(EffectKind kind) const {
    int n = 0;
    for (Effect* e : gg.g_EffectPool)
      if (e && e->active && e->Kind() == kind) ++n;
    return n;
  }
  void GiveSpirit(int32_t kind) { p->AddSpirit(kind); }

  VoiceWatch voices;
  Area* area = nullptr;
  Player* p = nullptr;
  RecordedSwitches switches_;
};

}  // namespace heroine_test
