// The list of diaries shared by loading from the title, copying the automatic save and the
// diary desk, with the overwrite question; and the diary desk itself.
#include <cstdio>

#include "platform/sys/files.h"
#include "scene/windows/choice_menu.h"
#include "scene/title/diary_texts.h"
#include "scene/events/event_runner.h"
#include "scene/saves/save_game.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "texts/title.h"
#include "world/area.h"

namespace {

constexpr int32_t kDiaryRowHeight = 28;

// The name plate with its colour, and the texts of the row that leaves the list.
struct ModeTexts {
  const char* title;
  COLORREF colour;
  const char* cancel;
  const char* cancelSub;
};

// COLORREF holds blue in the high byte, so loading gets a blue plate and the two modes that write
// a diary a red one. The default case serves kCopy; ChooseDiarySlot turns away other values first.
ModeTexts TextsOf(diary::Mode mode) {
  switch (mode) {
    case diary::Mode::kLoad: return {texts::title::LOAD_TITLE, 0xFF6060, texts::title::BACK, texts::title::BACK_SUB};
    case diary::Mode::kWrite: return {texts::title::WRITE_TITLE, 0x6060FF, texts::title::STOP, texts::title::STOP_SUB};
    default: return {texts::title::COPY_TITLE, 0x6060FF, texts::title::BACK, texts::title::BACK_SUB};
  }
}

}  // namespace

// Opens the message window with a plate and an empty body. The settings menu relies on this window
// being open and later changes only its plate.
void EventRunner::OpenMenuCaption(const char* plate, COLORREF colour) {
  ShowMessageWindow(&windows_.message);
  windows_.message.Say("", nullptr, plate, colour, MessageWindow::kNarrationVoice, MessageWindow::kNoKeyWait,
                       MessageWindow::kNewPage);
  windows_.message.SetLayout(2);
  windows_.message.silent = 1;
  windows_.message.typingMs = 20;
  windows_.message.SetFixedPosition(72, kCaptionTop, 0);
}

// Only the pointers are cleared; the menu and message objects remain for the next use.
void EventRunner::CloseSceneWindows() {
  windows_.shownMenu = nullptr;
  windows_.shownMessage = nullptr;
  windows_.menu.linkedWindow = nullptr;
}

// Gives the chosen slot, or 0 when the list is left or the mode is unknown. A refused overwrite
// goes round the loop, which rebuilds the caption and the rows.
int32_t EventRunner::ChooseDiarySlot(diary::Mode mode) {
  if (mode != diary::Mode::kLoad && mode != diary::Mode::kWrite && mode != diary::Mode::kCopy) return 0;
  const ModeTexts t = TextsOf(mode);
  const int32_t last = diary::LastSlot(mode);
  for (;;) {
    OpenMenuCaption(t.title, t.colour);
    ChoiceMenu& menu = windows_.menu;
    menu.Init(kBelowCaption);
    // Nine rows at most (eight diaries and the way out): 28 pixels each keep them on screen.
    menu.rowHeight = kDiaryRowHeight;
    menu.linkedWindow = &windows_.message;
    for (int32_t slot = 1; slot <= last; ++slot) {
      const std::string path = save::BuildSavePath(SaveKind::kDiary, slot);
      const auto written = sys::fs::LastWriteTime(path);
      core::ProgressRecord summary;
      // The summary is read only for a file that exists. If that fails, the row still shows its
      // date and stays selectable.
      const bool readable = written && ReadSaveSummary(SaveKind::kDiary, slot, summary);
      const std::string row = diary::EntryText(slot, written ? &*written : nullptr, readable ? &summary : nullptr);
      const std::string sub = diary::SubText(mode, slot, written.has_value());
      // An empty slot can be written or copied to, but not loaded.
      menu.AddItem(slot, row.c_str(), sub.c_str(), written || mode != diary::Mode::kLoad);
    }
    menu.AddItem(ToInt(ResultCode::kQuit), t.cancel, t.cancelSub, 1);
    menu.cursor = 0;
    // Moves to the first enabled row. When loading with only diary 3 present, the cursor goes 0,
    // 1, 2 and stops; with none it ends on the way out, which is enabled in every mode.
    for (int16_t n = 0; n < menu.count && !menu.entries[menu.cursor].enabled; ++n)
      menu.cursor = static_cast<int16_t>((menu.cursor + 1) % menu.count);
    ShowChoiceMenu(&menu);
    RunFrames();
    const int32_t value = menu.GetSelectedValue();
    CloseSceneWindows();
    if (value == ToInt(ResultCode::kQuit) || value < 1 || value > last) return 0;
    if (mode == diary::Mode::kLoad) return value;
    // Only an existing file needs the overwrite question.
    if (!sys::fs::Exists(save::BuildSavePath(SaveKind::kDiary, value))) return value;

    char question[192];
    std::snprintf(question, sizeof question, texts::title::OVERWRITE, diary::SlotLabel(value).c_str());
    ShowMessageWindow(&windows_.message);
    windows_.message.Narrate(question, MessageWindow::kNoKeyWait);
    windows_.message.silent = 1;
    RunFrames();
    const ResultCode answer = AskYesNo(kQuestionTop);
    CloseSceneWindows();
    if (answer == ResultCode::kYes) return value;
  }
}

void EventRunner::WriteDiary() {
  const int32_t slot = ChooseDiarySlot(diary::Mode::kWrite);
  if (slot == 0) return;
  // Set before saving, because the list takes a diary's place text from the areaId in its summary.
  if (gg.g_CurrentArea) gg.g_Progress.areaId = gg.g_CurrentArea->areaId;
  SaveGame(SaveKind::kDiary, slot, save::kDiaryHeader);
  Hooks().PlaySystemSound(kSoundJingle);
  char text[160];
  std::snprintf(text, sizeof text, texts::title::WROTE, slot);
  ShowNotice(text);
  windows_.shownMessage = nullptr;
}
