// The talk scene: the heroine pressed the examine key in front of something with a talk id. The
// town's and the lake village's own scripts are asked first; then the other villages' people
// (scripts/villages/) and the furniture, chests and doors found in houses and dungeons everywhere. An id nobody knows shows nothing, so that the examine
// key can go on to the exit she may stand on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "actors/player.h"
#include "world/entity_pools.h"
#include "render/costume_colours.h"
#include "scene/events/event_runner.h"
#include "scripts/dispatchers.h"
#include "scripts/script_tables.h"
#include "scripts/story_flags.h"
#include "scripts/talk_ids.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/villages/scenes.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "texts/talk.h"
#include "world/area.h"
#include "world/door_group.h"
#include "world/gimmick.h"
#include "world/stage_record.h"

namespace {

namespace t = texts::talk;

constexpr int32_t kWardrobeNoteX = 72, kWardrobeNoteY = 16, kWardrobeNoteLines = 3;
constexpr int32_t kWardrobeMenuTop = 96;
constexpr int32_t kDoorSettleSteps = 10;

// The wardrobe's rows: the value is the costume.
constexpr const char* kCostumeRows[12] = {
    t::COSTUME_PURPLE_ORANGE, t::COSTUME_SKY_BLUE_WHITE, t::COSTUME_CHERRY_WHITE, t::COSTUME_WHITE_RED,
    t::COSTUME_LEMON_GREEN,   t::COSTUME_BROWN_WHITE,    t::COSTUME_PINK_BLACK,   t::COSTUME_BLACK_WHITE,
    t::COSTUME_CHERRY_PINK,   t::COSTUME_SKY_BLUE_GREEN, t::COSTUME_ORANGE_ORANGE, t::COSTUME_LEMON_BROWN,
};

// The talk target as a gimmick of the pool, or null: only a gimmick holds coins.
Gimmick* AsGimmick(Entity* e) {
  // Comparing addresses with the pool finds the gimmick without a cast, and an entity of another
  // kind simply matches nothing.
  if (!e) return nullptr;
  for (Gimmick* g : gg.g_GimmickPool)
    if (g == e) return g;
  return nullptr;
}

// Only lines are played here: no coins are counted or taken, so the same scene can be seen again
// at every visit.
void FoundCoinsAndPutBack(EventRunner& r, const char* remark) {
  const talk::Line lines[] = {
      {talk::Who::kNarrator, t::COINS_FOUND},
      {talk::Who::kHeroine, remark},
      {talk::Who::kNarrator, t::COINS_PUT_BACK},
  };
  talk::Play(r, lines);
}

// The puzzled mark does not end by itself, so it is held over all the lines and must be dropped
// after the last one. Without a heroine each step does nothing.
void HeroineWonders(EventRunner& r, std::initializer_list<const char*> lines) {
  Player* heroine = GetPlayer();
  talk::HoldMark(heroine, talk::kPuzzled);
  for (const char* line : lines) talk::HeroineSays(r, line);
  talk::DropMark(heroine);
}

// The chest is asked twice: the call with 0 supplies the text for the first line, and the call
// with 1 comes only after that line has been read.
void CoinChest(EventRunner& r, Entity* target) {
  Gimmick* chest = AsGimmick(target);
  char coins[64] = {};
  // The tests run from left to right, so stateRef and CollectCoins are reached only on a real
  // gimmick. A target outside the pool, a chest without a state and one with nothing to give all
  // end in the same "empty" line.
  if (!chest || !chest->stateRef || !chest->CollectCoins(coins, sizeof coins, 0)) {
    talk::Narrate(r, t::CHEST_EMPTY);
    return;
  }
  talk::NarrateFormat(r, t::CHEST_CONTAINS, coins);
  chest->CollectCoins(coins, sizeof coins, 1);
  talk::NarrateFormat(r, t::CHEST_TAKEN, coins);
}

// The keys are the counter of the current area's group, not of the door. With a counter of 1 the
// first door opens and leaves 0, and the next locked door of that group gets the "needs a key"
// line. A missing area, group or door ends there too, with nothing spent.
void LockedDoor(EventRunner& r, Entity* door) {
  AreaGroup* group = gg.g_CurrentArea ? gg.g_CurrentArea->group : nullptr;
  if (!group || group->counter <= 0 || !door) {
    talk::HeroineSays(r, t::NEEDS_KEY);
    return;
  }
  OpenDoor(door);
  --group->counter;
  // The script holds on for these steps so that the scene does not end in the very moment the door
  // starts to open.
  r.WaitFrames(kDoorSettleSteps);
  r.RunFrames();
}

// Flag 0 shows nothing at all. At 1 she makes her remark, the flag goes to 2 and the menu follows
// in the same visit; at 2 the menu comes at once.
void Wardrobe(EventRunner& r) {
  const int32_t reminder = r.GetFlag(flags::kWardrobeReminder);
  if (reminder != 1 && reminder != 2) return;
  if (reminder == 1) {
    talk::HeroineSays(r, t::WARDROBE_REMARK);
    // Written with keep 0, so this is not one of the flags that a retry leaves standing.
    r.SetFlag(flags::kWardrobeReminder, reminder + 1, 0);
  }
  // Set only past the reminder check, so a wardrobe that shows nothing leaves the HUD as it is.
  r.Staging().hudHidden = 1;

  MessageWindow& w = r.Windows().message;
  r.ShowMessageWindow(&w);
  // The note must not wait for a key: it stays on screen beside the menu and is closed only after
  // the choice has been made.
  w.Narrate(t::WARDROBE_NOTE, MessageWindow::kNoKeyWait);
  w.silent = 1;
  w.SetFixedPosition(kWardrobeNoteX, kWardrobeNoteY, 0);
  w.SetLayout(kWardrobeNoteLines);
  r.RunFrames();

  r.Windows().menu.Init(kWardrobeMenuTop);
  // The value of a choice is the costume number, which starts at 1, while the rows start at 0.
  // These first eight are offered to everybody.
  for (int32_t costume = 1; costume <= 8; ++costume) r.Windows().menu.AddChoice(costume, kCostumeRows[costume - 1]);
  // Each spirit adds one costume, and only while its stage stands at exactly kStageReported; a
  // stage that is merely done is not enough. Spirit 2, for example, gives the value 11 and the row
  // at index 10, COSTUME_ORANGE_ORANGE. The order of the last four rows must therefore match
  // kSpiritStages.
  for (int32_t spirit = 0; spirit < 4; ++spirit)
    if (r.GetFlag(flags::kSpiritStages[spirit]) == flags::kStageReported)
      r.Windows().menu.AddChoice(9 + spirit, kCostumeRows[8 + spirit]);
  r.Windows().menu.AddChoice(0, t::COSTUME_KEEP);
  const int32_t costume = r.AskChoice();
  r.ShowMessageWindow(nullptr);
  // Keeping the present costume answers 0 and leaves here, as does any other value outside the
  // costumes, before the progress record is touched.
  if (costume < 1 || costume > COSTUMES) return;

  // The record takes the new number before the colours are applied, since the hook is given no
  // argument. The heroine then gets the sheet again, if both she and the sheet exist.
  gg.g_Progress.costume = costume;
  Hooks().ApplyCostumeColours();
  if (Player* heroine = GetPlayer(); heroine && g_PlayerSheet) heroine->SetSpriteSheet(g_PlayerSheet);
}

void Cockroach(EventRunner& r, Entity*) {
  Player* heroine = GetPlayer();
  talk::HoldMark(heroine, talk::kFlyingDrops);
  talk::HeroineSays(r, t::COCKROACH);
  talk::DropMark(heroine);
}

// Examining such a door never opens it and, unlike LockedDoor, spends nothing from the group's
// counter.
void SwitchDoor(EventRunner& r, Entity*) { talk::HeroineSays(r, t::NO_KEYHOLE); }

// The furniture, chests and doors found in houses and dungeons everywhere.
constexpr TalkRow kFurniture[] = {
    {8001, [](EventRunner& r, Entity*) { talk::NarrateFormat(r, t::DRAWER_FORMAT, t::COLOURED_CLOTHES); }},
    {8006, [](EventRunner& r, Entity*) { talk::NarrateFormat(r, t::DRAWER_FORMAT, t::WORN_CLOTHES); }},
    {8002, [](EventRunner& r, Entity*) { FoundCoinsAndPutBack(r, t::COINS_NOT_MINE); }},
    {8003, [](EventRunner& r, Entity*) { FoundCoinsAndPutBack(r, t::COINS_SAVINGS); }},
    {8004, [](EventRunner& r, Entity*) { Wardrobe(r); }},
    {8007, Cockroach},
    {8008, [](EventRunner& r, Entity*) { talk::HeroineSays(r, t::FORGOTTEN); }},
    {8010, [](EventRunner& r, Entity*) { talk::HeroineSays(r, t::BARREL); }},
    {8011,
     [](EventRunner& r, Entity*) {
       // This line is read before the mark appears, so the question mark belongs to her wondering
       // alone.
       talk::HeroineSays(r, t::LIQUOR);
       HeroineWonders(r, {t::WHY_GROWN_UPS_DRINK});
     }},
    {8015, [](EventRunner& r, Entity*) { talk::Narrate(r, t::ORE_BOX); }},
    {8016,
     [](EventRunner& r, Entity*) {
       talk::HeroineSays(r, t::TOOLS_DIGGING);
       talk::HeroineSays(r, t::TOOLS_WHAT_NAME);
     }},
    {8017,
     [](EventRunner& r, Entity*) {
       talk::Narrate(r, t::CHEST_LOCKED);
       HeroineWonders(r, {t::CHEST_WONDER, t::CHEST_BUGS_ME});
     }},
    {8018, CoinChest},
    {8030, LockedDoor},
    {8040, SwitchDoor},
    {8041, SwitchDoor},
    {8042, SwitchDoor},
    {8043, SwitchDoor},
    {8051, [](EventRunner& r, Entity*) { talk::Narrate(r, t::MAGIC_BOOKS); }},
    {8053, [](EventRunner& r, Entity*) { talk::Narrate(r, t::GEM_BOOKS); }},
    {8081,
     [](EventRunner& r, Entity*) {
       // The line is read to its end before the diary is written, because Narrate waits for the
       // key.
       talk::Narrate(r, t::DIARY_DESK);
       r.WriteDiary();
     }},
};

// The villages whose talk the scene keeps itself: the hot-spring village, the gnome village and
// its tunnels, the sealed cave, the goblins' inn and the girl's room.
constexpr TalkRow kVillageTalk[] = {
    {2002, villages::SpringMan},
    {2003, villages::BathOldMan},
    {2004, villages::GratefulOldMan},
    {2005, villages::SpringWoman},
    {2006, villages::TownVisitors},
    {2007, villages::TreeOldMan},
    {2008, villages::StreetChild},
    {2009, villages::StreetVillager},
    {2010, villages::TownVisitors},
    {2011, villages::GirlAndDog},
    {2012, villages::Dog},
    {2101, villages::NewFather},
    {2102, villages::NewMother},
    {2103, villages::FearfulOldMan},
    {2104, villages::BabyBookshelf},
    {2201, villages::VillageChief},
    {2202, villages::ChiefsChild},
    {2203, villages::HopefulWoman},
    {2204, villages::DoubtingVillager},
    {2205, villages::ReassuredOldMan},
    {2206, villages::RudeChild},
    {2207, villages::ChiefsBookshelf},
    {2208, villages::BonsaiBookshelf},
    {2401, villages::WorriedVillager},
    {2402, villages::QuakeCountingChild},
    {2403, villages::HungryOldMan},
    {2404, villages::PrankBookshelf},
    {2501, villages::SpringInnkeeper},
    {2502, villages::MotherAndSon},
    {2503, villages::MotherAndSon},
    {2701, villages::ShopOwner},
    {2702, villages::ShopClerk},
    {2703, villages::PopularityBookshelf},
    {40201, villages::CartGnome},
    {40202, villages::GetOffGnome},
    {40301, villages::WelcomeGnome},
    {40302, villages::OpenHousesGnome},
    {40303, villages::TradingGnome},
    {40304, villages::GoblinWarningGnome},
    {40305, villages::AfterWorkGnomes},
    {40306, villages::AfterWorkGnomes},
    {40307, villages::GnomeInnkeeper},
    {40308, villages::GnomeShopkeeper},
    {40309, villages::RaidedGnome},
    {40310, villages::TreasureGnome},
    {40311, villages::FightingGnome},
    {40312, villages::ElderAgeGnome},
    {40313, villages::GnomeElder},
    {40314, villages::BuildingSiteGnome},
    {40315, villages::ScoldingGnome},
    {40316, villages::RunawayCartGnome},
    {40317, villages::Gatekeeper},
    {40410, villages::SealedCaveAltar},
    {50501, villages::GoblinLeader},
    {50502, villages::GoblinShopkeeper},
    {50503, villages::GoblinInnkeeper},
    {50504, villages::MushroomLady},
    {50506, villages::GirlsRoom},
    {40412, villages::SealedCaveSkeleton},
    {40415, villages::ShriekingSkeleton},
    {40416, villages::LostSkeleton},
    {40417, villages::DreadedSkeleton},
};

}  // namespace

