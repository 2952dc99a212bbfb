// The inn's three pieces, combined by the talk scripts with their own lines; made on the stack
// by the conversation with the keeper: Inn inn(runner, keeper); if (inn.CheckCounterPosition()...
#pragma once
#include <cstdint>

#include "scene/events/scene_kinds.h"

class Entity;
class EventRunner;

class Inn {
 public:
  // keeper may be null: she is then never at the counter and the night ends where it began.
  Inn(EventRunner& runner, Entity* keeper) : runner_(runner), keeper_(keeper) {}

  // ResultCode::kAtCounter, ResultCode::kOtherFloor or ResultCode::kNotAtCounter.
  ResultCode CheckCounterPosition() const;
  // The rows stay / do not stay (the question is the caller's line, said before): gives
  // ResultCode::kInnAccepted, ResultCode::kInnDeclined or ResultCode::kInnTooPoor and takes no money.
  ResultCode AskStay(int32_t price);
  // The night at the bed near x (she sleeps at x + 400): takes the price in money units, restores
  // her hearts and brings her back to the counter facing the keeper. Always 0.
  int32_t RunNight(int32_t price, int32_t x);

 private:
  EventRunner& runner_;
  Entity* keeper_;
};
