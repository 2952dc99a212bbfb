// The title scene: the title area with the heroine walking, the animated title picture and the
// main menu. Copying the automatic save into a diary and the settings menu run inside it; new
// game, continue, a chosen diary, quit and the idle time-out go back to the title loop.
#include <cstdio>

#include "actors/player.h"
#include "platform/display.h"
#include "platform/sys/files.h"
#include "render/palette_modes.h"
#include "scene/windows/choice_menu.h"
#include "scene/title/diary_texts.h"
#include "scene/events/event_runner.h"
#include "scene/saves/save_game.h"
#include "scene/title/settings_menu.h"
#include "scene/title/system_file.h"
#include "core/fatal.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "texts/fatal.h"
#include "texts/title.h"
#include "world/entity_pools.h"

namespace {

constexpr int32_t kTitleAreaId = 909900;
constexpr int32_t kTitleRowHeight = 28;
constexpr int16_t kGreyFadeSteps = 50;

bool AnyDiaryExists() {
  for (int32_t slot = 1; slot <= save::kTownDiarySlot; ++slot)
    if (sys::fs::Exists(save::BuildSavePath(SaveKind::kDiary, slot))) return true;
  return false;
}

// The grey behind a sub-menu, faded in from the title's colours, and the colours back after it.
void GreyOutForSubMenu(EventRunner& runner) {
  for (int i = 0; i < 256; ++i) {
    const PALETTEENTRY& c = g_WorkPalette[i];
    const uint8_t grey = static_cast<uint8_t>((c.red + c.green + c.blue) / 3);
    runner.Staging().fadeScratch[i] = {grey, grey, grey, c.flags};
  }
  runner.StartPaletteFade(g_WorkPalette, runner.Staging().fadeScratch, kGreyFadeSteps, 1, 223);
}

void ColourBackFromSubMenu(EventRunner& runner) {
  runner.StartPaletteFade(runner.Staging().fadeScratch, g_WorkPalette, kGreyFadeSteps, 1, 223);
}

}  // namespace

ResultCode EventRunner::RunTitleMenu() {
  WarpToArea(kTitleAreaId, 1, 0);
  staging_.overlay = SceneOverlay::kTitlePicture;
  staging_.titlePicture.Start();
  Hooks().StartRequestedBgm();

  staging_.titlePicture.LoadPicture(gg.g_Display);

  staging_.hudHidden = 1;
  if (Player* heroine = GetPlayer()) {
    PanCameraToActor(heroine, -2400, 1);
    QueueActorCommand(ActorCommand::kTitleWalk, heroine);
  }
  FadeInFromGrey(0, 150, 1);
  RunFrames();

  ResultCode remembered = ResultCode::kNewGame;
  ResultCode result = ResultCode::kNone;
  while (result == ResultCode::kNone) {
    gg.ReacquireJoystick();  // a controller plugged in while the title shows is taken up
    const bool autosave = sys::fs::Exists(save::BuildSavePath(SaveKind::kAuto, save::kAutoSaveSlot));
    const bool diaries = AnyDiaryExists();
    ChoiceMenu& menu = windows_.menu;
    menu.Init(240);
    menu.rowHeight = kTitleRowHeight;
    menu.AddItem(ToInt(ResultCode::kNewGame), texts::title::NEW_GAME, "", 1);
    menu.AddItem(ToInt(ResultCode::kContinue), texts::title::CONTINUE, "", autosave);
    menu.AddItem(ToInt(ResultCode::kLoadDiary), texts::title::LOAD_DIARY, "", diaries);
    menu.AddItem(ToInt(ResultCode::kCopyToDiary), texts::title::COPY_TO_DIARY, "", autosave);
    menu.AddItem(ToInt(ResultCode::kSettings), texts::title::SETTINGS, "", 1);
    menu.AddItem(ToInt(ResultCode::kQuit), texts::title::QUIT, "", 1);
    for (int16_t i = 0; i < menu.count; ++i)
      if (menu.entries[i].value == ToInt(remembered) && menu.entries[i].enabled) menu.cursor = i;
    ShowChoiceMenu(&menu);
    RunFrames();
    if (staging_.titlePicture.IdleRanOut()) {
      result = ResultCode::kDemo;
      break;
    }
    remembered = AsResult(menu.GetSelectedValue());
    switch (remembered) {
      case ResultCode::kNewGame:
      case ResultCode::kContinue:
      case ResultCode::kQuit: result = remembered; break;
      case ResultCode::kLoadDiary: {
        staging_.overlay = SceneOverlay::kNone;
        windows_.shownMenu = nullptr;
        const int32_t slot = ChooseDiarySlot(diary::Mode::kLoad);
        playing_.selectedDiarySlot = slot;
        CloseSceneWindows();
        staging_.overlay = SceneOverlay::kTitlePicture;
        if (slot != 0) result = ResultCode::kLoadDiary;
        break;
      }
      case ResultCode::kCopyToDiary: {
        staging_.overlay = SceneOverlay::kNone;
        windows_.shownMenu = nullptr;
        GreyOutForSubMenu(*this);
        const int32_t slot = ChooseDiarySlot(diary::Mode::kCopy);
        const CopyResult copied = slot != 0 ? CopyAutosaveToDiary(slot) : CopyResult::kBadSlot;
        // A copy that did not happen (the automatic save missing or not loading, the diary not
        // written) says nothing: the menu simply comes back, with the diary as it was.
        if (copied == CopyResult::kCopied) {
          Hooks().PlaySystemSound(kSoundJingle);
          char text[160];
          std::snprintf(text, sizeof text, texts::title::COPIED, slot);
          ShowNotice(text);
        }
        CloseSceneWindows();
        staging_.overlay = SceneOverlay::kTitlePicture;
        ColourBackFromSubMenu(*this);
        break;
      }
      case ResultCode::kSettings:
        staging_.overlay = SceneOverlay::kNone;
        windows_.shownMenu = nullptr;
        GreyOutForSubMenu(*this);
        OpenMenuCaption(texts::title::SETTINGS_PLATE, 0xFF8888);
        windows_.menu.linkedWindow = &windows_.message;
        SettingsMenu(*this).Run(0);
        CloseSceneWindows();
        staging_.overlay = SceneOverlay::kTitlePicture;
        ColourBackFromSubMenu(*this);
        // A user-data folder that takes no file cannot keep a game either.
        if (std::string error; !WriteSystemFile(&error)) ExitWithFatal(texts::fatal::CANNOT_WRITE, error);
        break;
      default: break;
    }
  }

  staging_.titlePicture.FreePicture(gg.g_Display);
  staging_.overlay = SceneOverlay::kNone;
  CloseSceneWindows();
  UnloadCurrentArea();
  return result;
}
