// The lake village's conversations: its villagers, their houses and the altar switch. Each talk
// id the village owns has a row here; any other id is not the village's and shows nothing. A row
// answers for its id even when the story leaves it nothing to say.
#include <array>
#include <cstdint>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scripts/dispatchers.h"
#include "scripts/script_tables.h"
#include "scripts/story_flags.h"
#include "scripts/talk_ids.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/villages/scenes.h"
#include "scripts/villages/village_talk.h"
#include "texts/lake_village.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::lake_village;
using namespace villages;

// Answers the lake village's talks from a table that pairs each talk id with a handler. The script
// entry passes the scene's argument to the table as the id, the matching handler plays its lines,
// and the result tells the caller whether a row was found. Most handlers speak fixed lines, while
// a few read a story flag to choose them and may move it on. People who talk in pairs have a row
// each, both leading to one handler that looks the two up by id.
constexpr int32_t kBoy = 50307, kBoysMother = 50308;
constexpr int32_t kLittleGirl = 50311, kGirlsMother = 50312;
constexpr int32_t kDogsMother = 50393, kDogsChild = 50394;
constexpr int32_t kBoyExchanges = 3;

void Rumour(EventRunner& r, Entity* v) { Tell(r, v, {t::LABYRINTH_QUESTION, t::JUST_A_RUMOUR}); }

void Peaceful(EventRunner& r, Entity* v) { Tell(r, v, {t::NOTHING_HERE, t::MAKE_YOURSELF_AT_HOME}); }

void Hats(EventRunner& r, Entity* v) {
  using enum talk::Who;
  constexpr talk::Who kVillager = talk::Who::kFirst;
  // Tell takes lines for the one villager only, so the exchange that follows goes through Play,
  // where each line names its speaker.
  Tell(r, v, {t::WHERE_FROM});
  static constexpr talk::Line kFromLines[] = {
      {kHeroine, t::FROM_TORUKIN},
      {kVillager, t::POINTED_HATS},
      {kVillager, t::COUNTRY_TOO},
  };
  talk::Play(r, kFromLines, {v});
}

void ManMadeLake(EventRunner& r, Entity* v) {
  Tell(r, v, {t::MAN_MADE_LAKE});
  talk::HeroineSays(r, t::WHAT_IS_MAN_MADE);
  talk::Say(r, v, t::LAKE_MADE_BY_HAND);
  HeroineMarked(r, talk::kPuzzled, t::HOW_IS_A_LAKE_MADE);
}

void LakeGuide(EventRunner& r, Entity* v) {
  Tell(r, v, {t::LAKE_SOMARI, t::FEW_VISITORS});
  // The test is for equality, so her remark comes once, on the stage right after arrival. At later
  // stages the guide still says his two lines, but the flag isn't set back.
  if (r.GetFlag(flags::kLakeVillage) == flags::kLakeVillageArrived) {
    talk::HeroineSays(r, t::SO_WIDE);
    r.SetFlag(flags::kLakeVillage, flags::kLakeVillageLakeSeen, 0);
  }
}

void BoyAndMother(EventRunner& r, Entity*) {
  Entity* boy = FindEntityById(kBoy);
  Entity* mother = FindEntityById(kBoysMother);
  const int32_t exchange = r.GetFlag(flags::kBoyAndMother);
  switch (exchange) {
    case 0:
      talk::FrameSpeaker(r, boy);
      // Only the opening exchange sets the two facings directly, and either person may be missing,
      // so each is checked. The later exchanges open the talk with the one who speaks.
      if (boy) boy->facing = 1;
      if (mother) mother->facing = 0;
      talk::Say(r, boy, t::BUY_THE_SHOES);
      talk::Say(r, mother, t::HESITATING);
      break;
    case 1:
      talk::OpenTalk(r, mother);
      talk::Say(r, mother, t::WHY_SUCH_THINGS);
      talk::Say(r, mother, t::AGAINST_MONSTERS);
      break;
    case 2:
      talk::OpenTalk(r, boy);
      talk::Say(r, boy, t::SHOES_ARE_COOL);
      break;
    default:
      break;
  }
  int32_t next = exchange;
  // The count goes round: 0 becomes 1, 1 becomes 2, and 2 becomes 3, which the next line turns
  // into 0. The flag is thus stored as 0, 1 or 2, matching the three cases above, and a larger
  // value also returns to 0.
  if (next < kBoyExchanges) ++next;
  if (next >= kBoyExchanges) next = 0;
  r.SetFlag(flags::kBoyAndMother, next, 0);
}

