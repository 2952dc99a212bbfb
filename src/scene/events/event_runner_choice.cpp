// Questions on the runner's own choice menu.
#include "scene/events/event_runner.h"
#include "texts/scenes.h"

int32_t EventRunner::AskChoice() {
  ShowChoiceMenu(&windows_.menu);
  // In a scene being skipped this returns without a step, and the value is whatever the menu holds
  // then.
  RunFrames();
  const int32_t value = windows_.menu.GetSelectedValue();
  ShowChoiceMenu(nullptr);
  return value;
}

// The rows carry ResultCode numbers, so AsResult can turn the value straight back.
ResultCode EventRunner::AskYesNo(int32_t top) {
  windows_.menu.Init(top);
  windows_.menu.AddChoice(ToInt(ResultCode::kYes), texts::scenes::YES);
  windows_.menu.AddChoice(ToInt(ResultCode::kNo), texts::scenes::NO);
  return AsResult(AskChoice());
}
