// The sealed cave: each skeleton and the altar by how far she has come (flag 265), the despair
// scene and its voice, the voice at the altar making the sealing stone breakable, and breaking it
// bringing the earth spirit to her side.
#include <string>
#include <vector>

#include "actors/player.h"
#include "platform/midi_track.h"
#include "scene/events/scene_kinds.h"
#include "core/bgm.h"
#include "texts/sealed_cave.h"
#include "village_fixture.h"
#include "scripts/story_flags.h"

namespace {

namespace t = texts::sealed_cave;

// The cave flag counts her progress: 1 after the despair scene, 2 once the voice has spoken at the
// altar, and 3 when the stone is broken and the earth spirit is with her.
constexpr FlagId kCaveFlag = flags::kSealedCave, kLakeStage = flags::kStageLake;
constexpr int32_t kAltar = 40410, kStone = 40411, kFirstSkeleton = 40412;

class SealedCaveTest : public VillageTalkTest {
 protected:
  int32_t AreaId() const override { return 40406; }
  void SetUp() override {
    VillageTalkTest::SetUp();
    // Her magic is locked from the start, so the freeing scene can be seen to unlock it. The
    // stone's side is asserted to be 0 for the same reason: the altar's change to 2 then has a
    // known start.
    heroine->magicLocked = 1;
    stone = Person(kStone, chars::Kind::kSealingStone, 1600);
    ASSERT_NE(stone, nullptr);
    ASSERT_EQ(stone->side, 0) << "the stone cannot be hurt on arrival";
  }
  // Talks to the thing with that id at that flag value; the texts read.
  std::vector<std::string> TalkTo(int32_t id, int32_t flag) {
    // The flag is forced before each talk, so the cases do not depend on one another or on their
    // order.
    runner->SetFlag(kCaveFlag, flag, 0);
    Forget();
    // The altar and the skeletons are different kinds of thing, each with its own variant, so both
    // are chosen by the id.
    Gimmick* g = Thing(id, id == kAltar ? 540 : 541, id == kAltar ? 17 : 16);
    EXPECT_NE(g, nullptr);
    if (!g) return {};
    EXPECT_EQ(Examine(g), 0);
    // The thing is removed before the next one takes its place. The lines remain, because they are
    // kept in the fixture's record.
    g->Deactivate();
    return Texts();
  }
  Character* stone = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(SealedCaveTest, EveryObjectByTheFlag) {
  const Lines despair = {t::NO_WAY_OUT,        t::NEVER_GET_OUT,     t::NEVER_HOME,      t::VOICE_CALLS,
                         t::VOICE_CALLS_AGAIN, t::WHO_IS_THERE,      t::VOICE_LITTLE_GIRL, t::SKELETON_TALKING,
                         t::VOICE_OVER_HERE,   t::FROM_THE_OTHER_SIDE};
  const Lines voice = {t::VOICE_WAS_HERE, t::VOICE_AT_LAST, t::VOICE_BREAK,
                       t::BREAK_THE_STONE, t::VOICE_YES,    t::STAMP_ON_IT};
  struct Case {
    int32_t id, flag;
    Lines lines;
    int32_t flagAfter;
  };
  // Only two rows move the flag: the first skeleton at 0 and the altar at 1. An empty list means
  // the talk is handled but silent, as at 3 for both of them.
  const Case cases[] = {
      {kFirstSkeleton, 0, despair, 1},
      {kFirstSkeleton, 1, {t::NOT_THE_SKELETON}, 1},
      {kFirstSkeleton, 2, {}, 2},
      {kFirstSkeleton, 3, {}, 3},
      {kAltar, 0, {t::PRETTY_STONE, t::WHAT_IS_IT}, 0},
      {kAltar, 1, voice, 2},
      {kAltar, 2, {t::STAMP_FROM_ABOVE, t::WILL_TRY}, 2},
      {kAltar, 3, {}, 3},
      {40415, 0, {t::SHRIEK}, 0},
      {40416, 0, {t::COULD_NOT_GET_OUT}, 0},
      {40417, 0, {t::NOT_LIKE_THEM}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " at " << c.flag);
    EXPECT_EQ(TalkTo(c.id, c.flag), c.lines);
    EXPECT_EQ(runner->GetFlag(kCaveFlag), c.flagAfter);
  }
  // The other skeletons only remark before the voice has called.
  for (int32_t id : {40415, 40416, 40417})
    for (int32_t flag : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << id << " at " << flag);
      EXPECT_TRUE(TalkTo(id, flag).empty());
      EXPECT_EQ(runner->GetFlag(kCaveFlag), flag);
    }
}

TEST_F(SealedCaveTest, TheAltarRemindsHerOfTheLakesStoneOnceTheWaterSpiritWasPresented) {
  // Stage 3 swaps her second line for the memory of the other stone. Stage 2, tried afterwards
  // with the same cave flag, must still give the plain question, which fixes the border between
  // the two.
  runner->SetFlag(kLakeStage, 3, 0);
  EXPECT_EQ(TalkTo(kAltar, 0), (Lines{t::PRETTY_STONE, t::SEEN_SUCH_A_STONE}));
  EXPECT_TRUE(NoMark(heroine)) << "the puzzled mark is taken away";
  runner->SetFlag(kLakeStage, 2, 0);
  EXPECT_EQ(TalkTo(kAltar, 0), (Lines{t::PRETTY_STONE, t::WHAT_IS_IT}));
}

TEST_F(SealedCaveTest, TheDespairSceneSilencesTheMusicAndTheVoiceComesFromNowhere) {
  // Some tune has to be current beforehand, otherwise finding none after the scene would prove
  // nothing.
  MidiTrack tune;
  gg.g_CurrentBgm = &tune;
  heroine->facing = 1;
  TalkTo(kFirstSkeleton, 0);
  EXPECT_EQ(gg.g_CurrentBgm, nullptr) << "the music stays off until the earth spirit's scene";
  EXPECT_EQ(heroine->facing, 1) << "she turns to the other side, where the voice is";
  ASSERT_EQ(said.size(), 10u);
  // Indices 3, 4, 6 and 8 are the four VOICE lines of the despair scene. They have no speaker, yet
  // they are not plain narration, since each shows the voice's own name plate.
  for (size_t i : {3u, 4u, 6u, 8u}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(said[i].speaker, nullptr);
    EXPECT_EQ(plates[i], t::VOICE_PLATE);
    EXPECT_EQ(colours[i], 0);
    EXPECT_EQ(voices[i], -1000);
  }
  for (size_t i : {0u, 1u, 2u, 5u, 7u, 9u}) EXPECT_EQ(said[i].speaker, heroine) << i;
  EXPECT_EQ(runner->Windows().message.thought, 1) << "her last line is a thought";
  EXPECT_TRUE(NoMark(heroine));
  // `tune` is local to this test, so the global pointer must not outlive it.
  gg.g_CurrentBgm = nullptr;
}

TEST_F(SealedCaveTest, TheVoiceAtTheAltarMakesTheStoneBreakableAndBreakingItFreesTheEarthSpirit) {
  // The two talks follow the order of the story: the first moves the flag to 1 and the second,
  // begun at 1, moves it to 2 and opens the stone to her attacks.
  TalkTo(kFirstSkeleton, 0);
  TalkTo(kAltar, 1);
  EXPECT_EQ(runner->GetFlag(kCaveFlag), 2);
  EXPECT_EQ(stone->side, 2) << "the heroine can hurt the stone now";
  // Stomped to pieces, the stone's defeat plays the earth spirit's scene.
  Forget();
  // The touch scene is played directly on the stone, standing in for the stomps that would lead to
  // it.
  EXPECT_EQ(runner->PlayScene(SceneKind::kTouch, stone), ResultCode::kNone);
  EXPECT_EQ(runner->GetFlag(kCaveFlag), 3);
  EXPECT_EQ(gg.g_Progress.spirits[3].kind, core::kEarthSpirit);
  EXPECT_EQ(heroine->magicLocked, 0);
  EXPECT_FALSE(said.empty());
}

TEST_F(SealedCaveTest, WithoutItsStoneTheVoiceStillMovesTheStoryOn) {
  // The altar's scene changes the stone's side, so it has to cope with there being no stone to
  // change. All six lines and the step to 2 must still come.
  stone->Deactivate();
  const Lines lines = TalkTo(kAltar, 1);
  EXPECT_EQ(lines.size(), 6u);
  EXPECT_EQ(runner->GetFlag(kCaveFlag), 2);
}

TEST_F(SealedCaveTest, IdsWithoutAConversation) {
  // 40411 is the sealing stone's own id, here given to an ordinary thing: examining it leads to no
  // conversation, just as with the two skeleton ids.
  for (int32_t id : {40411, 40413, 40414}) {
    Gimmick* g = Thing(id, 541, 16);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Examine(g), ToInt(ResultCode::kTalkNotHandled)) << id;
    g->Deactivate();
  }
  EXPECT_TRUE(said.empty());
}

}  // namespace
