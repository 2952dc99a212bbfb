// The settings menu through the frame runner on scripted keys: every page stores its value at
// once, the music page switches the output and restarts the tune, "もどる" changes nothing, the
// rebinding screens open from it, and the settings file holds what the menu set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/hook_table.h"
#include "platform/sys/files.h"
#include "scene/keys/key_config.h"
#include "scene/scene_host_fixture.h"
#include "scene/title/settings_menu.h"
#include "scene/title/system_file.h"
#include "core/system_settings.h"
#include "user_folder.h"
#include "texts/settings.h"
#include "texts/key_config.h"

namespace {

using input::kKeyDown;
using input::kKeyEnter;
using input::kKeyRight;
using input::kKeyUp;
using F = core::SystemSettings;

constexpr uint32_t kGap = 300;  // a menu opens in 20 steps

class SettingsMenuTest : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    ASSERT_TRUE(dir.Make("tesari_settings"));
    core::SystemSettings s;
    core::ApplySettingDefaults(s);
    gg.g_SystemSettings = s;
    gg.g_GothicFont = reinterpret_cast<HFONT>(&gothic);
    gg.g_MinchoFont = reinterpret_cast<HFONT>(&mincho);
    gg.g_MessageFont = gg.g_GothicFont;
    gg.g_DashTapMs = 500;
    stops = starts = 0;
    TestHooks().stopBgm = [] { ++stops; };
    TestHooks().startRequestedBgm = []() -> void* {
      ++starts;
      return nullptr;
    };
  }
  void TearDown() override {
    gg.g_GothicFont = gg.g_MinchoFont = gg.g_MessageFont = nullptr;
    SceneHostTest::TearDown();
  }
  void OnWorldStep() override {
    ++steps;
    const ChoiceMenu* m = runner->Windows().shownMenu;
    if (m && m->count == 11) padEnabled = m->entries[8].enabled;
    if (const KeyConfigScreen* screen = ShownKeyScreen()) {
      keyScreenTitle = screen->title;
      plateDuringScreen = runner->Windows().message.name;
    }
    if (steps > 6000) {
      ADD_FAILURE() << "the menu was still open";
      runner->WaitFrames(0);  // a frame wait that ends at once
    }
  }
  // Keys in order, kGap apart, from 200 ms after now.
  void Keys(std::vector<uint32_t> keys) {
    std::vector<sys::ScriptedInput> in;
    uint32_t t = Elapsed() + 200;
    for (uint32_t key : keys) {
      in.push_back({sys::ScriptedInput::Kind::kKey, t, key, true, 0});
      in.push_back({sys::ScriptedInput::Kind::kKey, t + 20, key, false, 0});
      t += kGap;
    }
    Input(in);
  }
  void RunMenu() {
    runner->ShowMessageWindow(&runner->Windows().message);
    SettingsMenu(*runner).Run(0);
  }
  static std::vector<uint32_t> Repeat(uint32_t key, int n) { return std::vector<uint32_t>(static_cast<size_t>(n), key); }
  static std::vector<uint32_t> Join(std::initializer_list<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }

  UserFolder dir;
  int gothic = 0, mincho = 0;
  int32_t padEnabled = -1;
  std::string keyScreenTitle, plateDuringScreen;
  static inline int stops = 0, starts = 0;
};

