// Every description of the settings list and of the diary lists typed in the real caption window
// over the real menu, drawn with the real fonts: each one must be read whole, above the menu and
// inside its own window, and both windows must be wholly on screen.
#include "title_fixture.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "scene/diary_texts.h"
#include "scene/save_game.h"
#include "scene/settings_menu.h"
#include "shell/save_load.h"
#include "shell/system_settings.h"
#include "scene/window_display.h"

namespace {

using input::kKeyDown;
using input::kKeyEnter;

constexpr uint32_t kGap = 2500;  // long enough for the longest description to be typed out

struct Box {
  int32_t left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // right and bottom inclusive
  void Add(int32_t x, int32_t y) {
    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
  }
  bool Empty() const { return right < left; }
};

class HelpLayoutTest : public WithWindowDisplay<TitleTest> {
 protected:
  bool WithController() const override { return true; }  // the controller's entry has a description too
  void SetUp() override {
    WithWindowDisplay<TitleTest>::SetUp();
    gg.g_SystemSettings[shell::SystemSettings::kRuby] = 1;
    gg.g_SystemSettings[shell::SystemSettings::kMessageSpeed] = 3;
  }

  void OnWorldStep() override {
    ++steps;
    const ChoiceMenu* menu = runner->activeChoiceMenu;
    MessageWindow& window = runner->messageWindow;
    if (!menu || !menu->shown || menu->linkedWindow != &window || runner->activeMessageWindow != &window) return;
    if (window.openDelay.elapsed < window.openDelay.length || !window.AllTyped()) return;
    const ChoiceMenuEntry& row = menu->entries[menu->cursor];
    if (!row.subText[0] || !checked.insert(row.subText).second) return;
    SCOPED_TRACE(RowText(row));
    Check(*menu, window);
  }

  // Draws the window without its lines, with them, and with the menu over it.
  void Check(const ChoiceMenu& menu, MessageWindow& window) {
    Surface& back = Back();
    const size_t size = static_cast<size_t>(back.width) * back.height;
    auto draw = [&](bool lines, bool withMenu) {
      std::memset(back.Pixels(), 0, size);
      const int16_t line = window.line;
      if (!lines) window.line = 0;
      window.Draw(gg.g_Display, 6400);
      window.line = line;
      if (withMenu) menu.Draw(gg.g_Display);
      return std::vector<uint8_t>(back.Pixels(), back.Pixels() + size);
    };
    const std::vector<uint8_t> frame = draw(false, false), text = draw(true, false), both = draw(true, true);
    Box frameBox, textBox;
    int32_t hidden = 0;
    for (int32_t y = 0; y < back.height; ++y)
      for (int32_t x = 0; x < back.width; ++x) {
        const size_t i = static_cast<size_t>(y) * back.width + x;
        if (frame[i] != 0) frameBox.Add(x, y);
        if (text[i] == frame[i]) continue;
        textBox.Add(x, y);
        hidden += both[i] != text[i];
      }
    ASSERT_FALSE(textBox.Empty());
    EXPECT_EQ(hidden, 0) << "pixels of the description under the menu";
    // Inside the window's border (the frame's pieces have a border about 8 pixels wide).
    EXPECT_GE(textBox.left, frameBox.left + 8);
    EXPECT_LE(textBox.right, frameBox.right - 8);
    EXPECT_GE(textBox.top, frameBox.top + 8);
    EXPECT_LE(textBox.bottom, frameBox.bottom - 8) << "a line cut by the window's bottom";
    // No line scrolled away: every character of the text is on one of the window's lines.
    int32_t characters = 0;
    for (uint32_t c = 0; c < window.text.count; ++c) {
      const bool control = window.text.cells[c].glyph[0] == '#' && window.text.cells[c].glyph[1] == 0;
      characters += control ? 0 : 1;
      c += control ? 1 : 0;
    }
    int32_t shown = 0;
    for (int32_t i = 0; i < window.line; ++i) shown += window.LineCount(i);
    EXPECT_EQ(shown, characters) << "a line scrolled out of the window";
    // Both windows wholly on screen, border included.
    EXPECT_GE(frameBox.top, 0);
    EXPECT_LE(menu.top + menu.FullHeight(), back.height);
    EXPECT_GE(menu.Left(), 0);
    EXPECT_LE(menu.Left() + menu.FullWidth(), back.width);
    Shot("TESARI_HELP_LAYOUT_PPM");
  }

  void PutDiary(int32_t slot) {
    gg.g_Progress.spirits[0].kind = shell::kWindSpirit;
    gg.g_Progress.spirits[1].kind = shell::kFireSpirit;
    SaveGame(SAVE_DIARY, slot, save::kDiaryHeader);
  }
  // Down through every row, then confirm the last (the way back).
  void DownThrough(int32_t rows) {
    std::vector<sys::ScriptedInput> in;
    uint32_t t = Elapsed() + kGap;
    for (int32_t i = 0; i <= rows - 1; ++i, t += kGap) {
      const uint32_t key = i < rows - 1 ? kKeyDown : kKeyEnter;
      in.push_back({sys::ScriptedInput::Key, t, key, true, 0});
      in.push_back({sys::ScriptedInput::Key, t + 20, key, false, 0});
    }
    Input(in);
  }

  std::set<std::string> checked;
};

TEST_F(HelpLayoutTest, EverySettingsDescriptionIsReadWholeAboveTheList) {
  DownThrough(11);
  runner->OpenMenuCaption("*", 0xFF8888);
  runner->choiceMenu.linkedWindow = &runner->messageWindow;
  SettingsMenu(*runner).Run(0);
  EXPECT_EQ(checked.size(), 11u);
}

TEST_F(HelpLayoutTest, EveryDiaryDescriptionIsReadWholeAboveTheList) {
  gg.g_Progress = shell::NewGameProgress(2);
  gg.g_Progress.areaId = 10100;
  for (int32_t slot = 1; slot <= 8; ++slot) PutDiary(slot);
  size_t expected = 0;
  for (const int32_t mode : {diary::MODE_LOAD, diary::MODE_COPY, diary::MODE_WRITE}) {
    SCOPED_TRACE(mode);
    const int32_t rows = diary::LastSlot(mode) + 1;
    DownThrough(rows);
    EXPECT_EQ(runner->ChooseDiarySlot(mode), 0);
    // The copy list's way back says what the load list's did.
    expected += static_cast<size_t>(rows) - (mode == diary::MODE_COPY ? 1 : 0);
    EXPECT_EQ(checked.size(), expected);
  }
}

}  // namespace
