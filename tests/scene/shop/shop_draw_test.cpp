// The shop drawn into a headless display while a real visit waits on its list: the list at the
// top of the screen with its rows 22 pixels apart, the description window below it, and the way
// out as the last row. With TESARI_SHOP_SHOT=<file.png> the picture is written out to be looked
// at.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "platform/image_data.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "shop_fixture.h"
#include "texts/shoptest.h"

namespace {

namespace t = texts::shoptest;

class ShopDrawTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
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
    gg.g_SystemSettings[shell::SystemSettings::kRuby] = 1;
  }
  void TearDown() override {
    DeleteObject(gg.g_GothicFont);
    DeleteObject(gg.g_SmallFont);
    gg.g_GothicFont = gg.g_SmallFont = gg.g_MessageFont = nullptr;
    gg.g_HudSheet = nullptr;
    gg.g_Display = nullptr;
    ShopTest::TearDown();
  }

  // Waits on the list until the lead shoes are under the cursor and their description is typed
  // out, draws the picture, then leaves the shop.
  void OnWorldStep() override {
    EventRunner& r = *runner;
    if (!drawn && r.waitState == kWaitChoice && r.activeChoiceMenu && r.activeChoiceMenu->shown &&
        Elapsed() >= busyUntil) {
      MessageWindow& w = r.messageWindow;
      if (r.activeChoiceMenu->GetSelectedValue() != 1101) {
        Tap(input::kKeyDown);
      } else if (w.typedIndex >= w.text.count && w.openDelay.elapsed >= w.openDelay.length) {
        Back().Clear();
        w.Draw(gg.g_Display, 6400);
        r.activeChoiceMenu->Draw(gg.g_Display);
        picture.assign(Back().Pixels(), Back().Pixels() + Back().width * Back().height);
        drawn = true;
        answers = {0};
      }
      return;
    }
    ShopTest::OnWorldStep();
  }

  Surface& Back() { return *gg.g_Display->backBuffer; }
  // The picture as it was drawn, kept before the visit went on.
  uint8_t At(int32_t x, int32_t y) { return picture[y * Back().width + x]; }
  int32_t CountColour(int32_t x, int32_t y, int32_t w, int32_t h, COLORREF colour) {
    const uint8_t index = NearestIndex(palette, 256, colour);
    int32_t n = 0;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i) n += At(i, j) == index;
    return n;
  }
  void Shot() {
    const char* path = std::getenv("TESARI_SHOP_SHOT");
    if (!path) return;
    FILE* f = std::fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    Surface& s = Back();
    png_set_IHDR(png, info, s.width, s.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(s.width) * 3);
    for (int32_t y = 0; y < s.height; ++y) {
      for (int32_t x = 0; x < s.width; ++x) {
        const PALETTEENTRY& p = palette[picture[y * s.width + x]];
        row[x * 3] = p.red;
        row[x * 3 + 1] = p.green;
        row[x * 3 + 2] = p.blue;
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
  }

  PALETTEENTRY palette[256] = {};
  bool drawn = false;
  std::vector<uint8_t> picture;
};

TEST_F(ShopDrawTest, TheListAboveAndTheDescriptionBelow) {
  gg.g_Progress.money = 0;
  EXPECT_EQ(runner->RunShop(keeper, 1, t::NO_MONEY, t::TRADE_IN, t::ANYTHING_ELSE), 0);
  ASSERT_TRUE(drawn);
  const ChoiceMenu& m = runner->choiceMenu;
  // Eleven rows of 22 pixels from y 16: the window ends at 16 + 11 x 22 + 48 = 306.
  ASSERT_EQ(m.count, 11);
  const int32_t left = m.Left();
  EXPECT_EQ(m.FullWidth(), static_cast<int32_t>(m.widest) * 8 + 96);
  EXPECT_NE(At(320, 16 + 4), 0) << "the list's frame at its top";
  EXPECT_EQ(At(320, 8), 0) << "nothing above it";
  for (int i = 0; i < m.count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(CountColour(left + 64, 16 + 32 + i * 22, 96, 14, ChoiceMenu::kTextColour), 0) << "row text";
  }
  // The description window: 496 wide from x 72, its text from (104, 312) in the window's grey.
  EXPECT_GT(CountColour(104, 312, 300, 20, 0x606060), 0) << "the description's first line";
  EXPECT_NE(At(72 + 248, 280 + 140), 0) << "inside the description window";
  Shot();
}

}  // namespace
