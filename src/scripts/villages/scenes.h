// The villages' conversations that the talk scene keeps itself, as its village table lists them:
// the hot-spring village, the gnome village with its tunnels, the sealed cave and the goblins'
// inn with the girl's room beside it.
#pragma once
#include <cstdint>

class Entity;
class EventRunner;

namespace villages {

// The sealed cave (40406): the altar under the sealing stone and the skeletons.
void SealedCaveAltar(EventRunner& runner, Entity* altar);        // 40410
void SealedCaveSkeleton(EventRunner& runner, Entity* skeleton);  // 40412: the despair scene
void ShriekingSkeleton(EventRunner& runner, Entity*);            // 40415
void LostSkeleton(EventRunner& runner, Entity*);                 // 40416
void DreadedSkeleton(EventRunner& runner, Entity*);              // 40417

// The sealing stone over the earth spirit.
inline constexpr int32_t kSealingStone = 40411;

}  // namespace villages
