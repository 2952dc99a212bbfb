// The goblins' trap and their flight before the earth spirit, played whole: who says what with
// which plate, the heroine's moves, the camera, the chest, the trapdoor broken row by row, the
// tunes, the request into the sealed pit, and both scenes again on a second entry; with a goblin
// missing from the room the rest still plays.
#include "scripts/story/story_room_fixture.h"
#include "scripts/story_flags.h"

#include <algorithm>

#include "actors/actor_pools.h"
#include "texts/goblins.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/gimmick.h"

namespace {

using namespace texts::goblins;

constexpr int32_t kTrapRoom = 40405, kFlightRoom = 40503, kSealedPit = 40406;
constexpr chars::Kind kGoblinKinds[3] = {chars::Kind::kPouncerGoblin, chars::Kind::kSpitterGoblin,
                                        chars::Kind::kBomberGoblin};
constexpr int32_t kGoblinIds[3] = {40401, 40402, 40403};

class GoblinsTest : public StoryRoomTest {
 protected:
  // The goblins of the room, the ones listed missing; null for those.
  std::array<Character*, 3> PlaceGoblins(std::array<int32_t, 3> x, std::vector<int> missing = {}) {
    std::array<Character*, 3> g{};
    for (int i = 0; i < 3; ++i)
      if (std::find(missing.begin(), missing.end(), i) == missing.end())
        g[i] = Place(kGoblinIds[i], kGoblinKinds[i], x[i], 14);
    return g;
  }
  // The trap's room: a floor at row 14 whose trapdoor (columns 41 and 42, rows 14 to 19) stands
  // over a shaft down to a floor at row 28, below the view.
  std::array<Character*, 3> TrapRoom(std::vector<int32_t> spirits = {}, std::vector<int> missing = {}) {
    Floor(14);
    Clear(41, 20, 27);
    Clear(42, 20, 27);
    PlaceHeroine(kTrapRoom, 1600, 14 * 320, spirits);
    return PlaceGoblins({14720, 15680, 16640}, missing);
  }
  std::array<Character*, 3> FlightRoom(std::vector<int32_t> spirits = {kEarth}, std::vector<int> missing = {}) {
    Floor(14);
    PlaceHeroine(kFlightRoom, 1600, 14 * 320, spirits);
    return PlaceGoblins({5760, 6400, 7040}, missing);
  }
  static Gimmick* Chest() {
    for (Gimmick* g : gg.g_GimmickPool)
      if (g && g->active && g->kind == 606) return g;
    return nullptr;
  }
  // The step on which each row of the trapdoor was found broken, bottom row first.
  void Watch(EventRunner& r) override {
    StoryRoomTest::Watch(r);
    for (int row = 19; row >= 14; --row)
      if (brokenAt[19 - row] < 0 && gg.g_MapGrid[41][row][0].block == 0 && gg.g_MapGrid[42][row][0].block == 0 &&
          area->areaId == kTrapRoom)
        brokenAt[19 - row] = watchedSteps;
    if (Player* p = GetPlayer()) {
      lowest = std::max(lowest, p->y + p->height);
      // On her way, not put at her place: she is seen between the door and the goblins.
      if (p->x > 3200 && p->x < 8000) ranThrough = true;
    }
    if (gg.g_Camera && gg.g_Camera->targetX == 11200 && gg.g_Camera->targetY == 640) cameraOnGoblins = true;
  }
  std::array<int32_t, 6> brokenAt{-1, -1, -1, -1, -1, -1};
  int32_t lowest = 0;
  bool cameraOnGoblins = false;
  bool ranThrough = false;
};

TEST_F(GoblinsTest, TheTrapArguesDropsTheChestBreaksTheFloorAndSendsHerIntoThePit) {
  const auto g = TrapRoom({kWind, kWater});
  Player* heroine = GetPlayer();
  ASSERT_NE(heroine->SummonSpirit(0), nullptr);
  EXPECT_EQ(Enter(), 0);

  // Her spirits went before the room came in, and every order slot was free for the scene.
  EXPECT_EQ(FindSpirit(kWind), nullptr);
  EXPECT_EQ(gg.g_Progress.spirits[0].companionOut, 0);
  // The plates, colours and voices of the three.
  const int32_t voices[3] = {1000, 5000, 3000};
  const char* plates[3] = {GOBLIN_1, GOBLIN_2, GOBLIN_3};
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(g[i]->name, plates[i]);
    EXPECT_EQ(g[i]->nameColour, 0x008000);
    EXPECT_EQ(g[i]->voice, voices[i]);
  }
  // The argument in order, each by its speaker.
  const struct {
    const char* text;
    const Entity* by;
  } lines[] = {
      {TRAP_G1_EASY_PREY, g[0]},      {TRAP_G2_NOTHING, g[1]},       {TRAP_HEROINE_FOUND_YOU, heroine},
      {TRAP_G2_WHO_ARE_YOU, g[1]},    {TRAP_G3_A_SPY, g[2]},         {TRAP_G1_OUR_TERRITORY, g[0]},
      {TRAP_G2_THEY_RAN, g[1]},       {TRAP_HEROINE_LIAR, heroine},  {TRAP_G3_NOT_STINGY, g[2]},
      {TRAP_HEROINE_GIVE_BACK, heroine}, {TRAP_G2_SCARY_KIDS, g[1]}, {TRAP_G3_NEVER_WANTED, g[2]},
      {TRAP_G2_JUST_A_JOKE, g[1]},    {TRAP_HEROINE_NO_EXCUSE, heroine}, {TRAP_G1_IN_THE_BOX, g[0]},
      {TRAP_HEROINE_NEVER_AGAIN, heroine}, {TRAP_G1_NOW, g[0]},      {TRAP_G2_AYE, g[1]},
      {UNKNOWN, heroine},             {TRAP_G3_IT_WORKED, g[2]},     {TRAP_G1_NEVER_OUT, g[0]},
  };
  ASSERT_EQ(said.size(), std::size(lines));
  for (size_t i = 0; i < said.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(said[i].text, Cells(lines[i].text));
    EXPECT_EQ(said[i].speaker, lines[i].by);
  }
  EXPECT_EQ(said[18].plate, std::string(heroine->name)) << "her \"？？？？\" is her own line";

