// Questions on the runner's own choice menu.
#include "scene/event_runner.h"
#include "texts/scenes.h"

// The rows must be in choiceMenu beforehand, as AskYesNo puts them. The value is read before the
// null call closes the menu.
int32_t EventRunner::AskChoice() {
  ShowChoiceMenu(&choiceMenu);
  RunFrames();
  const int32_t value = choiceMenu.GetSelectedValue();
  ShowChoiceMenu(nullptr);
  return value;
}

int32_t EventRunner::AskYesNo(int32_t top) {
  choiceMenu.Init(top);
  choiceMenu.AddChoice(RESULT_YES, texts::scenes::YES);
  choiceMenu.AddChoice(RESULT_NO, texts::scenes::NO);
  return AskChoice();
}
