// Questions on the runner's own choice menu.
#include "scene/events/event_runner.h"
#include "texts/scenes.h"

int32_t EventRunner::AskChoice() {
  ShowChoiceMenu(&windows_.menu);
  RunFrames();
  const int32_t value = windows_.menu.GetSelectedValue();
  ShowChoiceMenu(nullptr);
  return value;
}

int32_t EventRunner::AskYesNo(int32_t top) {
  windows_.menu.Init(top);
  windows_.menu.AddChoice(RESULT_YES, texts::scenes::YES);
  windows_.menu.AddChoice(RESULT_NO, texts::scenes::NO);
  return AskChoice();
}
