// Shared helpers of the platform layer's tests: a headless host with its window open, and
// small hand-made pictures.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/image_data.h"
#include "platform/surface.h"
#include "platform/sys/headless/headless_host.h"

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = sys::CreateHeadlessHost();
    host->GetWindow().Open("test", false);
  }
  void TearDown() override {
    host.reset();
    sys::SetHost(nullptr);
  }
  std::unique_ptr<sys::HeadlessHost> host;
};

// An 8-bit image from rows given top row first.
inline void FillImage(ImageData& image, const std::vector<std::vector<uint8_t>>& rows) {
  const int32_t h = static_cast<int32_t>(rows.size()), w = static_cast<int32_t>(rows[0].size());
  ASSERT_EQ(image.Init(w, h, 8), 1);
  for (int32_t y = 0; y < h; ++y)
    std::memcpy(image.pixels + static_cast<size_t>(h - 1 - y) * image.stride, rows[y].data(), w);
}

// A memory-kind or keyable surface filled with one index.
inline std::unique_ptr<Surface> MakeSurface(int32_t w, int32_t h, uint32_t key = COLOUR_KEY_NONE,
                                            uint8_t fill = 0, uint32_t caps = 0) {
  auto s = std::make_unique<Surface>();
  EXPECT_EQ(s->Init(nullptr, w, h, caps, key, 0), 0);
  std::memset(s->Pixels(), fill, static_cast<size_t>(w) * h);
  return s;
}

inline uint8_t At(const Surface& s, int32_t x, int32_t y) { return s.Pixels()[y * s.width + x]; }
