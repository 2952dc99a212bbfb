// Village conversations on the default maps: the catalogue's area loaded as the game loads it,
// the real world stepped while a scene runs, and every line read with Enter. A scene that never
// ends fails the test instead of hanging it.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue_suite.h"

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "scene/scene_host_fixture.h"
#include "core/progress_record.h"
#include "core/system_settings.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/world_ground.h"

class DefaultMapTalkTest : public CatalogueSuite<SceneHostTest> {
 protected:
  static constexpr int32_t kWaitMessage = 1, kWaitChoice = 8;
  static constexpr uint32_t kGiveUpAfterMs = 120000;
  // How far before a person or thing she stands to examine it.
  static constexpr int32_t kExamineGap = 320;

  void SetUp() override {
    Area* first = gg.g_Areas[0];
    SceneHostTest::SetUp();
    gg.g_Areas[0] = first;  // the catalogue's own first area, not the host's empty one
    gg.g_SystemSettings[core::SystemSettings::kMessageSpeed] = 3;
    ground::NewGame();
    gg.g_FatalMessage.clear();
    host->SetPassHook([this](uint32_t now) {
      if (now < start + kGiveUpAfterMs) return;
      ADD_FAILURE() << "the scene did not end";
      std::_Exit(1);
    });
  }
  void TearDown() override {
    host->SetPassHook(nullptr);
    if (loaded && gg.g_CurrentArea == loaded) loaded->Unload();
    FreeEntityPools();
    Area* first = gg.g_Areas[0];
    SceneHostTest::TearDown();
    gg.g_Areas[0] = first;
  }

  // The area as the game enters it, the heroine at its start.
  void Enter(int32_t areaId) {
    loaded = FindArea(areaId);
    ASSERT_NE(loaded, nullptr);
    loaded->Load();
    ASSERT_TRUE(gg.g_FatalMessage.empty()) << gg.g_FatalMessage;
    CreatePlayerInArea(*loaded, 0);
    heroine = GetPlayer();
    ASSERT_NE(heroine, nullptr);
  }
  // Play steps of the world outside any scene, as the play loop takes them.
  void Run(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      heroine->UpdateCamera();
      camera.Update();
      heroine->Update();
      loaded->Update();
      for (Gimmick* g : gg.g_GimmickPool)
        if (g && g->active) g->Update();
      for (Character* c : gg.g_CharacterPool)
        if (c && c->active) c->Update();
    }
  }

  void OnWorldStep() override {
    ++steps;
    if (loaded) loaded->Update();
    if (AnswerAsAsked() == Answered::kLine) said.push_back(WindowText());
  }

  int32_t Examine(int32_t id) {
    said.clear();
    Entity* target = FindEntityById(id);
    EXPECT_NE(target, nullptr) << id;
    if (!target) return -1;
    // She stands before it on its floor, facing it, with the view on her, as she would to
    // examine it.
    if (heroine) {
      heroine->Relocate(target->x - kExamineGap - heroine->width, target->y + target->height - heroine->height, 1, 0);
      camera.JumpTo(heroine->x - Camera::kViewWidth / 2, heroine->y - Camera::kViewHeight / 2, 1);
    }
    return ToInt(runner->PlayScene(SceneKind::kTalk, target));
  }

  Area* loaded = nullptr;
  Player* heroine = nullptr;
  std::vector<std::string> said;
};
