// The spirits as the story scenes meet them: their kinds, and the stand-ins' way of letting one
// join the heroine.
#pragma once
#include <cstdint>

class Companion;
class EventRunner;

namespace story {

inline constexpr int32_t kWindSpirit = 7010;
inline constexpr int32_t kFireSpirit = 7020;
inline constexpr int32_t kWaterSpirit = 7030;
inline constexpr int32_t kEarthSpirit = 7040;

// The spirit joins her unless it already has; the notice only when it is new to her.
void JoinSpirit(EventRunner& runner, int32_t spiritKind, const char* notice);
// A notice read to its end, the window closed after it.
void Announce(EventRunner& runner, const char* notice);

// One of her spirits called into a scene at a place ahead of her (behind when negative) and
// below her (above when negative): made for the scene it fades in, already out it comes over;
// waited for. Null when she has no such spirit or no companion record is left for it.
struct CalledSpirit {
  Companion* spirit = nullptr;
  bool madeForScene = false;
};
CalledSpirit CallSpirit(EventRunner& runner, int32_t spiritKind, int32_t ahead, int32_t below, int32_t facing);
// The spirit of a scene goes again when it was made for it; one already out stays.
void SendBack(const CalledSpirit& called);

}  // namespace story
