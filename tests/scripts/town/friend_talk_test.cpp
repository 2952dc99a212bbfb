// Her friend and the spirits: the promise first, then one spirit per talk in slot order, the
// heroine walked to the meeting place; a spirit called for the meeting leaves again, one already
// out walks over and stays; a spirit she does not have says nothing and still counts as shown.
#include "actors/companion.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "texts/town_friend.h"
#include "town_case.h"

namespace {

namespace tf = texts::town_friend;
using namespace town_case;
constexpr int32_t V = 1403;
// The spirits speak under their kinds.
constexpr int32_t kWind = story::kWindSpirit, kWater = story::kWaterSpirit, kFire = story::kFireSpirit,
                  kEarth = story::kEarthSpirit;

// Stages meetings between the friend and the heroine's spirits. The stage flags at 3 say which
// spirits can be presented, kFriendsSpirit moves from 0 (no promise yet) to 1 and then to 2 after
// the first meeting, and one shown flag per spirit keeps it from being presented twice.
class FriendTalkTest : public TownCaseTest {
 protected:
  // Rows are 320 high, so 12 * 320 = 3840.
  static constexpr int32_t kHouseRow = 12;  // her floor at y 3840
  void SetUp() override {
    TownCaseTest::SetUp();
    FloorAt(kHouseRow, 2400);
    friendGirl = SpawnCharacter(V, chars::Kind::kChild, 56, 5600, floorY, 0, nullptr, 1);
    ASSERT_NE(friendGirl, nullptr);
    // She is spawned here and not by PlaceAll, so her record is entered by hand under the id by
    // which the cases name her.
    folk_[V] = friendGirl;
  }
  void Own(std::initializer_list<int32_t> kinds) {
    for (int32_t k : kinds) heroine->AddSpirit(k);
  }
  // The spirit that spoke in the last talk.
  const Entity* SpiritSpeaker() const {
    // Relies on the four spirit kinds lying between wind and earth with no other speaker's id
    // among them. It returns the first match, so the lines must be cleared before each talk, and
    // null means that no spirit spoke.
    for (const Line& l : said)
      if (l.speaker && l.speaker->id >= kWind && l.speaker->id <= kEarth) return l.speaker;
    return nullptr;
  }
  Character* friendGirl = nullptr;
};

// Builds an expected transcript from pairs of speaker id and text, in the order spoken.
std::vector<TownTalkTest::Said> Lines(std::initializer_list<std::pair<int32_t, const char*>> lines) {
  std::vector<TownTalkTest::Said> out;
  for (auto [who, text] : lines) out.push_back({who, text});
  return out;
}

TEST_F(FriendTalkTest, ThePromiseComesFirstEvenWithSpiritsPresented) {
  Own({story::kWindSpirit});
  // The wind spirit is owned and its stage is at 3, yet its shown flag must stay 0: the promise
  // takes up the whole talk.
  Play({"promise", V, {{flags::kStageWindHill, 3}},
        Lines({{V, tf::HEARD_SPIRITS}, {V, tf::SHOW_ME}, {H, tf::ALL_RIGHT}, {V, tf::PROMISE}}),
        {{flags::kFriendsSpirit, 1}, {flags::kShownWindSpirit, 0}}});
}

TEST_F(FriendTalkTest, OneSpiritPerTalkInSlotOrderTheFirstWithTheFirstTimeLines) {
  Own({story::kWindSpirit, story::kWaterSpirit, story::kFireSpirit, story::kEarthSpirit});
  for (FlagId f : {flags::kStageWindHill, flags::kStageLake, flags::kStageVolcano, flags::kStageGnomes})
    runner->SetFlag(f, 3, 0);
  runner->SetFlag(flags::kFriendsSpirit, 1, 0);
  const auto first = Lines({{H, tf::MADE_FRIENDS}, {V, tf::WANT_TO_SEE}, {H, tf::COME_OUT}});
  const auto later = Lines({{H, tf::NEW_FRIEND}, {V, tf::SHOW_SHOW}});
  // Each entry pairs the flag its talk must set with the lines that follow the opening. The order
  // of the entries is the order in which the spirits must be presented.
  const std::vector<std::pair<FlagId, std::vector<Said>>> talks = {
      {flags::kShownWindSpirit,
       Lines({{V, tf::CUTE_BUNNY}, {H, tf::NOT_A_BUNNY}, {V, tf::HELLO_VUVE}, {kWind, tf::VUVE_HELLO}, {V, tf::BUNNY_TALKED}})},
      {flags::kShownWaterSpirit,
       Lines({{V, tf::A_FISH},
              {H, tf::NOT_A_FISH},
              {V, tf::LOVE_THE_LAKE},
              {kWater, tf::RUR_KNOWS},
              {kWater, tf::RUR_SAFE},
              {kWater, tf::RUR_FISH},
              {V, tf::WILL_GO}})},
      {flags::kShownFireSpirit,
       Lines({{H, tf::THIS_IS_VUDO}, {V, tf::SO_COOL}, {kFire, tf::SHY_SOUND}, {V, tf::WHERE_DID_IT_GO}, {H, tf::VUDO_IS_SHY}})},
      {flags::kShownEarthSpirit,
       Lines({{H, tf::THIS_IS_VEV}, {V, tf::LIKE_A_TANUKI}, {kEarth, tf::RUDE_CHILD}, {V, tf::HELLO_TANUKI}, {kEarth, tf::NO_TANUKI}})},
  };
  // Flags are not reset between rounds: each talk has to pass over the spirits shown before it and
  // take the next.
  for (size_t i = 0; i < talks.size(); ++i) {
    SCOPED_TRACE(i);
    said.clear();
    // She is put back at 2400, feet on the floor, so that every round has to walk her to the
    // meeting place again.
    heroine->Relocate(2400, floorY - heroine->height, 1, 0);
    EXPECT_EQ(Examine(friendGirl), 0);
    // The first-time opening belongs to kFriendsSpirit 1; the first talk makes it 2, so the other
    // three use the shorter one.
    std::vector<Said> expected = i == 0 ? first : later;
    expected.insert(expected.end(), talks[i].second.begin(), talks[i].second.end());
    EXPECT_EQ(Transcript(), expected);
    EXPECT_EQ(Flag(FlagId{talks[i].first}), 1);
    EXPECT_EQ(Flag(flags::kFriendsSpirit), 2);
    EXPECT_NEAR(heroine->x, 4640, 160) << "she was walked to the meeting place";
    EXPECT_EQ(heroine->facing, 1);
    const Entity* spirit = SpiritSpeaker();
    ASSERT_NE(spirit, nullptr) << "the spirit came out";
    // Called for the meeting, it leaves again.
    for (int s = 0; s < 300 && spirit->active; ++s) {
      // At most 300 rounds of two frames, 600 in all: a spirit that stays fails the check below
      // and does not hang the test.
      runner->WaitFrames(2);
      runner->RunFrames();
    }
    EXPECT_FALSE(spirit->active);
  }
  // All four shown flags are now 1, so a fifth talk brings no spirit and only the friend's
  // everyday line.
  said.clear();
  EXPECT_EQ(Examine(friendGirl), 0);
  EXPECT_EQ(Transcript(), Lines({{V, tf::PLAY_WITH_ME}}));
}

TEST_F(FriendTalkTest, ASpiritAlreadyOutWalksOverAndStays) {
  Own({story::kFireSpirit});
  Companion* fire = nullptr;
  // It starts 640 to her left and must end about 320 ahead of her, so it cannot pass by standing
  // still.
  heroine->SummonCompanion(story::kFireSpirit, &fire, heroine->x - 640, heroine->y, 1);
  ASSERT_NE(fire, nullptr);
  gg.g_Progress.mp = 80000;  // a spirit out lives on her magic
  // Out as a summoning spell keeps it.
  const int16_t slot = heroine->FindSpiritSlot(story::kFireSpirit);
  // The slot indexes two arrays just below, so a failed search must stop the test here.
  ASSERT_GE(slot, 0);
  heroine->companions[slot] = fire;
  gg.g_Progress.spirits[slot].companionOut = 1;
  // A spirit that stays out changes one line: the friend asks what is wrong, where for one called
  // and gone she asks where it went.
  Play({"fire already out", V, {{flags::kStageVolcano, 3}, {flags::kFriendsSpirit, 2}},
        Lines({{H, tf::NEW_FRIEND},
               {V, tf::SHOW_SHOW},
               {H, tf::THIS_IS_VUDO},
               {V, tf::SO_COOL},
               {kFire, tf::SHY_SOUND},
               {V, tf::WHATS_WRONG},
               {H, tf::VUDO_IS_SHY}}),
        {{flags::kShownFireSpirit, 1}}});
  EXPECT_TRUE(fire->active) << "it stays out";
  EXPECT_NEAR(fire->x, heroine->x + 320, 160) << "beside her, ahead";
}

TEST_F(FriendTalkTest, ASpiritSheDoesNotHaveSaysNothingAndStillCountsAsShown) {
  // The talk is the owned one without the three lines of the water spirit: 3 opening lines and 4
  // of the meeting.
  Play({"water not owned", V, {{flags::kStageLake, 3}, {flags::kFriendsSpirit, 1}},
        Lines({{H, tf::MADE_FRIENDS},
               {V, tf::WANT_TO_SEE},
               {H, tf::COME_OUT},
               {V, tf::A_FISH},
               {H, tf::NOT_A_FISH},
               {V, tf::LOVE_THE_LAKE},
               {V, tf::WILL_GO}}),
        {{flags::kShownWaterSpirit, 1}, {flags::kFriendsSpirit, 2}}});
  Play({"fire not owned", V, {{flags::kStageVolcano, 3}, {flags::kFriendsSpirit, 2}},
        Lines({{H, tf::NEW_FRIEND},
               {V, tf::SHOW_SHOW},
               {H, tf::THIS_IS_VUDO},
               {V, tf::SO_COOL},
               {V, tf::WHERE_DID_IT_GO},
               {H, tf::VUDO_IS_SHY}}),
        {{flags::kShownFireSpirit, 1}}});
}

}  // namespace
