// The four spirits together around the heroine, as the labyrinth's scenes gather them: each called
// to its own place, one wait for all, and each sent away after the scene only if it was made for it.
#pragma once
#include <cstdint>
#include <span>

#include "scripts/stage4/cast.h"
#include "scripts/story_spirits.h"

class EventRunner;

namespace stage5 {

// Where one spirit stands: ahead of her (negative: behind) and above her (negative: below).
struct Spot {
  int32_t kind;
  int32_t ahead, above;
  story::Facing facing;
};

struct Party {
  story::CalledSpirit wind, water, fire, earth;
  story::CalledSpirit& Of(int32_t kind);
  // Those the scene made leave; those already out stay.
  void SendAway() const;
};

// Every spirit of the spots comes to its place (those she has), then one wait for all.
Party Gather(EventRunner& runner, std::span<const Spot> spots);

}  // namespace stage5