  EXPECT_TRUE(ranThrough) << "she runs in";
  EXPECT_TRUE(cameraOnGoblins);
  // The argument's tune, then silence for the fall.
  EXPECT_TRUE(Played(played, &tunes[11]));
  EXPECT_EQ(gg.g_CurrentBgm, nullptr);
  // The chest landed on the floor beside the trapdoor, with the quake.
  Gimmick* chest = Chest();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->x, 13760);
  EXPECT_EQ(chest->y + chest->height, 14 * 320);
  EXPECT_TRUE(shaken);
  // The trapdoor broke from the bottom row up, 20 steps apart.
  for (int i = 0; i < 6; ++i) ASSERT_GE(brokenAt[i], 0) << "row " << 19 - i;
  for (int i = 1; i < 6; ++i) EXPECT_NEAR(brokenAt[i] - brokenAt[i - 1], 20, 2);
  // Goblin 3 came to the edge, facing left; she fell and stays inside the room.
  EXPECT_EQ(g[2]->x, 13760);
  EXPECT_EQ(g[2]->facing, 0);
  EXPECT_GT(heroine->y, 14 * 320) << "she fell through the trapdoor";
  EXPECT_LE(lowest, area->height);
  const core::TransitionRequest& r = gg.g_TransitionRequest;
  EXPECT_EQ(r.exitNumber, 0);
  EXPECT_EQ(r.areaId, kSealedPit);
  EXPECT_EQ(r.arrivalId, 0);
  EXPECT_EQ(r.Kind(), core::TransitionKind::kMoveInPlay);
}

