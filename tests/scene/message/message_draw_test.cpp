// The message window drawn into a headless display: the frame where the window stands, the
// name plate and the glyphs in their colours, readings over the words, and the window kept on
// the screen beside a speaker at its edge. With TESARI_MESSAGE_SHOT=<file.ppm> the last picture
// is written out to be looked at.
#include <cstdio>
#include <cstdlib>

#include "message_fixture.h"
#include "scene/window_display.h"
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

}  // namespace