TEST_F(SettingsMenuTest, EachPageStoresItsSetting) {
  struct Case {
    const char* what;
    int topIndex;              // entry of the top list (the controller's is disabled)
    std::vector<uint32_t> page;  // keys on the page before Enter
    int field;
    int32_t value;
  };
  const Case cases[] = {
      {"difficulty: hard", 0, {kKeyDown, kKeyDown}, F::kDifficulty, 3},
      {"message: fast", 1, {kKeyDown}, F::kMessageSpeed, 3},
      {"font: Mincho, listed second", 2, {kKeyDown}, F::kMessageFont, 1},
      {"ruby readings off", 3, {kKeyDown}, F::kRuby, 2},
      {"prologue off", 4, {kKeyDown}, F::kPrologue, 2},
      {"no music", 5, {kKeyDown}, F::kMusic, 3},
      {"no voices, above the normal one", 6, {kKeyUp}, F::kVoice, 1},
      {"a long dash", 7, {kKeyDown}, F::kDash, 3},
      {"a short dash", 7, {kKeyUp}, F::kDash, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core::SystemSettings s;
    core::ApplySettingDefaults(s);
    gg.g_SystemSettings = s;
    core::SystemSettings expected = s;
    expected[c.field] = c.value;
    // Back on the entry used: down to "もどる" past the disabled controller entry.
    const int downsToBack = 10 - c.topIndex - 1;
    Keys(Join({Repeat(kKeyDown, c.topIndex), {kKeyEnter}, c.page, {kKeyEnter}, Repeat(kKeyDown, downsToBack), {kKeyEnter}}));
    RunMenu();
    for (int i = 0; i < core::SystemSettings::kFields; ++i) EXPECT_EQ(gg.g_SystemSettings[i], expected[i]) << i;
  }
  EXPECT_EQ(padEnabled, 0);
}

TEST_F(SettingsMenuTest, TheDashAndFontTakeEffectAtOnce) {
  // Dash long, then the Mincho font.
  Keys(Join({Repeat(kKeyDown, 7), {kKeyEnter, kKeyDown, kKeyEnter}, {kKeyUp, kKeyUp, kKeyUp, kKeyUp, kKeyUp},
             {kKeyEnter, kKeyDown, kKeyEnter}, Repeat(kKeyDown, 7), {kKeyEnter}}));
  RunMenu();
  EXPECT_EQ(gg.g_DashTapMs, 650u);
  EXPECT_EQ(gg.g_MessageFont, gg.g_MinchoFont);
}

TEST_F(SettingsMenuTest, MusicFromTheFileSequencerAndBack) {
  // A file's value 2: the page opens on "音楽 あり"; "もどる" keeps it and leaves the music alone.
  gg.g_SystemSettings[F::kMusic] = 2;
  Keys(Join({Repeat(kKeyDown, 5), {kKeyEnter, kKeyUp, kKeyEnter}, Repeat(kKeyDown, 4), {kKeyEnter}}));
  RunMenu();
  EXPECT_EQ(gg.g_SystemSettings[F::kMusic], 2);
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(starts, 0);
  // Choosing "音楽 あり" switches to the synthesiser and restarts the tune.
  Keys(Join({Repeat(kKeyDown, 5), {kKeyEnter, kKeyEnter}, Repeat(kKeyDown, 4), {kKeyEnter}}));
  RunMenu();
  EXPECT_EQ(gg.g_SystemSettings[F::kMusic], 1);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(starts, 1);
  // The value already set still restarts it.
  Keys(Join({Repeat(kKeyDown, 5), {kKeyEnter, kKeyEnter}, Repeat(kKeyDown, 4), {kKeyEnter}}));
  RunMenu();
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(starts, 2);
}

TEST_F(SettingsMenuTest, LeavingAtOnceChangesNothing) {
  gg.g_SystemSettings[15] = 77;  // an unused word is kept as it is
  const core::SystemSettings before = gg.g_SystemSettings;
  // Up from the first entry wraps to "もどる".
  Keys({kKeyUp, kKeyEnter});
  RunMenu();
  for (int i = 0; i < core::SystemSettings::kFields; ++i) EXPECT_EQ(gg.g_SystemSettings[i], before[i]) << i;
  EXPECT_EQ(runner->Windows().shownMenu, nullptr);
}

TEST_F(SettingsMenuTest, TheKeyboardScreenOpensFromTheMenu) {
  // The keyboard entry (past the disabled controller one), then "キャンセル" / "はい" on the
  // screen, then "もどる".
  Keys(Join({Repeat(kKeyDown, 8), {kKeyEnter}, {kKeyRight, kKeyDown, kKeyDown, kKeyEnter, kKeyEnter},
             {kKeyDown, kKeyEnter}}));
  RunMenu();
  EXPECT_EQ(keyScreenTitle, texts::key_config::KEY_TITLE);
  EXPECT_EQ(plateDuringScreen, texts::settings::PLATE_KEYBOARD);
  EXPECT_EQ(runner->Windows().screen, nullptr);
  EXPECT_FALSE(sys::fs::Exists(gg.g_UserDataPath + "keyconf1.dat"));
}

class SettingsWithControllerTest : public SettingsMenuTest {
 protected:
  bool WithController() const override { return true; }
};

TEST_F(SettingsWithControllerTest, TheControllerScreenOpensWhenAControllerIsThere) {
  Keys(Join({Repeat(kKeyDown, 8), {kKeyEnter}, {kKeyRight, kKeyDown, kKeyDown, kKeyEnter, kKeyEnter},
             {kKeyDown, kKeyDown, kKeyEnter}}));
  RunMenu();
  EXPECT_EQ(padEnabled, 1);
  EXPECT_EQ(keyScreenTitle, texts::key_config::PAD_TITLE);
  EXPECT_EQ(plateDuringScreen, texts::settings::PLATE_PAD);
}

TEST_F(SettingsMenuTest, TheSettingsFileHoldsTheMenusValues) {
  Keys({kKeyEnter, kKeyDown, kKeyDown, kKeyEnter, kKeyUp, kKeyEnter});
  RunMenu();
  ASSERT_TRUE(WriteSystemFile());
  const auto bytes = sys::fs::ReadAll(gg.g_UserDataPath + "system.dat");
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 72u);
  EXPECT_EQ((*bytes)[0], 100);
  EXPECT_EQ((*bytes)[4], 64);
  const core::SystemSettings back = core::ParseSystemSettings(*bytes);
  EXPECT_EQ(back[F::kDifficulty], 3);
  for (int i = 0; i < core::SystemSettings::kFields; ++i) EXPECT_EQ(back[i], gg.g_SystemSettings[i]) << i;
  // A folder that takes no file: false, and the written file stays whole.
  const std::string kept = gg.g_UserDataPath;
  gg.g_UserDataPath = kept + "missing/";
  EXPECT_FALSE(WriteSystemFile());
  gg.g_UserDataPath = kept;
  EXPECT_EQ(sys::fs::ReadAll(gg.g_UserDataPath + "system.dat"), bytes);
}

}  // namespace