TEST_F(GoblinsTest, TheTrapPlaysAgainOnEveryEntryAndInSilenceWithoutMusic) {
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    FreeEntityPools();
    CreateEntityPools();
    gg.g_GameMode = entry == 0 ? kGameModeDemo : kGameModeSilentDemo;
    gg.g_CurrentBgm = nullptr;
    TrapRoom();
    gg.ClearTransition();
    Enter();
    EXPECT_EQ(said.size(), 21u);
    EXPECT_EQ(Played(played, &tunes[11]), entry == 0);
    EXPECT_EQ(gg.g_TransitionRequest.areaId, kSealedPit);
    EXPECT_EQ(gg.g_MapGrid[41][14][0].block, 0);
  }
}

TEST_F(GoblinsTest, MissingGoblinsAreLeftOutAndTheTrapStillSprings) {
  TrapRoom({}, {1, 2});
  EXPECT_EQ(Enter(), 0);
  for (const SaidLine& l : said) EXPECT_TRUE(l.speaker == GetPlayer() || l.speaker == FindEntityById(40401));
  EXPECT_TRUE(Said(TRAP_G1_NOW));
  EXPECT_FALSE(Said(TRAP_G2_AYE));
  EXPECT_EQ(gg.g_MapGrid[42][14][0].block, 0);
  EXPECT_EQ(gg.g_TransitionRequest.areaId, kSealedPit);
  // With nobody at all the floor breaks too.
  FreeEntityPools();
  CreateEntityPools();
  TrapRoom({}, {0, 1, 2});
  gg.ClearTransition();
  Enter();
  EXPECT_EQ(gg.g_TransitionRequest.areaId, kSealedPit);
}

TEST_F(GoblinsTest, TheFlightFadesInFromWhiteTheSpiritAppearsAndTheGoblinsRun) {
  const auto g = FlightRoom();
  Player* heroine = GetPlayer();
  EXPECT_EQ(Enter(), 0);
  ASSERT_FALSE(fades.empty());
  EXPECT_EQ(fades[0].steps, 150);
  EXPECT_EQ(fades[0].first, 1);
  EXPECT_EQ(fades[0].last, 245);
  EXPECT_EQ(fades[0].fromRed, 255);
  EXPECT_TRUE(Played(played, &tunes[14]));
  EXPECT_EQ(gg.g_CurrentBgm, &areaTune) << "the area's tune after the scene";

  Companion* spirit = nullptr;
  for (Companion* c : gg.g_CompanionPool)
    if (c && c->kind == kEarth) spirit = c;
  ASSERT_NE(spirit, nullptr);
  ExpectSaidBy(FLIGHT_EARTH_ME_TOO, spirit);
  ExpectSaidBy(FLIGHT_EARTH_REBUKE, spirit);
  ExpectSaidBy(FLIGHT_G3_FELL_FOR_IT, g[2]);
  ExpectSaidBy(FLIGHT_G1_RETREAT, g[0]);
  ExpectSaidBy(FLIGHT_HEROINE_I_AM, heroine);
  EXPECT_EQ(said.back().text, Cells(FLIGHT_HEROINE_STOP));
  EXPECT_EQ(said.size(), 17u);
  EXPECT_EQ(spirit->state, CompanionAction::kVanish) << "the spirit called for the scene leaves";
  EXPECT_NEAR(heroine->x, 3840, 320);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(g[i]->active) << "goblin " << i + 1 << " left the room";
    EXPECT_GT(g[i]->x, 5760 + 640 * i - 1) << "they ran right";
  }
}

TEST_F(GoblinsTest, TheFlightWithTheSpiritOutOrNotOwned) {
  // Out already: he walks over and stays.
  auto g = FlightRoom();
  Companion* out = GetPlayer()->SummonSpirit(3);
  ASSERT_NE(out, nullptr);
  Enter();
  EXPECT_TRUE(out->active);
  EXPECT_NE(out->state, CompanionAction::kVanish);
  ExpectSaidBy(FLIGHT_EARTH_ME_TOO, out);
  // Not owned: his lines are left out, the rest plays; a second entry plays it all again.
  for (int entry = 0; entry < 2; ++entry) {
    FreeEntityPools();
    CreateEntityPools();
    g = FlightRoom({});
    Enter();
    EXPECT_FALSE(Said(FLIGHT_EARTH_ME_TOO));
    EXPECT_TRUE(Said(FLIGHT_G1_EARTH_SPIRIT));
    EXPECT_EQ(said.size(), 15u);
    for (Character* c : g) EXPECT_FALSE(c->active);
  }
}

}  // namespace

