// The home town: the street and its houses as the story moves on, as the area-entry and area-exit
// tables list them.
#pragma once
#include <cstdint>

class Entity;
class EventRunner;

namespace town {

// Entering.
void EnterStreet(EventRunner& runner);        // 900100: who is out, by chapter; empty after the kidnapping
void EnterTeacherHouse(EventRunner& runner);  // 900101: the teacher's chapter, or an empty house
void EnterFriendsHouse(EventRunner& runner);  // 900104: who is at home
void EnterHeroineHouse(EventRunner& runner);  // 900105: her parents, and their warning
void ParentsWarning(EventRunner& runner);
void EnterInn(EventRunner& runner);           // 900107: the guests of each chapter

// Leaving.
void LeaveStreet(EventRunner& runner);        // 900100: the road out, the doors while her friend is missing
void LeaveTeacherHouse(EventRunner& runner);  // 900101: not before the cat is fed

// Talk: the street's townsfolk (the talk target is the one examined).
inline constexpr int32_t kDogJohn = 900102;
void SpiritsRemembered(EventRunner& runner, Entity* woman);    // 1001, by her talk counter
void GoodAndBadWitches(EventRunner& runner, Entity* man);      // 1002
void PlayedWitch(EventRunner& runner, Entity* woman);          // 1003, tells of the broom
void Grateful(EventRunner& runner, Entity* old);               // 1004
void RunningLesson(EventRunner& runner, Entity* old);          // 1005
void BrotherAndSister(EventRunner& runner, Entity* either);    // 1006 and 1007, taking turns
void Schoolgirl(EventRunner& runner, Entity* girl);            // 1008, the quiz
void SlimeStomper(EventRunner& runner, Entity* boy);           // 1009
void Gossip(EventRunner& runner, Entity* woman);               // 1010
void AfraidOfSlimes(EventRunner& runner, Entity* man);         // 1011
void RoofCat(EventRunner& runner, Entity* cat);                // 1012
void WaitingForTravellers(EventRunner& runner, Entity* boy);   // 1014, the traveller game
void WishesForMagic(EventRunner& runner, Entity* girl);        // 1015, the outfits in the wardrobe
void JumpingLesson(EventRunner& runner, Entity* woman);        // 1016
void MasterOfGames(EventRunner& runner, Entity* master);       // 1017
void ChildAtTheTop(EventRunner& runner, Entity* child);        // 1018
void ChildClimbing(EventRunner& runner, Entity* child);        // 1019
void MotherAndDog(EventRunner& runner, Entity* mother);        // 900101
void DogJohn(EventRunner& runner, Entity* dog);                // 900102
void MothersTips(EventRunner& runner, Entity* child);          // 900103, by its talk counter

// Talk: the families and neighbours.
void HeroinesFather(EventRunner& runner, Entity* father);      // 1051, the gnome hint
void HeroinesMother(EventRunner& runner, Entity* mother);      // 1052, in either house
void FriendsFather(EventRunner& runner, Entity* father);       // 1401, opens the lake
void FriendsMother(EventRunner& runner, Entity* mother);       // 1402
void OldMansBroom(EventRunner& runner, Entity* old);           // 1061
void YoungWife(EventRunner& runner, Entity* wife);             // 1302, opens the volcano
void WifesSon(EventRunner& runner, Entity* son);               // 1303
void Grandmother(EventRunner& runner, Entity* grandmother);    // 1304

// Talk: her friend, and the spirits shown to her.
void Friend(EventRunner& runner, Entity* friendGirl);          // 1403

// Talk: the item shop, the inn and its guests, the empty house.
void Shopkeeper(EventRunner& runner, Entity* keeper);          // 1021
void Innkeeper(EventRunner& runner, Entity* keeper);           // 1071
void YoungMerchant(EventRunner& runner, Entity* merchant);     // 1072, the way to the gnomes
void OldMerchant(EventRunner& runner, Entity* merchant);       // 1073
void FatherAndChild(EventRunner& runner, Entity* either);      // 1074 and 1078
void Granddaughter(EventRunner& runner, Entity* girl);         // 1075
void TravellingGrandmother(EventRunner& runner, Entity* old);  // 1076
void TravellingHero(EventRunner& runner, Entity* hero);        // 1077
void YoungNobleman(EventRunner& runner, Entity* heir);         // 1079
void ServantLessons(EventRunner& runner, Entity* servant);     // 1080
void ServantMeal(EventRunner& runner, Entity* servant);        // 1081
void SecretBase(EventRunner& runner, Entity* child);           // 1091
void BackDoor(EventRunner& runner, Entity* child);             // 1092

// Talk: the teacher\'s house.
void TalkToTeacher(EventRunner& runner, Entity* teacher);  // 1101: his questions on magic, by chapter
void TalkToCat(EventRunner& runner, Entity* cat);          // 1102: Nicol, and the kidnapping

}  // namespace town
