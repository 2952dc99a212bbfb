// The spirits as the story scenes meet them: their kinds, and the stand-ins' way of letting one
// join the heroine.
#pragma once
#include <cstdint>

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

}  // namespace story
