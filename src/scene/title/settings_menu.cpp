// The settings menu's top list and pages, and the music output switched by its page.
#include "scene/title/settings_menu.h"

#include <cstring>

#include "platform/music_system.h"
#include "scene/events/event_runner.h"
#include "scene/keys/rebinding_screen.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "core/system_settings.h"
#include "texts/settings.h"

namespace {

namespace t = texts::settings;
using Setting = core::SystemSettings;

// Under the caption, and eleven rows short enough to end on screen with the frame's border.
constexpr int32_t kMenuTop = EventRunner::kBelowCaption;
constexpr int32_t kRowHeight = 24;
constexpr int32_t kBack = ToInt(ResultCode::kQuit);  // the way back, as on every menu
// These follow the setting pages 1-8 but have no entry in kPages; RunTopList opens a
// RebindingScreen for them instead.
constexpr int32_t kPagePad = 9, kPageKeyboard = 10;

// The value is the page to open, one of the two rebinding values, or kBack.
struct TopEntry {
  int32_t value;
  const char* text;
  const char* subText;
};

// The order here is only the order on screen. The value picks the page, so the third row, with
// value 8, opens kPages[7], the font page.
constexpr TopEntry kTopEntries[] = {
    {1, t::DIFFICULTY, t::DIFFICULTY_SUB}, {2, t::MESSAGE, t::MESSAGE_SUB},
    {8, t::FONT, t::FONT_SUB},             {4, t::RUBY, t::RUBY_SUB},
    {3, t::PROLOGUE, t::PROLOGUE_SUB},     {5, t::MUSIC, t::MUSIC_SUB},
    {6, t::VOICE, t::VOICE_SUB},           {7, t::DASH, t::DASH_SUB},
    {kPagePad, t::PAD, t::PAD_SUB},        {kPageKeyboard, t::KEYBOARD, t::KEYBOARD_SUB},
    {kBack, t::BACK, t::BACK_SUB},
};

// The value is what gets stored in the setting, not the row's position: the font page lists 2
// before 1.
struct PageEntry {
  int32_t value;
  const char* text;
};

// Only the first count entries become rows; a page with two choices leaves the third zeroed.
struct Page {
  const char* plate;
  int field;  // its index among the settings
  PageEntry entries[3];
  int32_t count;
};

// Pages 1-8, by the top list's value.
constexpr Page kPages[8] = {
    {t::PAGE_DIFFICULTY, Setting::kDifficulty, {{1, t::EASY}, {2, t::NORMAL}, {3, t::HARD}}, 3},
    {t::PAGE_MESSAGE, Setting::kMessageSpeed, {{1, t::SLOW}, {2, t::MEDIUM}, {3, t::FAST}}, 3},
    {t::PAGE_PROLOGUE, Setting::kPrologue, {{1, t::PROLOGUE_ON}, {2, t::PROLOGUE_OFF}}, 2},
    {t::PAGE_RUBY, Setting::kRuby, {{1, t::RUBY_ON}, {2, t::RUBY_OFF}}, 2},
    {t::PAGE_MUSIC, Setting::kMusic, {{1, t::MUSIC_ON}, {3, t::MUSIC_OFF}, {kBack, t::BACK}}, 3},
    {t::PAGE_VOICE, Setting::kVoice, {{1, t::VOICE_OFF}, {2, t::VOICE_NORMAL}, {3, t::VOICE_CLEAR}}, 3},
    {t::PAGE_DASH, Setting::kDash, {{1, t::DASH_SHORT}, {2, t::MEDIUM}, {3, t::DASH_LONG}}, 3},
    {t::PAGE_FONT, Setting::kMessageFont, {{2, t::FONT_GOTHIC}, {1, t::FONT_MINCHO}}, 2},
};

// The music output of a music setting: 1 the synthesiser, 2 the file sequencer, 3 none.
int32_t BackEndFor(int32_t musicSetting) { return musicSetting == 2 ? 1 : musicSetting == 3 ? 2 : 0; }

// The tune that plays starts again from its beginning through the new output.
void SwitchMusicOutput(int32_t musicSetting) {
  // The tune is stopped before the output changes under it, and the restart comes last so that it
  // plays through the new one.
  Hooks().StopBgm();
  gg.g_CurrentBgm = nullptr;
  gg.g_BgmLoop = 0;
  if (gg.g_MusicSystem) gg.g_MusicSystem->SetBackEnd(BackEndFor(musicSetting));
  Hooks().StartRequestedBgm();
}

}  // namespace

