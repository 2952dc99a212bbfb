// The touch scene's story cases played through the real scene director on the headless host,
// with the lines read by scripted Enter taps: the key lesson with the water spirit called,
// already out, or not owned at all, once only also across a retry's kept flags; and the earth
// spirit freed from its stone, joining the heroine and lifting the seal on her magic, also when
// the companion pool has no record left for it.
#include "scene/title/town_fixture.h"

#include <string>

#include "actors/companion.h"
#include "actors/spirits.h"
#include "texts/touch.h"
#include "world/item.h"
#include "scripts/story_flags.h"

namespace {

constexpr int32_t kWind = core::kWindSpirit, kFire = core::kFireSpirit, kWater = core::kWaterSpirit,
                  kEarth = core::kEarthSpirit;
constexpr FlagId kKeyLesson = flags::kKeyLesson, kEarthJoined = flags::kSealedCave;
constexpr uint32_t kTapGap = 250;

class TouchTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    gg.g_GameMode = kGameModePlay;
  }
  // Enter taps every kTapGap ms, far more than any scene here needs.
  void KeepTapping(int count) {
    std::vector<sys::ScriptedInput> in;
    for (int i = 0; i < count; ++i) {
      const uint32_t t = start + 600 + kTapGap * i;
      in.push_back({sys::ScriptedInput::Kind::kKey, t, input::kKeyEnter, true, 0});
      in.push_back({sys::ScriptedInput::Kind::kKey, t + 20, input::kKeyEnter, false, 0});
    }
    host->ScheduleInput(in);
  }
  // The scene as a pickup or a defeat plays it: the entity's id is the touch id.
  int32_t Touch(int32_t id) {
    // Out of her reach, so that the scene's own steps do not pick it up again.
    Item* thing = SpawnItem(2051, 320, 320);
    EXPECT_NE(thing, nullptr);
    if (!thing) return -1;
    thing->id = id;
    return ToInt(runner->PlayScene(SceneKind::kTouch, thing));
  }
  // Enter taps the scene took, by the time it ended.
  uint32_t TapsTaken() const { return Elapsed() < 600 ? 0 : (Elapsed() - 600) / kTapGap + 1; }
  static int CountActive(int32_t kind) {
    int n = 0;
    for (Companion* c : gg.g_CompanionPool) n += c && c->active && c->kind == kind;
    return n;
  }
  static int CountItems(int32_t kind) {
    int n = 0;
    for (Item* i : gg.g_ItemPool) n += i && i->active && i->kind == kind;
    return n;
  }
  // Records keep their kind after they leave the world: whether a spirit of that kind was set up.
  static bool EverSetUp(int32_t kind) {
    for (Companion* c : gg.g_CompanionPool)
      if (c && c->kind == kind) return true;
    return false;
  }
  static Companion* FindActive(int32_t kind) {
    for (Companion* c : gg.g_CompanionPool)
      if (c && c->active && c->kind == kind) return c;
    return nullptr;
  }
  // A few hundred world steps after the scene, as the play loop would run them.
  void RunWorld(int32_t worldSteps) {
    for (int32_t i = 0; i < worldSteps; ++i)
      for (Companion* c : gg.g_CompanionPool)
        if (c && c->active) c->Update();
  }
};

TEST_F(TouchTest, KeyLessonCallsTheWaterSpiritWhoLeavesAfterwards) {
  GetPlayer()->AddSpirit(kWater);
  KeepTapping(200);
  EXPECT_EQ(Touch(50401), 0);
  // Six lines, each typed and then read.
  EXPECT_GE(TapsTaken(), 6u);
  EXPECT_EQ(runner->GetFlag(kKeyLesson), 1);
  EXPECT_EQ(WindowText(), std::string(texts::touch::KEY_WILL_TRY));
  Companion* spirit = FindActive(kWater);
  ASSERT_NE(spirit, nullptr);
  EXPECT_EQ(spirit->state, CompanionAction::kVanish) << "the spirit called for the lesson goes away";
  RunWorld(400);
  EXPECT_EQ(CountActive(kWater), 0);
  EXPECT_EQ(gg.g_Progress.spirits[1].companionOut, 0);
}

TEST_F(TouchTest, KeyLessonWithTheWaterSpiritOutBringsItAlongAndKeepsIt) {
  Player* heroine = GetPlayer();
  heroine->AddSpirit(kWater);
  heroine->noDamage = 1;  // no magic paid for the call
  gg.g_Progress.mp = 1000000;  // nor does the spirit run out of it and leave
  Companion* out = heroine->SummonSpirit(1);
  ASSERT_NE(out, nullptr);
  // Let it arrive and settle beside her before the key is picked up.
  for (int i = 0; i < 1000 && out->state != 0; ++i) out->Update();
  ASSERT_EQ(out->state, CompanionAction::kFollow);
  KeepTapping(200);
  EXPECT_EQ(Touch(50401), 0);
  EXPECT_EQ(runner->GetFlag(kKeyLesson), 1);
  EXPECT_EQ(CountActive(kWater), 1) << "no second water spirit";
  ASSERT_TRUE(out->active);
  EXPECT_NE(out->state, CompanionAction::kVanish);
  // It came over to stand ahead of her, facing her.
  EXPECT_NEAR(out->x, heroine->x + heroine->SignByFacing(640), 400);
  EXPECT_EQ(out->facing, heroine->MirrorByFacing(0));
  RunWorld(400);
  EXPECT_TRUE(out->active);
  EXPECT_EQ(heroine->GetCompanion(1), out);
}

