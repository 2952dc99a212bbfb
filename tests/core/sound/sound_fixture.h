// A headless host with a sound system that makes sounds from the embedded WAVE resources.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/dx_root.h"
#include "platform/sound_system.h"
#include "platform/sys/headless/headless_host.h"

class SoundTest : public ::testing::Test {
 protected:
  static constexpr uint16_t kMissingWave = 0xFFFF;

  void SetUp() override {
    host = sys::CreateHeadlessHost();
    host->GetWindow().Open("test", false);
    ASSERT_EQ(root.CreateSoundSystem(&sound, nullptr), 1);
  }
  void TearDown() override {
    root.Shutdown();
    host.reset();
    sys::SetHost(nullptr);
  }
  // Live sounds in the sound system's tree.
  int LiveSounds() const {
    int n = 0;
    for (int16_t i = 0; i < sound->childCount; ++i) n += sound->children[i] != nullptr;
    return n;
  }

  std::unique_ptr<sys::HeadlessHost> host;
  DxRoot root;
  SoundSystem* sound = nullptr;
};
