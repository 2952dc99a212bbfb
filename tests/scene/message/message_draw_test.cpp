// The message window drawn into a headless display: the frame where the window stands, the
// name plate and the glyphs in their colours, readings over the words, and the window kept on
// the screen beside a speaker at its edge. With TESARI_MESSAGE_SHOT=<file.ppm> the last picture
// is written out to be looked at.
#include <cstdio>
#include <cstdlib>

#include "message_fixture.h"
#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "platform/image_data.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "texts/messagetest.h"
#include "world/entity.h"

namespace {

namespace t = texts::messagetest;

class MessageDrawTest : public MessageTest {
 protected:
  void SetUp() override {
    MessageTest::SetUp();
    ASSERT_EQ(root.CreateDisplay(&gg.g_Display, &host->GetWindow(), 640, 480, 8, 0, 0, 0, 2, 0, 1, 0), 1);
    ImageData image;
    ASSERT_EQ(image.LoadBitmapResource(812), 1);
    for (int i = 0; i < 256; ++i)
      palette[i] = {image.palette[i].rgbRed, image.palette[i].rgbGreen, image.palette[i].rgbBlue, 0};
    gg.g_Display->SetPalette(palette);
    gg.g_Display->CreateSpriteSheet(&gg.g_HudSheet, &image, 32, 32, 0, 0xFF00FF, 0, 1, 1);
    ASSERT_NE(gg.g_HudSheet, nullptr);
    gg.g_GothicFont = Gdi::CreateFont(7, 14, 1);
    gg.g_SmallFont = Gdi::CreateFont(5, 10, 1);
    gg.g_MessageFont = gg.g_GothicFont;
    ASSERT_NE(gg.g_GothicFont, nullptr);
    camera.viewX = camera.viewY = 0;
  }
  void TearDown() override {
    DeleteObject(gg.g_GothicFont);
    DeleteObject(gg.g_SmallFont);
    gg.g_GothicFont = gg.g_SmallFont = gg.g_MessageFont = nullptr;
    gg.g_HudSheet = nullptr;
    gg.g_Display = nullptr;
    MessageTest::TearDown();
  }

  Surface& Back() { return *gg.g_Display->backBuffer; }
  uint8_t At(int32_t x, int32_t y) {
    Surface& s = Back();
    return s.Pixels()[y * s.width + x];
  }
  // Pixels in the rectangle whose index is the palette's nearest to colour.
  int32_t CountColour(int32_t x, int32_t y, int32_t w, int32_t h, COLORREF colour) {
    const uint8_t index = NearestIndex(palette, 256, colour);
    int32_t n = 0;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i) n += At(i, j) == index;
    return n;
  }
  void TypeAllAndDraw() {
    MessageWindow& w = Window();
    w.openDelay.elapsed = w.openDelay.length;
    while (!w.AllTyped()) w.TypeNext(1);
    w.waitingMark = 1;
    Back().Clear();
    w.Draw(gg.g_Display, camera.viewWidth);
  }
  void Shot() {
    const char* path = std::getenv("TESARI_MESSAGE_SHOT");
    if (!path) return;
    FILE* f = std::fopen(path, "wb");
    if (!f) return;
    Surface& s = Back();
    std::fprintf(f, "P6\n%d %d\n255\n", s.width, s.height);
    for (int32_t i = 0; i < s.width * s.height; ++i) {
      const PALETTEENTRY& p = palette[s.Pixels()[i]];
      const unsigned char rgb[3] = {p.red, p.green, p.blue};
      std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
  }

  PALETTEENTRY palette[256] = {};
};

TEST_F(MessageDrawTest, FixedWindowWithNamePlateAndReadings) {
  MessageWindow& w = Window();
  w.Say(t::SAMPLE, nullptr, t::NAME, 0x40C0FF, 0, 1, 1);
  TypeAllAndDraw();
  // Three lines under a name plate: 496 x 188 at the fixed place.
  const int32_t left = 72, top = 64, h = 3 * 32 + 52 + 20;
  EXPECT_NE(At(left + 248, top + h / 2), 0) << "the frame's centre";
  EXPECT_EQ(At(left - 4, top + h / 2), 0) << "left of the frame";
  EXPECT_EQ(At(left + 248, top + h + 4), 0) << "below the frame";
  EXPECT_GT(CountColour(left + 48, top + 24, 60, 16, 0x40C0FF), 0) << "the name in its colour";
  EXPECT_GT(CountColour(left + 32, top + 52, 24 * 18, 16, MessageWindow::kGrey), 0) << "the first line";
  EXPECT_GT(CountColour(left + 32, top + 52 + 32 * 2, 24 * 18, 16, MessageWindow::kGrey), 0) << "the third line";
  const int32_t ruby = CountColour(left + 30, top + 52 - 11, 6 * 18, 10, 0xA0A0A0);
  EXPECT_GT(ruby, 0) << "readings over the first word";
  // Without the ruby setting the readings go and the glyphs stay.
  gg.g_SystemSettings[shell::SystemSettings::kRuby] = 2;
  Back().Clear();
  w.Draw(gg.g_Display, camera.viewWidth);
  EXPECT_LT(CountColour(left + 30, top + 52 - 11, 6 * 18, 10, 0xA0A0A0), ruby);
  gg.g_SystemSettings[shell::SystemSettings::kRuby] = 1;
  Back().Clear();
  w.Draw(gg.g_Display, camera.viewWidth);
  Shot();
}

TEST_F(MessageDrawTest, SpeakerAtTheTopLeftPutsTheWindowBelowAndOnScreen) {
  Entity speaker;
  speaker.x = 40;  // 4 pixels from the left edge
  speaker.y = 200;
  speaker.width = 320;
  speaker.height = 480;
  Window().Say(t::SAMPLE, &speaker, "", 0, 0, 1, 1);
  TypeAllAndDraw();
  // Below the feet (y 68) from x = 0; four lines: 180 high.
  EXPECT_NE(At(248, 68 + 90), 0);
  EXPECT_EQ(At(248, 68 + 180 + 4), 0);
  EXPECT_NE(At(2, 68 + 90), 0);
  // The upward tail, clamped to x = 32, stands 12 pixels above the window.
  int32_t tail = 0;
  for (int32_t y = 56; y < 68; ++y)
    for (int32_t x = 32; x < 64; ++x) tail += At(x, y) != 0;
  EXPECT_GT(tail, 0);
  Shot();
  // While it opens only the growing frame shows, about the window's centre.
  Window().openDelay.Start(MessageWindow::kOpenFrames);
  Window().openDelay.elapsed = 1;
  Back().Clear();
  Window().Draw(gg.g_Display, camera.viewWidth);
  EXPECT_NE(At(248, 68 + 90), 0);
  EXPECT_EQ(At(20, 68 + 90), 0);
}

}  // namespace
