#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/sys/keycodes.h"
#include "shell/asset_loader.h"
#include "shell/opening_logo.h"
#include "startup_fixture.h"

namespace {

class LogoTest : public StartupTest {
 protected:
  // The virtual time the logo took, with the given key pressed at `at` ms after it started.
  uint32_t RunLogo(int32_t key, uint32_t at) {
    OpenWindow(true);
    EXPECT_EQ(LoadAllAssets(*gg.g_Game, nullptr), 1);
    for (int32_t& s : gg.g_KeySlots) s = 255;
    gg.g_KeySlots[8] = sys::key::kX;
    const uint32_t start = host->Time().TickMs();
    if (key >= 0) {
      host->ScheduleInput({{sys::ScriptedInput::Kind::kKey, start + at, static_cast<uint32_t>(key), true},
                           {sys::ScriptedInput::Kind::kKey, start + at + 50, static_cast<uint32_t>(key), false}});
    }
    PALETTEENTRY before[256];
    gg.g_Display->GetPalette(before);
    RunOpeningLogo(gg.g_Display);
    PALETTEENTRY after[256];
    gg.g_Display->GetPalette(after);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(after[i].red, before[i].red) << "palette entry " << i;
    return host->Time().TickMs() - start;
  }
};

TEST_F(LogoTest, RunsItsFullCourse) {
  const uint32_t ms = RunLogo(-1, 0);
  EXPECT_GT(ms, 5400u);
  EXPECT_LT(ms, 5700u);
}

// Enter, Space or the magic/examine key jump to the fade-out: half a second more, not the rest.
TEST_F(LogoTest, SkipKeysJumpToTheFadeOut) {
  for (int32_t key : {sys::key::kSpace, sys::key::kReturn, sys::key::kX}) {
    const uint32_t ms = RunLogo(key, 1500);
    EXPECT_GT(ms, 1500u + 450u) << key;
    EXPECT_LT(ms, 1500u + 650u) << key;
    ShutdownGame();
    host->GetWindow().Destroy();
    sys::Msg m;
    while (host->GetWindow().PeekMessage(m)) {
    }
  }
}

TEST_F(LogoTest, OtherKeysDoNotSkip) {
  EXPECT_GT(RunLogo(sys::key::kA, 1500), 5400u);
}

}  // namespace
