// A whole shop visit for the talk scripts, made on the stack by the conversation that opens it:
//   ShopVisit(runner, keeper).Run(shopNumber, lines);
#pragma once
#include <cstdint>

class Entity;
class EventRunner;

class ShopVisit {
 public:
  // The keeper's lines of one shop. tradeIn: "%s" the old piece's name, "%d" the gold coins given
  // for it; noMoney when the money does not reach; anythingElse after every choice of a piece.
  struct Lines {
    const char* noMoney;
    const char* tradeIn;
    const char* anythingElse;
  };

  // keeper may be null: the lines are then said as narration.
  ShopVisit(EventRunner& runner, Entity* keeper) : runner_(runner), keeper_(keeper) {}

  // Shop number 0-3 until she buys nothing: the list with prices in gold coins (100 money units
  // to a coin) and a description window, buying, the trade-in of the owned piece of the same
  // kind for half its price. 1 when anything was bought.
  int32_t Run(int32_t shopNumber, const Lines& lines);
  // One line of the keeper, read to its end.
  void KeeperSays(const char* text);

 private:
  EventRunner& runner_;
  Entity* keeper_;
};
