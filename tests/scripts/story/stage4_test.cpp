// The gnome village's scenes, entering and leaving: each with the spirits it calls owned, already
// out or missing, what is said by whom, the spirits sent away only when the scene made them, the
// tunes, the fades and the once-only flags.
#include "scripts/story/story_room_fixture.h"
#include "scripts/story_flags.h"

#include <string>

#include "texts/stage4.h"

namespace {

using namespace texts::stage4;

// Plays the entry and exit scenes of several rooms and reads them back from what the fixture's
// Watch notes while they run. A test builds a room with Room, adds villagers with Place, then
// calls Enter or Leave, which empty the said and played logs and play the scene to its end. Room
// must come before Place, because it frees the entity pools. Flags belong to the runner and
// outlive a new room, so they are cleared where a once-only scene has to play again. A spirit
// still active in state kVanishing counts as sent away.
constexpr int32_t kVanishing = 19;

class Stage4Test : public StoryRoomTest {
 protected:
  static std::vector<std::string> Lines(std::initializer_list<const char*> texts) {
    std::vector<std::string> v;
    for (const char* t : texts) v.push_back(t);
    return v;
  }
};

// A row with empty lines expects a silent scene that still raises its flag, so the moment is spent
// even when the spirit is missing.
struct OnceCase {
  const char* what;
  int32_t area, flag;
  // `out` has to be a subset of `spirits`: Room summons through the slot FindSpiritSlot finds
  // among those she owns.
  std::vector<int32_t> spirits, out;
  std::vector<std::string> lines;
  int32_t spiritKind;  // the spirit the scene calls
  bool leaves;         // it leaves after the scene
};

TEST_F(Stage4Test, OnceOnlyMomentsOnTheWayAndInTheTemple) {
  const OnceCase cases[] = {
      {"scorpion, no fire spirit", 40101, 260, {}, {}, Lines({SCORPION_HEROINE_PICTURE_BOOK}), kFire, false},
      {"scorpion, fire spirit called", 40101, 260, {kFire}, {},
       Lines({SILENT_DOTS, SCORPION_HEROINE_WHAT, SCORPION_FIRE_WARNING, SCORPION_HEROINE_YOUR_MAGIC, SILENT_DOTS,
              SCORPION_HEROINE_WAIT}),
       kFire, true},
      {"scorpion, fire spirit out", 40101, 260, {kFire}, {kFire},
       Lines({SILENT_DOTS, SCORPION_HEROINE_WHAT, SCORPION_FIRE_WARNING}), kFire, false},
      {"magma, no water spirit", 40203, 261, {kFire}, {}, {}, kWater, false},
      {"magma, water spirit", 40203, 261, {kWater}, {},
       Lines({MAGMA_WATER_WARNING, MAGMA_HEROINE_FEAR, MAGMA_WATER_BUBBLES}), kWater, true},
      {"block lesson, no earth spirit", 40500, 263, {kWater}, {}, {}, kEarth, false},
      {"block lesson", 40500, 263, {kEarth}, {},
       Lines({BLOCKS_EARTH_DEEPEST, BLOCKS_EARTH_MY_POWER, BLOCKS_HEROINE_STARS, BLOCKS_EARTH_UP_DOWN,
              BLOCKS_EARTH_REMEMBER, BLOCKS_EARTH_F8, BLOCKS_EARTH_GAME_OVER, BLOCKS_EARTH_SET_OFF}),
       kEarth, true},
      {"dead end, no earth spirit", 40502, 267, {}, {}, {}, kEarth, false},
      {"dead end, earth spirit out", 40502, 267, {kEarth}, {kEarth},
       Lines({DEADEND_HEROINE_ASK, DEADEND_EARTH_UP, DEADEND_HEROINE_ABOVE, DEADEND_EARTH_BREAK_CLIMB,
              DEADEND_HEROINE_HARD, DEADEND_EARTH_COLOURED, DEADEND_HEROINE_KIND, DEADEND_HEROINE_SUM_UP}),
       kEarth, false},
  };
  for (const OnceCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows share flags: 260 serves three of them, so without this the second scorpion row would
    // find its moment already spent.
    runner->ClearFlags(1);
    Room(c.area, c.spirits, c.out);
    // watchedSteps is a running total that Enter does not reset, so the scene's own length is the
    // difference.
    const int32_t before = watchedSteps;
    EXPECT_EQ(Enter(), 0);
    EXPECT_EQ(Texts(), c.lines);
    EXPECT_EQ(runner->GetFlag(FlagId{c.flag}), 1);
    Companion* spirit = FindSpirit(c.spiritKind);
    // The emptiness test comes first because lines[0] does not exist for a silent row. The fire
    // spirit's rows are left out as well: SCORPION_FIRE_WARNING is their third line, past the two
    // looked at here.
    if (!c.lines.empty() && c.lines[0] != SCORPION_HEROINE_PICTURE_BOOK && c.spiritKind != kFire) {
      ASSERT_NE(spirit, nullptr);
      EXPECT_EQ(said[0].speaker == spirit || said[1].speaker == spirit, true);
    }
    // FindSpirit returns active companions alone, so the state is compared where one is still in
    // the room; silent rows have none.
    if (spirit) { EXPECT_EQ(spirit->state == kVanishing, c.leaves); }
    if (c.lines.size() == 1) { EXPECT_GE(watchedSteps - before, 50) << "she waits before speaking alone"; }
    // The flag is kept: the moment does not come again.
    runner->SetFlag(FlagId{c.flag}, 0, 0);
    // Restores the stored value of a kept flag, undoing the zero set just before. A flag that was
    // not kept would stay 0 and the next Enter would play the moment again.
    runner->ApplyKeptFlags();
    Enter();
    EXPECT_TRUE(said.empty());
  }
  // The lesson names the key that gives up, and plays with a tune of its own, the area's after.
  runner->ClearFlags(1);
  Room(40500, {kEarth});
  Enter();
  EXPECT_NE(std::string(BLOCKS_EARTH_F8).find("F8"), std::string::npos);
  // SetUp points music slot i at tunes[i], so this asks whether slot 15 was current on some step,
  // by address.
  EXPECT_TRUE(Played(played, &tunes[15]));
  EXPECT_EQ(gg.g_CurrentBgm, &areaTune);
}

TEST_F(Stage4Test, TheGnomeWelcomesHerOnceWithTheVillageTuneAlreadyPlaying) {
  Room(40300, {});
  // Cells are 320 wide, so 4800 is column 15, five cells ahead of the heroine at 3200, on the
  // floor of row 14.
  Character* gnome = Place(40301, chars::Kind::kGnome, 4800, 14, 0);
  EXPECT_EQ(Enter(), 0);
  ASSERT_FALSE(fades.empty());
  EXPECT_EQ(fades[0].steps, 100);
  // A fade up from black would start at red 0; 255 shows that it starts bright.
  EXPECT_EQ(fades[0].fromRed, 255);
  EXPECT_EQ(fades[0].last, 245);
  ASSERT_FALSE(played.empty());
  // Watch logs the current tune on its first step and SetUp leaves g_CurrentBgm null, so a tune
  // started later would not be at the front of the log.
  EXPECT_EQ(played[0], &areaTune) << "the village's tune before the picture comes in";
  EXPECT_EQ(Texts(), Lines({GNOME_WELCOME, GNOME_HEROINE_UNDERGROUND, GNOME_AT_HOME}));
  EXPECT_EQ(said[0].speaker, gnome);
  EXPECT_EQ(said[1].speaker, GetPlayer());
  EXPECT_EQ(runner->GetFlag(flags::kGnomeWelcome), 1);
  // Without the gnome she still marvels; later entries are plain.
  runner->ClearFlags(1);
  // The new room frees the pools, and the gnome placed above goes with them.
  Room(40300, {});
  Enter();
  EXPECT_EQ(Texts(), Lines({GNOME_HEROINE_UNDERGROUND}));
  // Neither the room nor the flags are renewed here, so the flag from the entry before silences
  // this one.
  Enter();
  EXPECT_TRUE(said.empty());
}

// `tries` is true when she owns a wind, water or fire spirit; the earth spirit alone counts like
// none. The flags are not cleared between rows, so the scene has to play on each of the five
// entries.
TEST_F(Stage4Test, SheWakesInTheSealedPitAloneWithHerMagicSealed) {
  const struct {
    const char* what;
    std::vector<int32_t> spirits;
    bool tries;
  } cases[] = {
      {"wind", {kWind}, true}, {"water", {kWater}, true}, {"fire", {kFire}, true},
      {"only earth", {kEarth}, false}, {"none", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The same list is passed twice, so whatever she owns is already out and the scene has
    // something to take away.
    Room(40406, c.spirits, c.spirits);
    EXPECT_EQ(Enter(), 0);
    // Stricter than a look at kVanishing: a spirit still on its way out would be active and fail
    // this.
    for (int32_t kind : {kWind, kWater, kFire, kEarth}) EXPECT_EQ(FindSpirit(kind), nullptr);
    for (const core::SpiritSlot& s : gg.g_Progress.spirits) EXPECT_EQ(s.companionOut, 0);
    EXPECT_EQ(GetPlayer()->magicLocked, 1);
    // Room starts the stage time with on = 1, so 0 here is the scene's doing.
    EXPECT_EQ(gg.g_StageTimer.on, 0);
    EXPECT_EQ(Said(PIT_CALL_SPIRIT), c.tries);
    EXPECT_EQ(Said(PIT_NO_MAGIC), c.tries);
    EXPECT_EQ(said.size(), c.tries ? 8u : 4u);
    EXPECT_EQ(said.back().text, PIT_FIND_EXIT);
    EXPECT_EQ(gg.g_CurrentBgm, &areaTune);
    ASSERT_FALSE(statesSeen.empty());
    EXPECT_EQ(statesSeen[0], 5) << "she lies on the ground as the pit comes in";
  }
}

TEST_F(Stage4Test, TheTwoGnomesGreetHerAtTheWayDownOnEveryExit) {
  for (int exit = 0; exit < 2; ++exit) {
    Room(40103, {});
    Character* first = Place(40101, chars::Kind::kGnome, 4800, 14, 0);
    // Both gnomes stand to her right, 1600 and 2560 ahead of 3200.
    Character* second = Place(40102, chars::Kind::kGnome, 5760, 14, 0);
    EXPECT_EQ(Leave(99), 0);
    EXPECT_EQ(said.size(), 7u);
    EXPECT_EQ(said[0].speaker, first);
    EXPECT_EQ(said[2].speaker, second);
    EXPECT_EQ(said.back().text, GNOMES_HEROINE_THANKS);
    EXPECT_EQ(GetPlayer()->facing, 1) << "she faces the second gnome";
    EXPECT_EQ(gg.g_CurrentBgm, &tunes[11]) << "their tune plays on into the exit";
    EXPECT_EQ(gg.g_TransitionRequest.exitNumber, 99) << "the exit stays pending";
  }
}

// The spirits are owned but not out, so the scene has to fetch them. With wind alone the talk has
// 8 lines instead of 10: TEMPLE_WATER_GOBLINS and TEMPLE_HEROINE_EVEN_RUR drop out, and another
// line opens it.
TEST_F(Stage4Test, TheCompanionsTalkBeforeTheTempleByWhoSheHas) {
  const struct {
    const char* what;
    std::vector<int32_t> spirits;
    std::vector<std::string> lines;
  } cases[] = {
      {"wind, water and fire", {kWind, kWater, kFire},
       Lines({TEMPLE_FIRE_LEADS, TEMPLE_WIND_BAD_FEELING, TEMPLE_WIND_GIVE_UP, TEMPLE_HEROINE_SCARED,
              TEMPLE_WIND_DENIES, TEMPLE_HEROINE_DOUBTS, TEMPLE_WATER_GOBLINS, TEMPLE_HEROINE_EVEN_RUR,
              TEMPLE_HEROINE_CHEER, TEMPLE_WIND_ENERGETIC})},
      {"only wind", {kWind},
       Lines({TEMPLE_HEROINE_LEADS, TEMPLE_WIND_BAD_FEELING, TEMPLE_WIND_GIVE_UP, TEMPLE_HEROINE_SCARED,
              TEMPLE_WIND_DENIES, TEMPLE_HEROINE_DOUBTS, TEMPLE_HEROINE_CHEER, TEMPLE_WIND_ENERGETIC})},
      {"only water", {kWater},
       Lines({TEMPLE_WATER_HERE, TEMPLE_WATER_DANGERS, TEMPLE_WATER_BE_CAREFUL, TEMPLE_HEROINE_WORRIER,
              TEMPLE_HEROINE_SET_OFF})},
      {"none", {}, Lines({TEMPLE_HEROINE_LEADS})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Room(40303, c.spirits);
    EXPECT_EQ(Leave(99), 0);
    // The question first, then the talk.
    ASSERT_FALSE(said.empty());
    // The question is logged in said like an ordinary line; dropping it leaves the talk for the
    // table. The check above has to be fatal, since erasing from an empty vector is undefined.
    said.erase(said.begin());
    EXPECT_EQ(Texts(), c.lines);
    EXPECT_EQ(gg.g_TransitionRequest.exitNumber, 99);
    // The spirits fetched stay with her.
    for (int32_t kind : c.spirits) {
      Companion* s = FindSpirit(kind);
      ASSERT_NE(s, nullptr) << kind;
      EXPECT_NE(s->state, kVanishing);
    }
  }
}

}  // namespace
