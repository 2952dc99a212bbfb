// The villages' conversations that the talk scene keeps itself, as its village table lists them:
// the hot-spring village, the gnome village with its tunnels, the sealed cave and the goblins'
// inn with the girl's room beside it.
#pragma once
#include <cstdint>

class Entity;
class EventRunner;

namespace villages {

// The mine-cart tunnels (40201, 40202) and the gnome village (40300-40310).
void CartGnome(EventRunner& runner, Entity* gnome);           // 40201: explains the mine carts
void GetOffGnome(EventRunner& runner, Entity* gnome);         // 40202
void WelcomeGnome(EventRunner& runner, Entity* gnome);        // 40301
void OpenHousesGnome(EventRunner& runner, Entity* gnome);     // 40302
void TradingGnome(EventRunner& runner, Entity* gnome);        // 40303
void GoblinWarningGnome(EventRunner& runner, Entity* gnome);  // 40304
void AfterWorkGnomes(EventRunner& runner, Entity*);           // 40305 and 40306, one talk
void GnomeInnkeeper(EventRunner& runner, Entity* keeper);     // 40307
void GnomeShopkeeper(EventRunner& runner, Entity* keeper);    // 40308
void RaidedGnome(EventRunner& runner, Entity* gnome);         // 40309
void TreasureGnome(EventRunner& runner, Entity* gnome);       // 40310
void FightingGnome(EventRunner& runner, Entity* gnome);       // 40311
void ElderAgeGnome(EventRunner& runner, Entity* gnome);       // 40312
void GnomeElder(EventRunner& runner, Entity* elder);          // 40313: the meeting, then his warning
void BuildingSiteGnome(EventRunner& runner, Entity* gnome);   // 40314
void ScoldingGnome(EventRunner& runner, Entity* gnome);       // 40315
void RunawayCartGnome(EventRunner& runner, Entity* gnome);    // 40316
void Gatekeeper(EventRunner& runner, Entity* gnome);          // 40317

// The sealed cave (40406): the altar under the sealing stone and the skeletons.
void SealedCaveAltar(EventRunner& runner, Entity* altar);        // 40410
void SealedCaveSkeleton(EventRunner& runner, Entity* skeleton);  // 40412: the despair scene
void ShriekingSkeleton(EventRunner& runner, Entity*);            // 40415
void LostSkeleton(EventRunner& runner, Entity*);                 // 40416
void DreadedSkeleton(EventRunner& runner, Entity*);              // 40417

// The sealing stone over the earth spirit.
inline constexpr int32_t kSealingStone = 40411;

}  // namespace villages