// strncpy writes no terminator when the plate fills the field, so a long title is cut and ended by
// hand.
void SettingsMenu::SetPlate(const char* plate) {
  MessageWindow& window = runner_.Windows().message;
  std::strncpy(window.name, plate, sizeof window.name - 1);
  window.name[sizeof window.name - 1] = '\0';
  window.hasNamePlate = 1;
}

// RunTopList comes back through here for pages 1-8. Other numbers do nothing.
int32_t SettingsMenu::Run(int32_t page) {
  if (page == 0) RunTopList();
  else if (page >= 1 && page <= 8) RunPage(page);
  return 0;
}

// The pages use the same menu object, so the list is filled again on every round, with the cursor
// put back on the row last chosen.
void SettingsMenu::RunTopList() {
  ChoiceMenu& menu = runner_.Windows().menu;
  int32_t remembered = 1;
  for (;;) {
    menu.Init(kMenuTop);
    menu.rowHeight = kRowHeight;
    SetPlate(t::PLATE_TOP);
    menu.linkedWindow = &runner_.Windows().message;
    // The controller row is greyed out while no joystick is present.
    for (const TopEntry& e : kTopEntries)
      menu.AddItem(e.value, e.text, e.subText, e.value != kPagePad || gg.g_Joystick != nullptr);
    // A remembered row that has since been disabled is passed over, and the cursor stays where
    // Init left it.
    for (int16_t i = 0; i < menu.count; ++i)
      if (menu.entries[i].value == remembered && menu.entries[i].enabled) menu.cursor = i;
    const int32_t value = runner_.AskChoice();
    // A value of 0 leaves the list just as the back row does.
    if (value == kBack || value == 0) break;
    if (value == kPagePad || value == kPageKeyboard) {
      SetPlate(value == kPagePad ? t::PLATE_PAD : t::PLATE_KEYBOARD);
      // The next round links the caption window again.
      menu.linkedWindow = nullptr;
      RebindingScreen(runner_, value == kPagePad ? RebindingScreen::Device::kController
                                                 : RebindingScreen::Device::kKeyboard)
          .Run();
    } else {
      Run(value);
    }
    remembered = value;
  }
  // Each page has applied its own choice already; this call also follows the rebinding screens.
  ApplySettings(gg);
}

// The page must be 1-8, as it indexes kPages directly: page 8 reads kPages[7].
void SettingsMenu::RunPage(int32_t page) {
  const Page& p = kPages[page - 1];
  ChoiceMenu& menu = runner_.Windows().menu;
  menu.Init(kMenuTop);
  menu.rowHeight = kRowHeight;
  SetPlate(p.plate);
  // The window keeps the page's title only: no description under a page's rows.
  runner_.Windows().message.AppendText("", 1);
  // A stored value with no row, such as music setting 2, leaves the cursor where Init put it.
  const int32_t current = gg.g_SystemSettings[p.field];
  for (int32_t i = 0; i < p.count; ++i) {
    menu.AddItem(p.entries[i].value, p.entries[i].text, "", 1);
    if (p.entries[i].value == current) menu.cursor = static_cast<int16_t>(i);
  }
  const int32_t value = runner_.AskChoice();
  // Leaving by kBack or 0 keeps the old setting.
  if (value != kBack && value != 0) {
    gg.g_SystemSettings[p.field] = value;
    // Choosing the music value already in force also restarts the tune.
    if (p.field == Setting::kMusic) SwitchMusicOutput(value);
  }
  ApplySettings(gg);
}
