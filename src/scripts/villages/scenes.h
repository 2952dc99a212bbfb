// The villages' conversations that the talk scene keeps itself, as its village table lists them:
// the hot-spring village, the gnome village with its tunnels, the sealed cave and the goblins'
// inn with the girl's room beside it; and the lake village's own.
#pragma once
#include <cstdint>

class Entity;
class EventRunner;

namespace villages {

// The hot-spring village: its street (30200) and the house of the new baby (30201).
void SpringMan(EventRunner& runner, Entity* man);            // 2002
void BathOldMan(EventRunner& runner, Entity* oldMan);        // 2003: counts his talks
void GratefulOldMan(EventRunner& runner, Entity* oldMan);    // 2004
void SpringWoman(EventRunner& runner, Entity* woman);        // 2005
void TownVisitors(EventRunner& runner, Entity*);             // 2006 and 2010, one talk
void TreeOldMan(EventRunner& runner, Entity* oldMan);        // 2007
void StreetChild(EventRunner& runner, Entity* child);        // 2008
void StreetVillager(EventRunner& runner, Entity* villager);  // 2009
void GirlAndDog(EventRunner& runner, Entity*);               // 2011
void Dog(EventRunner& runner, Entity* dog);                  // 2012
void NewFather(EventRunner& runner, Entity* husband);        // 2101
void NewMother(EventRunner& runner, Entity* wife);           // 2102
void FearfulOldMan(EventRunner& runner, Entity* oldMan);     // 2103: an earthquake
void BabyBookshelf(EventRunner& runner, Entity*);            // 2104
// The chief's house (30202), the house of 30204, the inn (30205) and the item shop (30207).
void VillageChief(EventRunner& runner, Entity* chief);             // 2201: an earthquake
void ChiefsChild(EventRunner& runner, Entity* child);              // 2202
void HopefulWoman(EventRunner& runner, Entity* woman);             // 2203
void DoubtingVillager(EventRunner& runner, Entity* villager);      // 2204
void ReassuredOldMan(EventRunner& runner, Entity* oldMan);         // 2205
void RudeChild(EventRunner& runner, Entity* child);                // 2206
void ChiefsBookshelf(EventRunner& runner, Entity*);                // 2207
void BonsaiBookshelf(EventRunner& runner, Entity*);                // 2208
void WorriedVillager(EventRunner& runner, Entity* villager);       // 2401
void QuakeCountingChild(EventRunner& runner, Entity* child);       // 2402: an earthquake
void HungryOldMan(EventRunner& runner, Entity* oldMan);            // 2403
void PrankBookshelf(EventRunner& runner, Entity*);                 // 2404
void SpringInnkeeper(EventRunner& runner, Entity* keeper);         // 2501
void MotherAndSon(EventRunner& runner, Entity*);                   // 2502 and 2503, one talk
void ShopOwner(EventRunner& runner, Entity* owner);                // 2701
void ShopClerk(EventRunner& runner, Entity* clerk);                // 2702: the shop from her left
void PopularityBookshelf(EventRunner& runner, Entity*);            // 2703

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

// The goblins' inn (50502) and the girl's room (50503).
void GoblinLeader(EventRunner& runner, Entity* goblin);      // 50501
void GoblinShopkeeper(EventRunner& runner, Entity* goblin);  // 50502
void GoblinInnkeeper(EventRunner& runner, Entity* goblin);   // 50503
void MushroomLady(EventRunner& runner, Entity* lady);        // 50504: her whole scene once
void GirlsRoom(EventRunner& runner, Entity*);                // 50506: any of the room's furniture

// The lake village's conversations that are more than lines, played from its own table
// (villages/lake_village_talk.cpp).
void AltarSwitch(EventRunner& runner, Entity* altar);     // 50306: the way into the labyrinth
void ToolShop(EventRunner& runner, Entity* keeper);       // 50331
void LakeInnkeeper(EventRunner& runner, Entity* keeper);  // 50333: the inn and its tempura
void OldMan(EventRunner& runner, Entity* oldMan);         // 50341
void OldWoman(EventRunner& runner, Entity* oldWoman);     // 50342
void CouplesShelf(EventRunner& runner, Entity*);          // 50343

// The sealing stone over the earth spirit.
inline constexpr int32_t kSealingStone = 40411;

}  // namespace villages