// With no magic left the spirit that is out leaves her while it comes over: the scene must not
// wait for it for ever, and the lesson is told by the narration.
TEST_F(TouchTest, KeyLessonWithTheWaterSpiritLeavingOnItsWayIsNarrated) {
  Player* heroine = GetPlayer();
  heroine->AddSpirit(kWater);
  heroine->noDamage = 1;
  ASSERT_NE(heroine->SummonSpirit(1), nullptr);
  heroine->noDamage = 0;
  gg.g_Progress.mp = 0;
  KeepTapping(200);
  EXPECT_EQ(Touch(50401), 0);
  EXPECT_GE(TapsTaken(), 6u);
  EXPECT_EQ(runner->GetFlag(kKeyLesson), 1);
  EXPECT_EQ(WindowText(), std::string(texts::touch::KEY_WILL_TRY));
}

TEST_F(TouchTest, KeyLessonWithoutTheWaterSpiritIsNarrated) {
  KeepTapping(200);
  EXPECT_EQ(Touch(50401), 0);
  EXPECT_GE(TapsTaken(), 6u);
  EXPECT_EQ(runner->GetFlag(kKeyLesson), 1);
  EXPECT_EQ(CountActive(kWater), 0);
  EXPECT_EQ(WindowText(), std::string(texts::touch::KEY_WILL_TRY));
}

TEST_F(TouchTest, KeyLessonPlaysOnceAlsoAfterARetry) {
  GetPlayer()->AddSpirit(kWater);
  KeepTapping(200);
  Touch(50401);
  ASSERT_EQ(runner->GetFlag(kKeyLesson), 1);
  RunWorld(400);
  // A retry from a save made before the key: the flags as saved, then the kept values again.
  runner->ClearFlags(0);
  runner->ApplyKeptFlags();
  EXPECT_EQ(runner->GetFlag(kKeyLesson), 1);
  const uint32_t before = Elapsed();
  EXPECT_EQ(Touch(50401), 0);
  EXPECT_LT(Elapsed() - before, 100u) << "nothing waited for";
  EXPECT_EQ(CountActive(kWater), 0);
}

TEST_F(TouchTest, OtherIdsPlayNothing) {
  GetPlayer()->AddSpirit(kWater);
  for (int32_t id : {1, 50400, 40410, 8022}) {
    const uint32_t before = Elapsed();
    EXPECT_EQ(Touch(id), 0);
    EXPECT_LT(Elapsed() - before, 100u) << id;
  }
  EXPECT_EQ(runner->GetFlag(kKeyLesson), 0);
  EXPECT_EQ(CountActive(kWater), 0);
}

class EarthSpiritTest : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    area->areaId = 40406;
    Player* heroine = GetPlayer();
    for (int32_t kind : {kWind, kWater, kFire}) heroine->AddSpirit(kind);
    heroine->magicLocked = 1;
    runner->SetFlag(kEarthJoined, 2, 0);
  }
  void ExpectJoined() {
    EXPECT_EQ(gg.g_Progress.spirits[3].kind, kEarth);
    EXPECT_EQ(runner->GetFlag(kEarthJoined), 3);
    EXPECT_EQ(GetPlayer()->magicLocked, 0);
    EXPECT_EQ(CountItems(2041), 2);
    EXPECT_EQ(WindowText(), std::string(texts::touch::EARTH_SPIRIT_JOINS));
    // Every line, the narration included, waited for its key.
    EXPECT_GE(TapsTaken(), 25u);
  }
};

TEST_F(EarthSpiritTest, TheSpiritComesDownTalksAndJoins) {
  KeepTapping(400);
  EXPECT_EQ(Touch(40411), 0);
  ExpectJoined();
  EXPECT_TRUE(EverSetUp(kEarth)) << "the spirit came down in a record of its own";
  // The refills lie in the room, in front of her.
  for (Item* i : gg.g_ItemPool)
    if (i && i->active && i->kind == 2041) {
      EXPECT_GE(i->x, 0);
      EXPECT_LE(i->x + i->width, area->width);
      EXPECT_GE(i->y, 0);
      EXPECT_LE(i->y + i->height, area->height);
    }
  // The spirit of the scene leaves; she calls her own one later.
  RunWorld(400);
  EXPECT_EQ(CountActive(kEarth), 0);
  EXPECT_TRUE(hero::SlotHoldsItsSpirit(3));
}

TEST_F(EarthSpiritTest, AFullCompanionPoolStillLetsTheSpiritJoinUnseen) {
  Player* heroine = GetPlayer();
  for (Companion*& c : gg.g_CompanionPool)
    if (c && !c->active) {
      ASSERT_TRUE(c->Init(kWind, heroine->x, heroine->y - 2000, 0, nullptr));
    }
  KeepTapping(400);
  EXPECT_EQ(Touch(40411), 0);
  ExpectJoined();
  EXPECT_FALSE(EverSetUp(kEarth)) << "no record was taken from the heroine's companions";
}

}  // namespace
