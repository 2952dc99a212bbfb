// The message window drawn into a headless display: the frame where the window stands, the
// name plate and the glyphs in their colours, readings over the words, and the window kept on
// the screen beside a speaker at its edge. With TESARI_MESSAGE_SHOT=<file.ppm> the last picture
// is written out to be looked at.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "message_fixture.h"
#include "platform/gdi.h"
#include "scene/window_display.h"
#include "scene/windows/readable_colour.h"
#include "texts/messagetest.h"
#include "world/entity.h"

namespace {

namespace t = texts::messagetest;

class MessageDrawTest : public WithWindowDisplay<MessageTest> {
 protected:
  void SetUp() override {
    WithWindowDisplay::SetUp();
    camera.viewX = camera.viewY = 0;
  }
  void TypeAllAndDraw() {
    MessageWindow& w = Window();
    w.openDelay.elapsed = w.openDelay.length;
    while (!w.AllTyped()) w.TypeNext(1);
    w.waitingMark = 1;
    Back().Clear();
    w.Draw(gg.g_Display, camera.viewWidth);
  }
  void Shot() { WithWindowDisplay::Shot("TESARI_MESSAGE_SHOT"); }
};

TEST_F(MessageDrawTest, FixedWindowWithNamePlateAndReadings) {
  MessageWindow& w = Window();
  w.Say(t::SAMPLE, nullptr, t::NAME, 0x40C0FF, 0, MessageWindow::kWaitForKey, MessageWindow::kNewPage);
  TypeAllAndDraw();
  // Three lines under a name plate: 496 x 188 at the fixed place.
  const int32_t left = 72, top = 64, h = 3 * 32 + 52 + 20;
  EXPECT_NE(At(left + 248, top + h / 2), 0) << "the frame's centre";
  EXPECT_EQ(At(left - 4, top + h / 2), 0) << "left of the frame";
  EXPECT_EQ(At(left + 248, top + h + 4), 0) << "below the frame";
  // The ochre of this speaker reads too faintly on the paper: the plate shows a darker ochre.
  const COLORREF plate = w.PlateColour(nullptr, nullptr);
  EXPECT_NE(plate, 0x40C0FFu);
  EXPECT_GT(GetRValue(plate), GetGValue(plate));
  EXPECT_GT(GetGValue(plate), GetBValue(plate));
  EXPECT_GT(CountColour(left + 48, top + 24, 60, 16, plate), 0) << "the name in its plate colour";
  EXPECT_GT(CountColour(left + 32, top + 52, 24 * 18, 16, MessageWindow::kGrey), 0) << "the first line";
  EXPECT_GT(CountColour(left + 32, top + 52 + 32 * 2, 24 * 18, 16, MessageWindow::kGrey), 0) << "the third line";
  const int32_t ruby = CountColour(left + 30, top + 52 - 11, 6 * 18, 10, 0xA0A0A0);
  EXPECT_GT(ruby, 0) << "readings over the first word";
  // Without the ruby setting the readings go and the glyphs stay.
  gg.g_SystemSettings[core::SystemSettings::kRuby] = 2;
  Back().Clear();
  w.Draw(gg.g_Display, camera.viewWidth);
  EXPECT_LT(CountColour(left + 30, top + 52 - 11, 6 * 18, 10, 0xA0A0A0), ruby);
  gg.g_SystemSettings[core::SystemSettings::kRuby] = 1;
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
  Window().Say(t::SAMPLE, &speaker, "", 0, 0, MessageWindow::kWaitForKey, MessageWindow::kNewPage);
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

// The tail under a speaker's window is a thought's bubbles where the page's thought flag is set,
// as the scene says the line, and the speech tail elsewhere: the round brackets a thought is
// written in do not make it one.
TEST_F(MessageDrawTest, TheThoughtTailFollowsTheFlagNotTheBrackets) {
  Entity speaker;
  speaker.x = 3200;  // the window above the speaker, its bottom 24 pixels over her top at y 300
  speaker.y = 3000;
  speaker.width = 320;
  speaker.height = 480;
  auto tail = [&](const char* text, int32_t thought) {
    MessageWindow& w = Window();
    w.Say(text, &speaker, "", 0, 0, MessageWindow::kWaitForKey, MessageWindow::kNewPage);
    w.thought = thought;
    TypeAllAndDraw();
    std::vector<uint8_t> strip;  // between the window and the speaker, about her middle
    for (int32_t y = 300 - 24; y < 300; ++y)
      for (int32_t x = 300; x < 380; ++x) strip.push_back(At(x, y));
    return strip;
  };
  const std::vector<uint8_t> speech = tail(t::SAMPLE, 0), thought = tail(t::SAMPLE, 1);
  EXPECT_NE(std::count(speech.begin(), speech.end(), 0), static_cast<std::ptrdiff_t>(speech.size())) << "a tail";
  EXPECT_NE(thought, speech) << "the thought's bubbles";
  EXPECT_EQ(tail(t::THOUGHT, 0), speech) << "a bracketed line said as speech";
  EXPECT_EQ(tail(t::THOUGHT, 1), thought);
}

TEST_F(MessageDrawTest, TheMinchoSettingDrawsAFaceOfItsOwn) {
  // The same lines in the two message faces: the mincho one is smoothed, its thin strokes in
  // shades between the text's grey and the paper, so most of the first line's pixels differ.
  MessageWindow& w = Window();
  const int32_t left = 72, top = 64;
  auto lines = [&] {
    w.Say(t::SAMPLE, nullptr, t::NAME, 0x40C0FF, 0, MessageWindow::kWaitForKey, MessageWindow::kNewPage);
    TypeAllAndDraw();
    std::vector<uint8_t> out;
    for (int32_t y = top + 52; y < top + 52 + 16; ++y)
      for (int32_t x = left + 32; x < left + 32 + 24 * 18; ++x) out.push_back(At(x, y));
    return out;
  };
  const std::vector<uint8_t> gothic = lines();
  HFONT mincho = Gdi::CreateFont(7, 14, 2);
  ASSERT_NE(mincho, nullptr);
  gg.g_MessageFont = mincho;
  const std::vector<uint8_t> smoothed = lines();
  WithWindowDisplay::Shot("TESARI_MESSAGE_MINCHO_SHOT");
  gg.g_MessageFont = gg.g_GothicFont;
  DeleteObject(mincho);
  const uint8_t paper = NearestIndex(palette, 256, kWindowPaper), rule = NearestIndex(palette, 256, kPaperRule);
  const uint8_t grey = NearestIndex(palette, 256, MessageWindow::kGrey), shadow = NearestIndex(palette, 256, 0xE0E0E0);
  int32_t ink = 0, differing = 0, shades = 0;
  for (size_t i = 0; i < gothic.size(); ++i) {
    const bool a = gothic[i] != paper && gothic[i] != rule, b = smoothed[i] != paper && smoothed[i] != rule;
    ink += a || b;
    differing += gothic[i] != smoothed[i];
    shades += b && smoothed[i] != grey && smoothed[i] != shadow;
  }
  EXPECT_GT(differing * 2, ink) << differing << " of " << ink;
  EXPECT_GT(shades, 200) << "the mincho strokes' shades";
}

TEST_F(MessageDrawTest, EveryNamePlateReadsOnThePaper) {
  // Every colour of a cube of six levels a channel, the speakers' pale ones among them, and the
  // plates that were hard to read: the cat's pale ochre, the heroine's pink, the menus' light blue.
  std::vector<COLORREF> colours = {0x40C0C0, 0x40C0FF, 0xC080FF, 0xFF8888, 0xFF6060, 0x6060FF};
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        colours.push_back(RGB(static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51), static_cast<uint8_t>(b * 51)));
  MessageWindow& w = Window();
  const int32_t left = 72, top = 64, plateW = 6 * 14, plateH = 16;
  auto drawPlate = [&](const char* name, COLORREF colour) {
    w.Say("", nullptr, name, colour, 0, MessageWindow::kNoKeyWait, MessageWindow::kNewPage);
    TypeAllAndDraw();
    std::vector<uint8_t> pixels;
    for (int32_t y = top + 24; y < top + 24 + plateH; ++y)
      for (int32_t x = left + 48; x < left + 48 + plateW; ++x) pixels.push_back(At(x, y));
    return pixels;
  };
  const std::vector<uint8_t> blank = drawPlate("      ", 0);
  const uint8_t shadow = NearestIndex(palette, 256, 0xE0E0E0);
  auto shown = [&](uint8_t index) { return RGB(palette[index].red, palette[index].green, palette[index].blue); };
  for (const COLORREF colour : colours) {
    SCOPED_TRACE(testing::Message() << std::hex << colour);
    const std::vector<uint8_t> named = drawPlate(t::NAME, colour);
    int32_t text = 0;
    double least = 21;
    for (size_t i = 0; i < named.size(); ++i) {
      if (named[i] == blank[i] || named[i] == shadow) continue;
      ++text;
      least = std::min(least, ContrastRatio(shown(named[i]), shown(blank[i])));
    }
    EXPECT_GT(text, 40) << "the name's strokes";
    EXPECT_GE(least, kPlateContrast);
    // A colour that reads already is drawn as it is.
    if (ContrastRatio(colour, kWindowPaper) >= 6) { EXPECT_EQ(w.PlateColour(nullptr, nullptr), colour); }
  }
}

}  // namespace
