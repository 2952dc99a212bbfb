// The scenes on the way to the labyrinth and inside it: the four spirits' talks with their places
// around the heroine, one wait for all, each sent away only when the scene made it and its lines
// left out when she does not have it; the lake village's errand by its flag; the goblins' inn.
#include "scripts/story/story_room_fixture.h"
#include "scripts/story_flags.h"

#include <string>

#include "actors/spirits.h"
#include "texts/stage5.h"

namespace {

using namespace texts::stage5;

// Plays the entry and exit scenes of the later rooms with the heroine at a fixed x, so that the
// spirits' places can be measured from her. Tables of cases build a room, set the flags, run Enter
// or Leave, and compare the fixture's logs with the expected line counts, tunes, fades and flag
// values. Room frees the entity pools, so villagers are placed after it and pointers from an
// earlier room must not be used. Flags stay in the runner across rooms and are cleared or set by
// hand between cases.
constexpr int32_t kVanishing = 19;
constexpr int32_t kHeroX = 9600;

class Stage5Test : public StoryRoomTest {
 protected:
  // Hides the fixture's Room, which is not virtual, so calls in this class start at kHeroX, column
  // 30 of 72, with space on both sides for spirits and villagers.
  void Room(int32_t id, std::vector<int32_t> spirits, std::vector<int32_t> out = {}) {
    StoryRoomTest::Room(id, spirits, out, kHeroX);
  }
  // The record a spirit had in the scene, also after it has left.
  static Companion* Record(int32_t kind) {
    // There is no test of `active` here, unlike FindSpirit, so a spirit that has finished leaving
    // is still found while its record is in the pool.
    for (Companion* c : gg.g_CompanionPool)
      if (c && c->kind == kind) return c;
    return nullptr;
  }
  static std::vector<int32_t> All() { return {kWind, kWater, kFire, kEarth}; }
  // Whoever said the line, of those the scene had out.
  int CountBy(const Entity* who) const {
    int n = 0;
    // Adds 1 for a match and 0 otherwise. The pointers are compared, not followed, so the speaker
    // may already be inactive.
    for (const SaidLine& l : said) n += l.speaker == who;
    return n;
  }
};

// `ahead` is measured in x from the heroine, who faces right, so a negative value is behind her;
// 480 is a cell and a half.
struct Spot {
  int32_t kind, ahead, above;
};

TEST_F(Stage5Test, TheFourSpiritsGatherAroundHerTalkAndLeave) {
  const struct {
    const char* what;
    int32_t area, flag;
    std::vector<Spot> spots;
    size_t lines;
    bool tune, letterbox;
    std::array<int32_t, 2> view;  // where the camera is put (clamped to the room)
  } cases[] = {
      {"on the road", 50100, 280,
       {{kWind, 480, 240}, {kWater, -480, 240}, {kEarth, 800, -80}, {kFire, -800, -80}}, 13, true, true, {0, 4800}},
      {"before the maze", 50500, 291,
       {{kWind, 480, 240}, {kWater, -480, 240}, {kEarth, 800, -80}, {kFire, -800, -80}}, 9, true, false, {0, 640}},
      {"the deepest part", 50600, 292,
       {{kWind, -480, 240}, {kWater, 480, 240}, {kEarth, -800, -80}, {kFire, 800, -80}}, 7, false, false, {640, 640}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    runner->ClearFlags(1);
    Room(c.area, All());
    const int32_t heroY = GetPlayer()->y;
    EXPECT_EQ(Enter(), 0);
    EXPECT_EQ(said.size(), c.lines);
    EXPECT_EQ(runner->GetFlag(FlagId{c.flag}), 1);
    ASSERT_FALSE(fades.empty());
    EXPECT_EQ(fades[0].steps, 100);
    EXPECT_EQ(fades[0].fromRed, 255);
    // firstView is taken on the scene's first watched step, before later camera moves can change
    // it.
    EXPECT_EQ(firstView, c.view);
    EXPECT_EQ(Played(played, &tunes[15]), c.tune);
    EXPECT_EQ(gg.g_CurrentBgm, &areaTune);
    // letterboxMost is the largest amount seen during the scene, so 1000 means the bars closed
    // fully at some point; the line below checks that they are gone again at the end.
    EXPECT_EQ(letterboxMost == 1000, c.letterbox);
    EXPECT_EQ(runner->Staging().letterboxAmount, 0);
    for (const Spot& s : c.spots) {
      Companion* spirit = Record(s.kind);
      ASSERT_NE(spirit, nullptr) << s.kind;
      // Wind on the road should stand at 9600 + 480 = 10080, so anything from 9880 to 10280
      // passes.
      EXPECT_NEAR(spirit->x - kHeroX, s.ahead, 200) << s.kind;
      // A spirit sent away early may be gone by the end of the scene while another is still
      // vanishing, so both count as leaving.
      EXPECT_TRUE(!spirit->active || spirit->state == kVanishing) << s.kind;
      EXPECT_GT(CountBy(spirit), 0) << s.kind;
      (void)heroY;
    }
    // Once only, kept.
    runner->SetFlag(FlagId{c.flag}, 0, 0);
    runner->ApplyKeptFlags();
    // The spirits are given to her again, so the silence below comes from the flag and not from a
    // lack of speakers.
    Room(c.area, All());
    Enter();
    EXPECT_TRUE(said.empty());
  }
}

TEST_F(Stage5Test, AMissingSpiritsLinesAreLeftOutAndOneAlreadyOutStays) {
  Room(50100, {kWind, kWater, kEarth}, {kEarth});
  Enter();
  // The same talk has 13 lines with all four spirits, in the table above.
  EXPECT_EQ(said.size(), 12u) << "the fire spirit's line is left out";
  EXPECT_FALSE(Said(ROAD_FIRE_THINK));
  EXPECT_EQ(FindSpirit(kFire), nullptr);
  Companion* earth = FindSpirit(kEarth);
  ASSERT_NE(earth, nullptr);
  EXPECT_NE(earth->state, kVanishing);
  // The flag goes up even with a spirit missing, so the shortened talk is not repeated once she
  // has all four.
  EXPECT_EQ(runner->GetFlag(flags::kSpiritsOnTheRoad), 1);
}

TEST_F(Stage5Test, TwoGoalsAndTheDoorThatNeverOpens) {
  const struct {
    const char* what;
    int32_t area, flag;
    std::vector<int32_t> spirits, out;
    size_t lines;
  } cases[] = {
      {"two goals", 50102, 281, {kWind, kEarth}, {}, 6},
      {"two goals alone", 50102, 281, {}, {}, 2},
      {"the door", 50404, 287, {kWind, kWater, kEarth}, {}, 7},
      {"the door, earth spirit out", 50404, 287, {kWind, kWater, kEarth}, {kEarth}, 7},
      {"the door alone", 50404, 287, {}, {}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    runner->ClearFlags(1);
    Room(c.area, c.spirits, c.out);
    Enter();
    EXPECT_EQ(said.size(), c.lines);
    EXPECT_EQ(runner->GetFlag(FlagId{c.flag}), 1);
    for (int32_t kind : c.spirits) {
      Companion* s = FindSpirit(kind);
      ASSERT_NE(s, nullptr);
      const bool wasOut = std::find(c.out.begin(), c.out.end(), kind) != c.out.end();
      // Checks both ways: a spirit the scene called must be vanishing, and one that was out before
      // must not be.
      EXPECT_EQ(s->state == kVanishing, !wasOut) << kind;
    }
  }
  // The earth spirit already out walked to its place behind her instead of appearing.
  Room(50404, {kEarth}, {kEarth});
  // Clearing after Room is as good as before it, since the flags are read when the scene plays.
  runner->ClearFlags(1);
  Enter();
  Companion* earth = FindSpirit(kEarth);
  ASSERT_NE(earth, nullptr);
  // The place is 9600 - 480 = 9120, and 8820 to 9420 is accepted.
  EXPECT_NEAR(earth->x - kHeroX, -480, 300);
}

// One flag carries the whole errand. The village raises 0 to 1, the sturdy door takes 1 or 2 to 3,
// and the house takes 2 or 3 to 4; other values in the table pass through unchanged and without a
// word. `secondThere` is about villager 50322, whom the house removes while the flag is 0 or 1.
TEST_F(Stage5Test, TheLakeVillageErrandFollowsItsFlag) {
  const struct {
    const char* what;
    int32_t area, before, after;
    size_t lines;
    bool secondThere;
  } cases[] = {
      {"first visit", 50300, 0, 1, 11, true},
      {"village later", 50300, 1, 1, 0, true},
      {"house before", 50302, 0, 0, 0, false},
      {"house, errand taken", 50302, 1, 1, 0, false},
      {"house, overheard", 50302, 2, 4, 11, true},
      {"house, overheard after the door", 50302, 3, 4, 11, true},
      {"house later", 50302, 4, 4, 0, true},
      {"house at the end", 50302, 5, 5, 0, true},
      {"the sturdy door", 50307, 1, 3, 8, true},
      {"the sturdy door, told", 50307, 2, 3, 8, true},
      {"the door once seen", 50307, 3, 3, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    runner->ClearFlags(1);
    // This has to follow ClearFlags, which would wipe the starting value.
    runner->SetFlag(flags::kLakeVillage, c.before, 0);
    Room(c.area, All());
    Place(50301, chars::Kind::kGnome, 11200, 14, 0);
    Place(50321, chars::Kind::kGnome, 11520, 14, 0);
    Place(50322, chars::Kind::kGnome, 12160, 14, 0);
    // Done before the scene so that the 0 expected for slot 1 at the sturdy door is the scene's
    // work.
    SetSpiritState(1, 2);
    EXPECT_EQ(Enter(), 0);
    EXPECT_EQ(said.size(), c.lines);
    EXPECT_EQ(runner->GetFlag(flags::kLakeVillage), c.after);
    EXPECT_EQ(FindEntityById(50322) != nullptr, c.secondThere);
    if (c.area == 50307 && c.lines > 0) { EXPECT_EQ(gg.g_Progress.spirits[1].state, 0) << "the water spirit's slot"; }
  }
  // The villager's lines are his; the overheard ones the two villagers'.
  runner->ClearFlags(1);
  Room(50300, All());
  Character* villager = Place(50301, chars::Kind::kGnome, 11200, 14, 0);
  Enter();
  ExpectSaidBy(VILLAGE_VILLAGER_DENIES, villager);
  EXPECT_EQ(runner->GetFlag(flags::kLakeVillage), 1);
  runner->SetFlag(flags::kLakeVillage, 0, 0);
  // The same two steps as for the once-only talks, with the opposite result: nothing stored comes
  // back, so the 0 set by hand stands.
  runner->ApplyKeptFlags();
  EXPECT_EQ(runner->GetFlag(flags::kLakeVillage), 0) << "not kept";
}

// The flags are not cleared between the two rounds, so a once-only flag would leave the second
// without its nine lines.
TEST_F(Stage5Test, TheGoblinsGreetHerAtTheirInnOnEveryEntry) {
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    Room(50502, {});
    Character* g1 = Place(50501, chars::Kind::kPouncerGoblin, 11200, 14, 0);
    Place(50502, chars::Kind::kSpitterGoblin, 11840, 14, 0);
    Character* g3 = Place(50503, chars::Kind::kBomberGoblin, 12480, 14, 0);
    Enter();
    EXPECT_EQ(said.size(), 9u);
    EXPECT_EQ(said[0].speaker, g1);
    EXPECT_EQ(said[0].plate, std::string(g1->name));
    EXPECT_EQ(gg.g_StageTimer.on, 0);
    // He is placed at 12480, so the scene has moved him 1180 to the right.
    EXPECT_EQ(g3->x, 13660) << "goblin 3 went behind the counter";
    int blackFades = 0;
    // Watch logs a fade once, on its first step, so this counts fades started. The last entry,
    // 223, picks these out from other fades of 100 steps.
    for (const FadeSeen& f : fades) blackFades += f.steps == 100 && f.last == 223;
    EXPECT_EQ(blackFades, 2) << "to black and back";
    EXPECT_TRUE(Played(played, &tunes[14]));
    EXPECT_EQ(gg.g_CurrentBgm, &areaTune);
  }
}

TEST_F(Stage5Test, AtTheLabyrinthsEntranceTheFourAnswerInTurn) {
  Room(50307, All());
  EXPECT_EQ(Leave(99), 0);
  ASSERT_FALSE(said.empty());
  said.erase(said.begin());  // the question
  // The count is taken after the question has been dropped.
  EXPECT_EQ(said.size(), 17u);
  const Spot spots[] = {{kWind, 640, 400}, {kWater, -640, -160}, {kFire, 960, -160}, {kEarth, -960, 400}};
  for (const Spot& s : spots) {
    Companion* spirit = FindSpirit(s.kind);
    ASSERT_NE(spirit, nullptr);
    EXPECT_NEAR(spirit->x - kHeroX, s.ahead, 200) << s.kind;
    // Unlike the talks on entry, this scene leaves the spirits it called in place.
    EXPECT_NE(spirit->state, kVanishing) << "they go in with her";
  }
  // The answers in turn: the earth, water, fire (silent) and wind spirits.
  const size_t n = said.size();
  // Counted back from the end: with 17 lines, the four answers are at indices 13 to 16.
  EXPECT_EQ(said[n - 4].speaker, FindSpirit(kEarth));
  EXPECT_EQ(said[n - 3].speaker, FindSpirit(kWater));
  EXPECT_EQ(said[n - 2].speaker, FindSpirit(kFire));
  EXPECT_EQ(said[n - 2].text, SILENT_DOTS);
  EXPECT_EQ(said[n - 1].speaker, FindSpirit(kWind));
  EXPECT_EQ(gg.g_TransitionRequest.exitNumber, 99) << "the exit stays pending";
  // The view ends on the last of them to speak.
  const Entity* last = said[n - 1].speaker;
  ASSERT_NE(last, nullptr);
  EXPECT_GE(last->x, camera.viewX);
  // Together with the line above, this asks for the speaker's whole width to be inside the view,
  // not just one edge.
  EXPECT_LE(last->x + last->width, camera.viewX + camera.viewWidth);
}

}  // namespace
