// The command words of an actor: what its keys (the heroine's), its decision (a character's), a
// scene's orders or its leader (a companion's) ask of it in a step, one word to a request. A word
// holds kNone when nothing is asked, else one of the values written beside it; the values are
// numbered across all the words, so that each names its request alone. A demonstration's records
// and the runner's state keep them as these numbers.
#pragma once
#include <cstdint>

namespace cmd {

inline constexpr int32_t kNone = 0;
inline constexpr int32_t kLeft = 1;       // across, walking (a flier flying, a swimmer swimming)
inline constexpr int32_t kRight = 2;
inline constexpr int32_t kRunLeft = 3;    // across, running (her dash, a companion hurrying)
inline constexpr int32_t kRunRight = 4;
inline constexpr int32_t kUp = 5;         // up: rising, looking up, aiming up
inline constexpr int32_t kDown = 6;       // down: sinking, looking down, aiming down
inline constexpr int32_t kFastUp = 7;     // a companion rising fast
inline constexpr int32_t kFastDown = 8;   // a companion sinking fast
inline constexpr int32_t kJump = 9;       // the jump key held
inline constexpr int32_t kCrouch = 10;    // the down key held
inline constexpr int32_t kMagic = 11;     // the magic key held
inline constexpr int32_t kSendAway = 12;  // the spirit key with the selected spirit out: it leaves
inline constexpr int32_t kChargeAtFirstStage = 13;  // the spirit key while she charges: the charge
                                                  // set to its first stage

}  // namespace cmd

struct CommandWords {
  int32_t move = cmd::kNone;      // kLeft, kRight, kRunLeft, kRunRight
  int32_t vertical = cmd::kNone;  // kUp, kDown; a companion's also kFastUp, kFastDown
  int32_t jump = cmd::kNone;      // kJump
  int32_t lastJump = cmd::kNone;  // the jump word of her step before, for a new press
  int32_t crouch = cmd::kNone;    // kCrouch
  int32_t magic = cmd::kNone;     // kMagic
  int32_t spirit = cmd::kNone;    // kSendAway, kChargeAtFirstStage: taken and cleared by her magic
  int32_t look = cmd::kNone;      // kUp, kDown: the view shifted up or down
  int32_t aim = cmd::kNone;       // kUp, kDown: where her magic and a spirit sent off go
};