namespace {

class GoblinTankTest : public StoryRoomTest {
 protected:
  void SetUp() override {
    StoryRoomTest::SetUp();
    Floor(13);
  }
  void Room(std::vector<int32_t> spirits) {
    FreeEntityPools();
    CreateEntityPools();
    gg.g_Boss = nullptr;
    PlaceHeroine(40601, 960, 13 * 320, spirits);
  }
  static std::vector<Character*> Goblins() {
    std::vector<Character*> v;
    for (Character* c : gg.g_CharacterPool)
      if (c && (c->kind == chars::Kind::kBomberGoblin || c->kind == chars::Kind::kSpitterGoblin ||
                c->kind == chars::Kind::kPouncerGoblin))
        v.push_back(c);
    return v;
  }
};

TEST_F(GoblinTankTest, TheFirstMeetingDrivesTheTankInAndTheGoblinsShowItOff) {
  Room({kEarth});
  EXPECT_EQ(Enter(), 0);
  ASSERT_NE(gg.g_Boss, nullptr);
  EXPECT_EQ(gg.g_Boss->kind, chars::Kind::kGoblinTank);
  EXPECT_EQ(gg.g_Boss->x, 5760) << "it drove in to its place";
  EXPECT_EQ(GetPlayer()->bossFraming, 1);
  EXPECT_EQ(said.size(), 17u);
  EXPECT_EQ(said[0].text, TANK_HEROINE_WHERE);
  EXPECT_EQ(said[0].plate, GetPlayer()->name);
  for (const char* line : {TANK_HEROINE_ALARM, TANK_HEROINE_NOT_STRONG}) {
    const int i = Find(line);
    ASSERT_GE(i, 0);
    EXPECT_EQ(said[i].speaker, GetPlayer());
    EXPECT_EQ(said[i].plate, UNKNOWN) << "she is not named here";
  }
  // The three came out of the tank with their plates and went back in.
  const auto goblins = Goblins();
  ASSERT_EQ(goblins.size(), 3u);
  for (Character* g : goblins) {
    EXPECT_FALSE(g->active);
    EXPECT_EQ(g->nameColour, 0x008000);
  }
  for (Character* g : goblins)
    if (g->kind == chars::Kind::kBomberGoblin) ExpectSaidBy(TANK_G3_PRESENTS, g);
  EXPECT_TRUE(Played(played, &tunes[14]));
  EXPECT_EQ(gg.g_CurrentBgm, &areaTune);
  EXPECT_EQ(runner->GetFlag(flags::kTankMet), 1);
  runner->SetFlag(flags::kTankMet, 0, 0);
  runner->ApplyKeptFlags();
  EXPECT_EQ(runner->GetFlag(flags::kTankMet), 1) << "kept";

  // Later the tank waits at its place, with no talk.
  Room({kEarth});
  Enter();
  ASSERT_NE(gg.g_Boss, nullptr);
  EXPECT_EQ(gg.g_Boss->x, 8120);
  EXPECT_TRUE(said.empty());
  EXPECT_TRUE(Goblins().empty());
  EXPECT_EQ(GetPlayer()->bossFraming, 1);
  EXPECT_EQ(gg.g_CurrentBgm, &areaTune);
}

TEST_F(GoblinTankTest, WithoutTheEarthSpiritHisLinesAreLeftOut) {
  Room({});
  Enter();
  EXPECT_EQ(said.size(), 14u);
  EXPECT_FALSE(Said(TANK_EARTH_CREDIT));
  EXPECT_EQ(runner->GetFlag(flags::kTankMet), 1);
}

}  // namespace
