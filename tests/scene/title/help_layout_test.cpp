// Every description of the settings list and of the diary lists typed in the real caption window
// over the real menu, drawn with the real fonts: each one must be read whole, above the menu and
// inside its own window, and both windows must be wholly on screen.
#include "title_fixture.h"

#include <set>
#include <string>
#include <vector>

#include "scene/title/diary_texts.h"
#include "scene/saves/save_game.h"
#include "scene/title/settings_menu.h"
#include "scene/saves/save_load.h"
#include "core/system_settings.h"
#include "scene/window_display.h"
#include "scene/window_text_check.h"

namespace {

using input::kKeyDown;
using input::kKeyEnter;

constexpr uint32_t kGap = 2500;  // long enough for the longest description to be typed out

class HelpLayoutTest : public WithWindowDisplay<TitleTest> {
 protected:
  bool WithController() const override { return true; }  // the controller's entry has a description too
  void SetUp() override {
    WithWindowDisplay<TitleTest>::SetUp();
    gg.g_SystemSettings[core::SystemSettings::kRuby] = 1;
    gg.g_SystemSettings[core::SystemSettings::kMessageSpeed] = 3;
  }

  void OnWorldStep() override {
    ++steps;
    const ChoiceMenu* menu = runner->Windows().shownMenu;
    MessageWindow& window = runner->Windows().message;
    if (!menu || !menu->shown || menu->linkedWindow != &window || runner->Windows().shownMessage != &window) return;
    if (window.openDelay.elapsed < window.openDelay.length || !window.AllTyped()) return;
    const ChoiceMenuEntry& row = menu->entries[menu->cursor];
    if (!row.subText[0] || !checked.insert(row.subText).second) return;
    SCOPED_TRACE(RowText(row));
    Check(*menu, window);
  }

  void Check(const ChoiceMenu& menu, MessageWindow& window) {
    ExpectTextReadWhole(*gg.g_Display, window, menu);
    Shot("TESARI_HELP_LAYOUT_PPM");
  }

  void PutDiary(int32_t slot) {
    gg.g_Progress.spirits[0].kind = core::kWindSpirit;
    gg.g_Progress.spirits[1].kind = core::kFireSpirit;
    SaveGame(SaveKind::kDiary, slot, save::kDiaryHeader);
  }
  // Down through every row, then confirm the last (the way back).
  void DownThrough(int32_t rows) {
    std::vector<sys::ScriptedInput> in;
    uint32_t t = Elapsed() + kGap;
    for (int32_t i = 0; i <= rows - 1; ++i, t += kGap) {
      const uint32_t key = i < rows - 1 ? kKeyDown : kKeyEnter;
      in.push_back({sys::ScriptedInput::Kind::kKey, t, key, true, 0});
      in.push_back({sys::ScriptedInput::Kind::kKey, t + 20, key, false, 0});
    }
    Input(in);
  }

  std::set<std::string> checked;
};

TEST_F(HelpLayoutTest, EverySettingsDescriptionIsReadWholeAboveTheList) {
  DownThrough(11);
  runner->OpenMenuCaption("*", 0xFF8888);
  runner->Windows().menu.linkedWindow = &runner->Windows().message;
  SettingsMenu(*runner).Run(0);
  EXPECT_EQ(checked.size(), 11u);
}

TEST_F(HelpLayoutTest, EveryDiaryDescriptionIsReadWholeAboveTheList) {
  gg.g_Progress = core::NewGameProgress(2);
  gg.g_Progress.areaId = 10100;
  for (int32_t slot = 1; slot <= 8; ++slot) PutDiary(slot);
  size_t expected = 0;
  for (const diary::Mode mode : {diary::Mode::kLoad, diary::Mode::kCopy, diary::Mode::kWrite}) {
    SCOPED_TRACE(static_cast<int32_t>(mode));
    const int32_t rows = diary::LastSlot(mode) + 1;
    DownThrough(rows);
    EXPECT_EQ(runner->ChooseDiarySlot(mode), 0);
    // The copy list's way back says what the load list's did.
    expected += static_cast<size_t>(rows) - (mode == diary::Mode::kCopy ? 1 : 0);
    EXPECT_EQ(checked.size(), expected);
  }
}

}  // namespace
