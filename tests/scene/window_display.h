// Pictures of windows and menus: a headless 640 x 480 display with the interface sheet and the
// message fonts, laid over any scene fixture. The picture can be written out as a PPM file for a
// look, to the path in the environment variable the test names.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "platform/gdi_api.h"
#include "platform/image_data.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "core/game_globals.h"

template <class Base>
class WithWindowDisplay : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    ASSERT_EQ(this->root.CreateDisplay(&gg.g_Display,
                                       {.window = &this->host->GetWindow(), .presentMode = 2, .systemMemory = true}),
              1);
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
  }
  void TearDown() override {
    DeleteObject(gg.g_GothicFont);
    DeleteObject(gg.g_SmallFont);
    gg.g_GothicFont = gg.g_SmallFont = gg.g_MessageFont = nullptr;
    gg.g_HudSheet = nullptr;
    gg.g_Display = nullptr;
    Base::TearDown();
  }

  Surface& Back() { return *gg.g_Display->backBuffer; }
  // The palette index at a pixel of the picture.
  virtual uint8_t At(int32_t x, int32_t y) { return Back().Pixels()[y * Back().width + x]; }
  // Pixels in the rectangle whose index is the palette's nearest to colour.
  int32_t CountColour(int32_t x, int32_t y, int32_t w, int32_t h, COLORREF colour) {
    const uint8_t index = NearestIndex(palette, 256, colour);
    int32_t n = 0;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i) n += At(i, j) == index;
    return n;
  }
  // Writes the picture to the file the variable names, when it names one.
  void Shot(const char* variable) {
    const char* path = std::getenv(variable);
    if (!path) return;
    FILE* f = std::fopen(path, "wb");
    if (!f) return;
    Surface& s = Back();
    std::fprintf(f, "P6\n%d %d\n255\n", s.width, s.height);
    for (int32_t y = 0; y < s.height; ++y)
      for (int32_t x = 0; x < s.width; ++x) {
        const PALETTEENTRY& p = palette[At(x, y)];
        const unsigned char rgb[3] = {p.red, p.green, p.blue};
        std::fwrite(rgb, 1, 3, f);
      }
    std::fclose(f);
  }

  PALETTEENTRY palette[256] = {};
};