// The tables are asked in a fixed order and the first that knows the id ends the search. The
// companions are regrouped before that, so it happens even when nobody answers.
ResultCode story::RunTalkScript(EventRunner& runner) {
  runner.RegroupCompanions();
  if (RunHomeTownTalkScript(runner)) return ResultCode::kNone;
  if (RunLakeVillageTalkScript(runner)) return ResultCode::kNone;
  // The furniture is asked only when no village row has answered. The window is closed here for
  // both tables, so their conversations may end with it still open.
  if (PlayConversation(kVillageTalk, runner, runner.Playing().sceneArgument) ||
      PlayConversation(kFurniture, runner, runner.Playing().sceneArgument)) {
    runner.ShowMessageWindow(nullptr);
    return ResultCode::kNone;
  }
  return ResultCode::kTalkNotHandled;
}

// The array is static because the returned span only points at it; a plain local would be gone by
// the time the caller reads the rows.
std::span<const TalkTable> TalkTables() {
  static const TalkTable tables[] = {
      {"home town", HomeTownTalkRows()},
      {"lake village", LakeVillageTalkRows()},
      {"villages", kVillageTalk},
      {"furniture", kFurniture},
  };
  return tables;
}

// Asks the same four tables as RunTalkScript, but without playing anything. A new table has to be
// added here, in RunTalkScript and in TalkTables together, or the examine key would pass over ids
// that do have a conversation.
bool HasConversation(int32_t talkId) {
  return HasHomeTownConversation(talkId) || HasLakeVillageConversation(talkId) ||
         FindRow<TalkRow>(kVillageTalk, &TalkRow::talkId, talkId) ||
         FindRow<TalkRow>(kFurniture, &TalkRow::talkId, talkId);
}
