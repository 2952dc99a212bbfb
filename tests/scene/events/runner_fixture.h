// A scene director on the headless host with a world of hooks that counts its steps.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/sys/headless/headless_host.h"
#include "scene/scene_globals.h"
#include "scene/events/event_runner.h"
#include "core/frame_pump.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/hook_table.h"
#include "world/area.h"
#include "world/camera.h"

class RunnerTest : public ::testing::Test {
 protected:
  static inline int areaSteps = 0;
  static void CountAreaStep(Area&) { ++areaSteps; }

  void SetUp() override {
    host_ = sys::CreateHeadlessHost();
    ASSERT_TRUE(host_->GetWindow().Open("runner", false));
    globals_.emplace(game_, runner_, camera_, *area_);
    TestHooks().updateArea = CountAreaStep;
    areaSteps = 0;
  }
  void TearDown() override {
    globals_.reset();
    host_.reset();
  }

  std::unique_ptr<sys::HeadlessHost> host_;
  Game game_;
  EventRunner runner_;
  Camera camera_;
  // An empty area: the scripts of the scenes read the current area (its id, its group).
  std::unique_ptr<Area> area_ = std::make_unique<Area>();
  std::optional<SceneGlobals> globals_;
};
