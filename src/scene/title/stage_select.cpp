// The stage-select menu at the road out of the home town: the stages opened so far, each by its
// number and name. A chosen stage writes the town save and asks for the stage's first area; the
// session then writes the automatic save and starts the stage. Leaving the menu asks for nothing.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scene/saves/save_game.h"
#include "core/game_globals.h"
#include "core/stage_flags.h"
#include "core/transition_request.h"
#include "texts/stage_select.h"
#include "world/area.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/stage_record.h"

namespace {
constexpr int32_t kMenuTop = 280;
constexpr int32_t kRowHeight = 24;
constexpr int32_t kHomeTownNumber = 99;
constexpr int32_t kStageExit = 99;
}  // namespace

void EventRunner::RunStageSelect() {
  gg.ClearTransition();
  Player* heroine = GetPlayer();
  if (heroine) {
    if (Entity* mark = heroine->AttachEffect(EffectKind::kPuzzled)) QueueActorCommand(ActorCommand::kWaitGone, mark);
    ShowMessageWindow(&windows_.message);
    windows_.message.Speak(texts::stage_select::WHERE_TO, *heroine, MessageWindow::kNoKeyWait);
    windows_.message.silent = 1;
  }

  windows_.menu.Init(kMenuTop);
  windows_.menu.rowHeight = kRowHeight;
  windows_.menu.linkedWindow = nullptr;
  // The home town has a record of its own, but it is where the heroine stands, and its slot
  // index would read as the cancel row's value: it is never listed.
  for (int32_t slot = 1; slot < kStageRecordSlots; ++slot) {
    const StageRecord* stage = gg.g_StageRecords[slot];
    if (!stage || stage->number == kHomeTownNumber || GetFlag(stage->unlockFlag) != flags::kStageOpen)
      continue;
    char row[ChoiceMenuEntry::kCells];
    std::snprintf(row, sizeof row, texts::stage_select::STAGE_ROW, static_cast<int>(stage->number));
    const size_t used = std::strlen(row);
    std::snprintf(row + used, sizeof row - used, "%s", stage->name);
    windows_.menu.AddChoice(slot, row);
  }
  windows_.menu.AddChoice(0, texts::stage_select::CANCEL);
  const int32_t chosen = AskChoice();
  if (heroine) heroine->DetachEffect();
  ShowMessageWindow(nullptr);

  if (chosen <= 0 || chosen >= kStageRecordSlots || !gg.g_StageRecords[chosen]) return;
  if (gg.g_CurrentArea) gg.g_Progress.areaId = gg.g_CurrentArea->areaId;
  SaveGame(SaveKind::kDiary, save::kTownDiarySlot, save::kDiaryHeader);
  gg.RequestTransition(kStageExit, gg.g_StageRecords[chosen]->firstAreaId, 0, core::TransitionKind::kSaveAndLeave);
}
