/*
 * Checks the DxNode tree and the objects that hang from a DxRoot. Parents take over their
 * children, so tests allocate nodes with new and leave their release to DestroyChild, DestroyTree
 * or Shutdown. Factories return 1 and attach a node, or return 0, attach nothing and, for the
 * steps checked here, name the failed call in the root's lastError. Tests based on DxRootHostTest
 * run against a host from the fixture, whose window, cursor and video state they read back to see
 * what reached the system side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layer_fixture.h"
#include "platform/display.h"
#include "platform/dx_root.h"
#include "platform/gdi_api.h"
#include "platform/input_device.h"
#include "platform/input_system.h"
#include "platform/music_system.h"
#include "platform/sound_system.h"

namespace {

// Null means releases go unrecorded, which is how tests that don't study the order run.
std::vector<std::string>* g_log = nullptr;

// A node that writes its name into the log when released.
class Named : public DxNode {
 public:
  explicit Named(std::string label) : name(std::move(label)) {}
  void Release() override {
    if (g_log) g_log->push_back(name);
  }
  std::string name;
};

// Child indices are stable handles: destroying a child leaves a null slot rather than shifting its
// neighbours, and AddChild fills such a hole before it grows the array.
TEST(DxNodeTest, DestroyedSlotIsReusedAndArrayGrowsByOne) {
  Named root("root");
  auto* a = new Named("a");
  auto* b = new Named("b");
  auto* c = new Named("c");
  root.AddChild(a);
  root.AddChild(b);
  root.AddChild(c);
  root.DestroyChild(1);
  // The count is of slots, holes included, so code walking the children must expect null entries.
  EXPECT_EQ(root.childCount, 3);
  EXPECT_EQ(root.children[1], nullptr);
  EXPECT_EQ(c->indexInParent, 2);

  auto* d = new Named("d");
  root.AddChild(d);
  // The node d takes the slot that b left; with no hole remaining, e then extends the array to
  // four.
  EXPECT_EQ(d->indexInParent, 1);
  EXPECT_EQ(d->parent, &root);
  EXPECT_EQ(root.childCount, 3);
  auto* e = new Named("e");
  root.AddChild(e);
  EXPECT_EQ(root.childCount, 4);
  EXPECT_EQ(e->indexInParent, 3);

  root.DestroyChild(1);
  root.DestroyChild(1);   // empty slot: nothing
  root.DestroyChild(-1);  // out of range: nothing
  root.DestroyChild(99);
  EXPECT_EQ(root.childCount, 4);
  // The root lives on the stack, so this must release it without deleting it.
  root.DestroyTree();
}

// Children go before their parent and siblings in slot order, so a node can still rely on its
// parent while it is being released.
TEST(DxNodeTest, TreeReleasesDeepestFirstAndItselfLast) {
  std::vector<std::string> log;
  g_log = &log;
  Named root("root");
  auto* a = new Named("a");
  auto* a1 = new Named("a1");
  auto* b = new Named("b");
  root.AddChild(a);
  a->AddChild(a1);
  root.AddChild(b);
  EXPECT_EQ(a1->GetRoot(), &root);
  root.DestroyTree();
  // The pointer has to be cleared before the local vector goes away, or a later Named release
  // would write into dead memory.
  g_log = nullptr;
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a", "b", "root"}));
  EXPECT_EQ(root.childCount, 0);
  EXPECT_EQ(root.children, nullptr);
}

// The text is object, dot, method. An empty object name keeps the dot, which gives the leading dot
// expected from top-level calls such as DirectDrawCreate.
TEST(DxRootTest, FailureTextJoinsNames) {
  DxRoot root;
  EXPECT_STREQ(root.lastError, "");
  root.RecordFailure("", "DirectDrawCreate");
  EXPECT_STREQ(root.lastError, ".DirectDrawCreate failed.");
  root.RecordFailure("DirectDraw", "SetDisplayMode");
  EXPECT_STREQ(root.lastError, "DirectDraw.SetDisplayMode failed.");
}

TEST(DxRootTest, FactoriesWithoutSystemLayerRecordTheirStep) {
  // With no host set, each factory fails at its first system call.
  sys::SetHost(nullptr);
  DxRoot root;
  Display* display = nullptr;
  EXPECT_EQ(root.CreateDisplay(&display, {.presentMode = 2, .systemMemory = true}), 0);
  EXPECT_STREQ(root.lastError, ".DirectDrawCreate failed.");
  InputSystem* input = nullptr;
  EXPECT_EQ(root.CreateInput(&input, nullptr), 0);
  EXPECT_STREQ(root.lastError, ".DirectInputCreate failed.");
  MusicSystem* music = nullptr;
  EXPECT_EQ(root.CreateMusicSystem(&music, nullptr, nullptr, 0), 0);
  EXPECT_STREQ(root.lastError, "DirectMusic.CreateDirectMusicPerformance failed.");
  SoundSystem* sound = nullptr;
  EXPECT_EQ(root.CreateSoundSystem(&sound, nullptr), 0);
  EXPECT_EQ(root.childCount, 0);  // nothing attached by a failed factory
  EXPECT_EQ(display, nullptr);
}

// Adds nothing to HostTest; it gives these tests a suite name of their own.
class DxRootHostTest : public HostTest {};

// Each request gets one step further than the last: the first stops at the display mode, the
// second, having no window, at the cooperative level, and the third, with width 0, at the surface.
// The final request succeeds, which shows that earlier failures leave the root usable.
TEST_F(DxRootHostTest, DisplayFailuresNameTheStep) {
  DxRoot root;
  Display* display = nullptr;
  // Full screen asked for while the window is a window.
  EXPECT_EQ(root.CreateDisplay(&display, {.window = &host->GetWindow(), .exclusive = true, .backBufferCount = 1}), 0);
  EXPECT_STREQ(root.lastError, "DirectDraw.SetDisplayMode failed.");
  EXPECT_EQ(root.CreateDisplay(&display, {.presentMode = 2, .systemMemory = true}), 0);
  EXPECT_STREQ(root.lastError, "DirectDraw.SetCooperativeLevel failed.");
  EXPECT_EQ(
      root.CreateDisplay(&display, {.window = &host->GetWindow(), .width = 0, .presentMode = 1, .systemMemory = true}),
      0);
  EXPECT_STREQ(root.lastError, "DirectDraw.CreateSurface failed.");
  EXPECT_EQ(root.childCount, 0);

  ASSERT_EQ(root.CreateDisplay(&display, {.window = &host->GetWindow(), .presentMode = 2, .systemMemory = true}), 1);
  ASSERT_NE(display->backBuffer, nullptr);
  EXPECT_EQ(display->backBuffer->parent, display);
  EXPECT_FALSE(display->backBuffer->HasKey());
  root.Shutdown();
}

TEST_F(DxRootHostTest, KeyboardFailureIsRecordedOnTheRealRoot) {
  DxRoot root;
  InputSystem* input = nullptr;
  ASSERT_EQ(root.CreateInput(&input, nullptr), 1);
  KeyboardDevice* keyboard = nullptr;
  // The null window makes the cooperative level fail. The keyboard is requested from the input
  // system, yet the text must end up on the root above it.
  EXPECT_EQ(input->CreateKeyboard(&keyboard, nullptr, 32), 0);
  EXPECT_STREQ(root.lastError, "DirectInputDevice.SetCooperativeLevel failed.");
  EXPECT_EQ(input->childCount, 0);
  root.Shutdown();
}

// Shutdown acts on the root's own cursorShown flag, not on the real cursor state, so code that
// hides the cursor must keep the two in step.
TEST_F(DxRootHostTest, ShutdownShowsAHiddenCursorOnce) {
  DxRoot root;
  root.Shutdown();
  EXPECT_TRUE(host->HWindow().IsCursorShown());
  ShowCursor(0);
  // ShowCursor does not touch the root, so the flag is set by hand; otherwise Shutdown would
  // consider the cursor visible and leave it hidden.
  root.cursorShown = 0;
  EXPECT_FALSE(host->HWindow().IsCursorShown());
  root.Shutdown();
  EXPECT_TRUE(host->HWindow().IsCursorShown());
  EXPECT_EQ(root.cursorShown, 1);
  ShowCursor(0);
  root.Shutdown();  // shown already by the root's account: left as it is
  EXPECT_FALSE(host->HWindow().IsCursorShown());
  // Undoes the last hide, which Shutdown rightly ignored.
  ShowCursor(1);
}

// The results are x, y, width and height. For a 1000 x 700 client area the height steps down to
// 640, the width keeps the 640 : 480 shape at 640 * 640 / 480 = 853, and centring gives x = 500 -
// 426 = 74 and y = 350 - 320 = 30. An area smaller than 640 x 480 still gets that size, so its
// origin turns negative.
TEST(DisplayTest, WindowRectStepsOf80) {
  struct Case {
    int32_t cw, ch, x, y, w, h;
  } cases[] = {
      {1000, 700, 74, 30, 853, 640},
      {640, 480, 0, 0, 640, 480},
      {560, 400, -40, -40, 640, 480},
      {1270, 950, -5, -5, 1280, 960},  // up to 16 short of a step rounds up to it
  };
  for (const auto& c : cases) {
    int32_t r[4];
    Display::StepWindowRect(c.cw, c.ch, 640, 480, r);
    EXPECT_EQ(r[0], c.x) << c.cw << "x" << c.ch;
    EXPECT_EQ(r[1], c.y) << c.cw << "x" << c.ch;
    EXPECT_EQ(r[2], c.w) << c.cw << "x" << c.ch;
    EXPECT_EQ(r[3], c.h) << c.cw << "x" << c.ch;
  }
}

TEST_F(DxRootHostTest, PresentShowsTheBackBufferThroughThePalette) {
  DxRoot root;
  Display* display = nullptr;
  ASSERT_EQ(root.CreateDisplay(&display, {.window = &host->GetWindow(), .presentMode = 2, .systemMemory = true}), 1);
  PALETTEENTRY palette[256] = {};
  palette[7] = {10, 20, 30, 0};
  ASSERT_EQ(display->CreatePalette(palette), 1);
  // Column 3 of row 5. The picture stays in palette indices all the way to the host, so the 7 must
  // arrive unchanged and the colour is checked separately in the host's palette.
  display->backBuffer->Pixels()[5 * 640 + 3] = 7;
  EXPECT_EQ(display->Present(), 0);
  const auto& video = host->HVideo();
  ASSERT_TRUE(video.HasPicture());
  EXPECT_EQ(video.Pixels()[5 * 640 + 3], 7);
  EXPECT_EQ(video.Palette()[7].green, 20);
  EXPECT_EQ(video.Dest().right - video.Dest().left, 640);
  // The window palette keeps the reserved colours and follows the game's palette between them.
  ASSERT_NE(display->gdiPalette, nullptr);
  EXPECT_EQ(display->gdiFirstEntry, 10);
  // Entries 10 to 245 belong to the game, leaving ten reserved at each end: 10 + 236 + 10 = 256.
  EXPECT_EQ(display->gdiEntryCount, 236);
  EXPECT_EQ(display->gdiPalette->entries[255].red, 255);
  palette[100] = {1, 2, 3, 0};
  palette[5] = {9, 9, 9, 0};
  // Index 100 lies inside the game's range and follows the change; index 5 lies below it and must
  // not.
  display->SetPalette(palette);
  EXPECT_EQ(display->gdiPalette->entries[100].blue, 3);
  EXPECT_EQ(display->gdiPalette->entries[5].red, 128);  // reserved: the system's own
  root.Shutdown();
}

}  // namespace
