// The home town's conversations: the street's townsfolk, the teacher's house, the families and
// neighbours, her friend and the spirits, the item shop, the inn and its guests, and the
// bookshelves of the houses. Each talk id the town owns has a row here, also when its
// conversation shows nothing at the time; any other id is not the town's and shows nothing.
#include <cstdint>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scripts/dispatchers.h"
#include "scripts/script_tables.h"
#include "scripts/talk_ids.h"
#include "scripts/talk_lines.h"
#include "scripts/town/scenes.h"
#include "texts/town_talk.h"

namespace {

namespace t = texts::town_talk;

// A bookshelf shows the title of one book on it: no one turns and the camera stays.
void Book(EventRunner& r, const char* title) { talk::NarrateFormat(r, t::BOOKSHELF_FORMAT, title); }

constexpr TalkRow kTownTalk[] = {
    // The street.
    {1001, town::SpiritsRemembered},
    {1002, town::GoodAndBadWitches},
    {1003, town::PlayedWitch},
    {1004, town::Grateful},
    {1005, town::RunningLesson},
    {1006, town::BrotherAndSister},
    {1007, town::BrotherAndSister},
    {1008, town::Schoolgirl},
    {1009, town::SlimeStomper},
    {1010, town::Gossip},
    {1011, town::AfraidOfSlimes},
    {1012, town::RoofCat},
    {1014, town::WaitingForTravellers},
    {1015, town::WishesForMagic},
    {1016, town::JumpingLesson},
    {1017, town::MasterOfGames},
    {1018, town::ChildAtTheTop},
    {1019, town::ChildClimbing},
    {900101, town::MotherAndDog},
    {900102, town::DogJohn},
    {900103, town::MothersTips},

    // The teacher's house.
    {1101, town::TalkToTeacher},
    {1102, town::TalkToCat},

    // The families and neighbours.
    {1051, town::HeroinesFather},
    {1052, town::HeroinesMother},
    {1061, town::OldMansBroom},
    {1302, town::YoungWife},
    {1303, town::WifesSon},
    {1304, town::Grandmother},
    {1401, town::FriendsFather},
    {1402, town::FriendsMother},

    // Her friend and the spirits.
    {1403, town::Friend},

    // The item shop, the inn and its guests, the empty house.
    {1021, town::Shopkeeper},
    {1071, town::Innkeeper},
    {1072, town::YoungMerchant},
    {1073, town::OldMerchant},
    {1074, town::FatherAndChild},
    {1078, town::FatherAndChild},
    {1075, town::Granddaughter},
    {1076, town::TravellingGrandmother},
    {1077, town::TravellingHero},
    {1079, town::YoungNobleman},
    {1080, town::ServantLessons},
    {1081, town::ServantMeal},
    {1091, town::SecretBase},
    {1092, town::BackDoor},

    // The bookshelves.
    {1022, [](EventRunner& r, Entity*) { Book(r, t::BOOK_SHOP); }},
    {1053,
     [](EventRunner& r, Entity*) {
       Book(r, t::BOOK_COOKING);
       talk::HeroineSays(r, t::COOKING_MOTHER);
     }},
    {1054,
     [](EventRunner& r, Entity*) {
       Book(r, t::BOOK_PRINCESS);
       talk::HeroineSays(r, t::PRINCESS_LOVE);
       talk::HeroineSays(r, t::PRINCESS_STORY);
     }},
    {1062, [](EventRunner& r, Entity*) { Book(r, t::BOOK_MONSTERS); }},
    {1305, [](EventRunner& r, Entity*) { Book(r, t::BOOK_GOURMET); }},
    {1404, [](EventRunner& r, Entity*) { Book(r, t::BOOK_TALES); }},
};

}  // namespace

int32_t story::RunHomeTownTalkScript(EventRunner& runner) {
  return PlayConversation(kTownTalk, runner, runner.Playing().sceneArgument) ? 1 : 0;
}

std::span<const TalkRow> HomeTownTalkRows() { return kTownTalk; }

bool HasHomeTownConversation(int32_t talkId) { return FindRow<TalkRow>(kTownTalk, &TalkRow::talkId, talkId); }
