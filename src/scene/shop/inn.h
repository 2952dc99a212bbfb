// The inn's three pieces, combined by the talk scripts with their own lines; made on the stack
// by the conversation with the keeper: Inn inn(runner, keeper); if (inn.CheckCounterPosition()...
#pragma once
#include <cstdint>

class Entity;
class EventRunner;

class Inn {
 public:
  // keeper may be null: she is then never at the counter and the night ends where it began.
  Inn(EventRunner& runner, Entity* keeper) : runner_(runner), keeper_(keeper) {}

  // RESULT_AT_COUNTER, RESULT_OTHER_FLOOR or RESULT_NOT_AT_COUNTER.
  int32_t CheckCounterPosition() const;
  // The rows stay / do not stay (the question is the caller's line, said before): gives
  // RESULT_INN_ACCEPTED, RESULT_INN_DECLINED or RESULT_INN_TOO_POOR and takes no money.
  int32_t AskStay(int32_t price);
  // The night at the bed near x (she sleeps at x + 400): takes the price in money units, restores
  // her hearts and brings her back to the counter facing the keeper. Always 0.
  int32_t RunNight(int32_t price, int32_t x);

 private:
  EventRunner& runner_;
  Entity* keeper_;
};
