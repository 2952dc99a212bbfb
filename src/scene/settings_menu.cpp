// The settings menu of the title screen: a top list of the settings with their descriptions in
// the caption window, one page per setting that stores the chosen value at once, and the two
// rebinding screens. The title menu writes the settings file when the menu returns.
#include <cstring>

#include "platform/music_system.h"
#include "scene/event_runner.h"
#include "shell/game_globals.h"
#include "shell/play_loop_hooks.h"
#include "shell/system_settings.h"
#include "texts/settings.h"

namespace {

namespace t = texts::settings;
using Field = shell::SystemSettings::Field;

constexpr int32_t kMenuTop = 128;
constexpr int32_t kRowHeight = 28;
constexpr int32_t kBack = RESULT_QUIT;  // the way back, as on every menu
constexpr int32_t kPagePad = 9, kPageKeyboard = 10;

struct TopEntry {
  int32_t value;
  const char* text;
  const char* subText;
};

constexpr TopEntry kTopEntries[] = {
    {1, t::DIFFICULTY, t::DIFFICULTY_SUB}, {2, t::MESSAGE, t::MESSAGE_SUB},
    {8, t::FONT, t::FONT_SUB},             {4, t::RUBY, t::RUBY_SUB},
    {3, t::PROLOGUE, t::PROLOGUE_SUB},     {5, t::MUSIC, t::MUSIC_SUB},
    {6, t::VOICE, t::VOICE_SUB},           {7, t::DASH, t::DASH_SUB},
    {kPagePad, t::PAD, t::PAD_SUB},        {kPageKeyboard, t::KEYBOARD, t::KEYBOARD_SUB},
    {kBack, t::BACK, t::BACK_SUB},
};

struct PageEntry {
  int32_t value;
  const char* text;
};

struct Page {
  const char* plate;
  Field field;
  PageEntry entries[3];
  int32_t count;
};

// Pages 1-8, by the top list's value.
constexpr Page kPages[8] = {
    {t::PAGE_DIFFICULTY, Field::kDifficulty, {{1, t::EASY}, {2, t::NORMAL}, {3, t::HARD}}, 3},
    {t::PAGE_MESSAGE, Field::kMessageSpeed, {{1, t::SLOW}, {2, t::MEDIUM}, {3, t::FAST}}, 3},
    {t::PAGE_PROLOGUE, Field::kPrologue, {{1, t::PROLOGUE_ON}, {2, t::PROLOGUE_OFF}}, 2},
    {t::PAGE_RUBY, Field::kRuby, {{1, t::RUBY_ON}, {2, t::RUBY_OFF}}, 2},
    {t::PAGE_MUSIC, Field::kMusic, {{1, t::MUSIC_ON}, {3, t::MUSIC_OFF}, {kBack, t::BACK}}, 3},
    {t::PAGE_VOICE, Field::kVoice, {{1, t::VOICE_OFF}, {2, t::VOICE_NORMAL}, {3, t::VOICE_CLEAR}}, 3},
    {t::PAGE_DASH, Field::kDash, {{1, t::DASH_SHORT}, {2, t::MEDIUM}, {3, t::DASH_LONG}}, 3},
    {t::PAGE_FONT, Field::kMessageFont, {{2, t::FONT_GOTHIC}, {1, t::FONT_MINCHO}}, 2},
};

// The music output of a music setting: 1 the synthesiser, 2 the file sequencer, 3 none.
int32_t BackEndFor(int32_t musicSetting) { return musicSetting == 2 ? 1 : musicSetting == 3 ? 2 : 0; }

// The tune that plays starts again from its beginning through the new output.
void SwitchMusicOutput(int32_t musicSetting) {
  if (Hooks().stopBgm) Hooks().stopBgm();
  gg.g_CurrentBgm = nullptr;
  gg.g_BgmLoop = 0;
  if (gg.g_MusicSystem) gg.g_MusicSystem->SetBackEnd(BackEndFor(musicSetting));
  if (Hooks().startRequestedBgm) Hooks().startRequestedBgm();
}

}  // namespace

void EventRunner::SetMenuPlate(const char* plate) {
  std::strncpy(messageWindow.name, plate, sizeof messageWindow.name - 1);
  messageWindow.name[sizeof messageWindow.name - 1] = '\0';
  messageWindow.hasNamePlate = 1;
}

int32_t EventRunner::RunSettingsMenu(int32_t page) {
  if (page == 0) {
    int32_t remembered = 1;
    for (;;) {
      ChoiceMenu& menu = choiceMenu;
      menu.Init(kMenuTop);
      menu.rowHeight = kRowHeight;
      SetMenuPlate(t::PLATE_TOP);
      menu.linkedWindow = &messageWindow;
      for (const TopEntry& e : kTopEntries)
        menu.AddItem(e.value, e.text, e.subText, e.value != kPagePad || gg.g_Joystick != nullptr);
      for (int16_t i = 0; i < menu.count; ++i)
        if (menu.entries[i].value == remembered && menu.entries[i].enabled) menu.cursor = i;
      const int32_t value = AskChoice();
      if (value == kBack || value == 0) break;
      if (value == kPagePad || value == kPageKeyboard) {
        SetMenuPlate(value == kPagePad ? t::PLATE_PAD : t::PLATE_KEYBOARD);
        menu.linkedWindow = nullptr;
        if (value == kPagePad) RunControllerConfig();
        else RunKeyboardConfig();
      } else {
        RunSettingsMenu(value);
      }
      remembered = value;
    }
    ApplySettings(gg);
    return 0;
  }

  if (page < 1 || page > 8) return 0;
  const Page& p = kPages[page - 1];
  ChoiceMenu& menu = choiceMenu;
  menu.Init(kMenuTop);
  menu.rowHeight = kRowHeight;
  SetMenuPlate(p.plate);
  // The window keeps the page's title only: no description under a page's rows.
  messageWindow.AppendText("", 1);
  const int32_t current = gg.g_SystemSettings[p.field];
  for (int32_t i = 0; i < p.count; ++i) {
    menu.AddItem(p.entries[i].value, p.entries[i].text, "", 1);
    if (p.entries[i].value == current) menu.cursor = static_cast<int16_t>(i);
  }
  const int32_t value = AskChoice();
  if (value != kBack && value != 0) {
    gg.g_SystemSettings[p.field] = value;
    if (p.field == Field::kMusic) SwitchMusicOutput(value);
  }
  ApplySettings(gg);
  return 0;
}
