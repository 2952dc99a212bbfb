// The boards of the trades' signs: a framed board with the picture of what the house offers
// painted on it, so that a player reads it without a word, and the iron bracket a street's sign
// hangs from. The town's fronts and the gnomes' draw the same boards.
#pragma once

#include "canvas.h"

namespace art {

enum class Trade {
  kShop,     // a flask of potion and a boot: the wares a shop sells
  kInn,      // a bed under the moon: a night's rest
  kTeacher,  // a wizard's hat under stars: where magic is taught
};

inline constexpr int kBoardW = 52, kBoardH = 40;

// The board with its top-left at (x, y), its two hooks on its top edge a hand in from each end.
void TradeBoard(Canvas& c, int x, int y, Trade trade);
// The hooks' columns of a board at x.
inline constexpr int kHookInset = 7;

// An iron bracket fixed to a wall at the left edge of a canvas: a plate, an arm reaching right
// along row `armY` and a brace under it, and the two short chains a board at (boardX, boardY)
// hangs from.
void SignBracket(Canvas& c, int armY, int boardX, int boardY);

}  // namespace art
