/*
 * Gather files each summoned spirit under its kind, and SendAway later goes through all four
 * records, unfilled ones included.
 */
#include "scripts/stage5/party.h"

#include "scripts/story_spirits.h"

namespace stage5 {

story::CalledSpirit& Party::Of(int32_t kind) {
  switch (kind) {
    case story::kWindSpirit: return wind;
    case story::kWaterSpirit: return water;
    case story::kFireSpirit: return fire;
    default: return earth;
  }
}

void Party::SendAway() const {
  for (const story::CalledSpirit* c : {&wind, &water, &fire, &earth}) story::SendAway(*c);
}

Party Gather(EventRunner& runner, std::span<const Spot> spots) {
  Party party;
  // The height changes sign because y grows downwards: 80 above becomes -80.
  for (const Spot& s : spots) party.Of(s.kind) = story::SummonSpirit(runner, s.kind, s.ahead, -s.above, s.facing);
  cast::WaitForOrders(runner);
  return party;
}

}  // namespace stage5
