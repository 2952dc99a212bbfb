// Drawing a play picture, crescents and stretched glows included, takes no memory once the first
// picture has been drawn (that one may still load sheets used for the first time). operator new is replaced in this executable so
// every allocation of the frame path is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "frame_scene.h"
#include "platform/surface.h"

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// The sanitizer build keeps its own allocator (and counts nothing useful here): the replacement
// and the test are for the plain builds.
#if defined(__SANITIZE_ADDRESS__)
#define TESARI_COUNTS_ALLOCATIONS 0
#else
#define TESARI_COUNTS_ALLOCATIONS 1
// GCC pairs malloc'ed memory with delete here and warns; the pairs below are matched by hand.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif

// Band pixels with ink: the crescent's figures were drawn this frame.
int32_t BandInk() {
  const Surface* band = gg.g_ScratchBand;
  int32_t ink = 0;
  for (int32_t i = 0; band && i < band->width * band->height; ++i) ink += band->Pixels()[i] != 0;
  return ink;
}

TEST(FrameAllocations, NoneAfterTheFirstPicture) {
  if (!TESARI_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
  FrameScene scene;
  const std::string failed = scene.Start();
  ASSERT_TRUE(failed.empty()) << failed;
  scene.Frame();
  int32_t drawn = 0;
  const uint8_t* pixels = gg.g_Display->backBuffer->Pixels();
  for (int32_t i = 0; i < 640 * 480; ++i) drawn += pixels[i] != 0;
  EXPECT_GT(drawn, 640 * 480 / 2) << "the picture should show the area";
  EXPECT_GT(BandInk(), 0) << "a crescent should have been drawn";
  // Full-size glows are blended as they are, growing ones are stretched first.
  for (int32_t age : {1000, 400, 0, 999}) {
    scene.SetGlowAge(age);
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 3; ++i) scene.Frame();
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0) << "glows at age " << age;
  }
}