void CarrotGirl(EventRunner& r, Entity*) {
  constexpr talk::Who kGirl = talk::Who::kFirst;
  constexpr talk::Who kMother = talk::Who::kSecond;
  Entity* girl = FindEntityById(kLittleGirl);
  Entity* mother = FindEntityById(kGirlsMother);
  talk::FrameSpeaker(r, mother);
  static constexpr talk::Line kHateLines[] = {
      {kGirl, t::HATE_CARROTS},
      {.who = kMother, .text = t::DARK_WITCH_TAKES_YOU, .mark = talk::kPuffs},
      {.who = kGirl, .text = t::DARK_WITCH_SCARY, .mark = talk::kFlyingDrops},
  };
  // The girl is kFirst and the mother kSecond, so the list keeps that order although the mother is
  // the one framed.
  talk::Play(r, kHateLines, {girl, mother});
}

void Brother(EventRunner& r, Entity* v) { Tell(r, v, {t::SILLY_SISTER}); }

void Assistant(EventRunner& r, Entity* v) {
  const int32_t errand = r.GetFlag(flags::kLakeVillage);
  // Both ends of the range count: from 0 up to and including kLakeVillageDoorSeen the chief is
  // out. A negative or later value gets the busy lines.
  if (errand >= 0 && errand <= flags::kLakeVillageDoorSeen) {
    Tell(r, v, {t::CHIEFS_HOUSE, t::CHIEF_IS_OUT});
  } else {
    Tell(r, v, {t::HELPING_THE_CHIEF, t::BUSY_BUSY});
  }
}

void Chief(EventRunner& r, Entity* v) {
  Tell(r, v, {t::WHAT_IS_IT_MISS, t::THE_LABYRINTH, t::WHATEVER_COULD_THAT_BE, t::DO_MAKE_YOURSELF_AT_HOME});
}

void ChiefsBookshelf(EventRunner& r, Entity*) { Bookshelf(r, t::BOOK_LIVELY_VILLAGE); }

void WandOldMan(EventRunner& r, Entity* v) { Tell(r, v, {t::MAHOGANY_WAND, t::GREAT_MAGIC}); }

void DogWalker(EventRunner& r, Entity* v) { Tell(r, v, {t::STATUS_WALK}); }

void LakeDog(EventRunner& r, Entity* v) { Tell(r, v, {t::BARK}); }

void BigDoggy(EventRunner& r, Entity*) {
  Entity* mother = FindEntityById(kDogsMother);
  Entity* child = FindEntityById(kDogsChild);
  talk::FrameSpeaker(r, mother);
  talk::Say(r, child, t::BIG_DOGGY);
  talk::Say(r, mother, t::REALLY_BIG);
}

// A new talk needs a row here as well as its handler, since both the script and the lookup below
// go by this table. Pairs such as 50307 and 50308 must keep the same handler, or the scene would
// depend on which of the two was addressed.
constexpr TalkRow kLakeVillageTalk[] = {
    {50301, Rumour},       {50302, Peaceful},         {50303, Hats},          {50304, ManMadeLake},
    {50305, LakeGuide},    {50306, AltarSwitch},      {50307, BoyAndMother},  {50308, BoyAndMother},
    {50311, CarrotGirl},   {50312, CarrotGirl},       {50313, Brother},       {50321, Assistant},
    {50322, Chief},        {50323, ChiefsBookshelf},  {50331, ToolShop},      {50332, WandOldMan},
    {50333, LakeInnkeeper}, {50341, OldMan},          {50342, OldWoman},      {50343, CouplesShelf},
    {50391, DogWalker},    {50392, LakeDog},          {50393, BigDoggy},      {50394, BigDoggy},
};

}  // namespace

int32_t story::RunLakeVillageTalkScript(EventRunner& runner) {
  // Handlers return nothing, so the 1 means that the id has a row, not that something was said.
  // AltarSwitch may return at once and the talk still counts as answered.
  return PlayConversation(kLakeVillageTalk, runner, runner.Playing().sceneArgument) ? 1 : 0;
}

// The span refers to the table itself, which lasts as long as the program, so callers may keep it.
std::span<const TalkRow> LakeVillageTalkRows() { return kLakeVillageTalk; }

bool HasLakeVillageConversation(int32_t talkId) {
  // Only looks for the row and plays nothing, so it can be asked before a talk is started.
  return FindRow<TalkRow>(kLakeVillageTalk, &TalkRow::talkId, talkId);
}
