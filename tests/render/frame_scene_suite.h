// A test suite over the game's assets booted once on the headless back end (FrameScene), for
// tests that enter areas and draw them; each test fails at once when the boot did not succeed.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "frame_scene.h"

class FrameSceneSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scene_ = new FrameScene();
    booted_ = scene_->Boot();
  }
  static void TearDownTestSuite() {
    delete scene_;
    scene_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(booted_, ""); }

  inline static FrameScene* scene_ = nullptr;
  inline static std::string booted_;
};
