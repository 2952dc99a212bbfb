// The conversation player's marks: a mark kept by its row stays over the heroine while somebody
// else speaks, across the end of one table into the next, and goes exactly where a row drops it.
#include "actors/character.h"
#include "scripts/conversation.h"
#include "talk_fixture.h"
#include "texts/talktest.h"
#include "world/effect.h"

namespace {

namespace tt = texts::talktest;
using enum talk::Who;
using talk::Hold;
using talk::kNoMark;
using Marks = std::vector<talk::Mark>;

// The marks over the heroine and over the person she talks with as each line waits to be read.
class ConversationTest : public TalkTest {
 protected:
  struct Seen {
    const Entity* speaker;
    talk::Mark heroineMark, otherMark;
  };
  void SetUp() override {
    TalkTest::SetUp();
    other = SpawnCharacter(1201, chars::Kind::kChild, 56, heroine->x + 640, kFloorY, 0, nullptr, 1);
    ASSERT_NE(other, nullptr);
  }
  // Each line once, on the step it is first all typed (the reader's key may take a step more).
  void OnWorldStep() override {
    const EventRunner& r = *runner;
    const bool waiting = r.Playing().waitState == WaitState::kMessage && r.Windows().shownMessage &&
                         r.Windows().shownMessage->waitingMark;
    if (waiting && !wasWaiting) seen.push_back({r.Windows().shownMessage->speaker, MarkOver(heroine), MarkOver(other)});
    wasWaiting = waiting;
    TalkTest::OnWorldStep();
  }
  static talk::Mark MarkOver(const Entity* e) {
    return e && e->attached && e->attached->active ? static_cast<talk::Mark>(e->attached->kind) : talk::kNoMark;
  }
  std::vector<talk::Mark> HeroineMarks() const {
    std::vector<talk::Mark> marks;
    for (const Seen& s : seen) marks.push_back(s.heroineMark);
    return marks;
  }
  std::vector<talk::Mark> OtherMarks() const {
    std::vector<talk::Mark> marks;
    for (const Seen& s : seen) marks.push_back(s.otherMark);
    return marks;
  }

  Character* other = nullptr;
  std::vector<Seen> seen;
  bool wasWaiting = false;
};

TEST_F(ConversationTest, AKeptMarkStaysOverAnotherSpeakersLinesUntilTheRowThatDropsIt) {
  static constexpr talk::Line kLines[] = {
      {.who = kHeroine, .text = tt::EMPTY, .mark = talk::kFlyingDrops, .hold = Hold::kKeep},
      {kFirst, tt::KEEP},
      {.who = kFirst, .text = tt::USUAL, .mark = talk::kPuffs, .drops = kHeroine},
      {kHeroine, tt::COOL},
      {kFirst, tt::WIND},
  };
  talk::Play(*runner, kLines, {other});
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[1].speaker, other);
  EXPECT_EQ(HeroineMarks(), (Marks{talk::kFlyingDrops, talk::kFlyingDrops, talk::kFlyingDrops, kNoMark, kNoMark}));
  // The other's own mark is its line's only, and comes and goes whatever hers does.
  EXPECT_EQ(OtherMarks(), (Marks{kNoMark, kNoMark, talk::kPuffs, kNoMark, kNoMark}));
  EXPECT_EQ(MarkOver(heroine), talk::kNoMark);
  EXPECT_EQ(MarkOver(other), talk::kNoMark);
}

TEST_F(ConversationTest, AKeptMarkOutlivesItsTableAndTheNextTableDropsIt) {
  static constexpr talk::Line kBefore[] = {
      {.who = kHeroine, .text = tt::EMPTY, .mark = talk::kPuffs, .hold = Hold::kKeep},
  };
  static constexpr talk::Line kAfter[] = {
      {kFirst, tt::KEEP},
      {.who = kFirst, .text = tt::USUAL, .drops = kHeroine},
      {kHeroine, tt::COOL},
  };
  talk::Play(*runner, kBefore, {other});
  // Whatever runs between the tables runs under her mark.
  EXPECT_EQ(MarkOver(heroine), talk::kPuffs);
  talk::Play(*runner, kAfter, {other});
  EXPECT_EQ(HeroineMarks(), (Marks{talk::kPuffs, talk::kPuffs, talk::kPuffs, kNoMark}));
  EXPECT_EQ(MarkOver(heroine), talk::kNoMark);
}

TEST_F(ConversationTest, RowsHoldingTheirMarkForTheLineAloneDoNotLetItOutliveTheirSpeaker) {
  // Her two rows of one mark share a hold; a different mark of hers ends the first; the other's
  // row between two of hers of the same mark splits them into two holds.
  static constexpr talk::Line kLines[] = {
      {.who = kHeroine, .text = tt::EMPTY, .mark = talk::kPuzzled},
      {.who = kHeroine, .text = tt::KEEP, .mark = talk::kPuzzled},
      {.who = kHeroine, .text = tt::USUAL, .mark = talk::kSweatStays},
      {kFirst, tt::COOL},
      {.who = kHeroine, .text = tt::WIND, .mark = talk::kSweatStays},
  };
  talk::Play(*runner, kLines, {other});
  EXPECT_EQ(HeroineMarks(),
            (Marks{talk::kPuzzled, talk::kPuzzled, talk::kSweatStays, kNoMark, talk::kSweatStays}));
  EXPECT_EQ(MarkOver(heroine), talk::kNoMark);
}

TEST_F(ConversationTest, AMarkPlayedOutIsGoneBeforeItsLineAndADropOfAnAbsentSpeakerIsNothing) {
  static constexpr talk::Line kLines[] = {
      {.who = kFirst, .text = tt::EMPTY, .mark = talk::kSurprise, .hold = Hold::kPlayOut},
      {.who = kHeroine, .text = tt::KEEP, .mark = talk::kPuzzled, .hold = Hold::kKeep, .drops = kSecond},
      {.who = kSecond, .text = tt::USUAL, .drops = kHeroine},
  };
  const int32_t before = steps;
  talk::Play(*runner, kLines, {other});
  EXPECT_GT(steps, before);
  // The absent second speaker says nothing, and its row still drops her mark.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(OtherMarks()[0], talk::kNoMark);
  EXPECT_EQ(HeroineMarks(), (Marks{kNoMark, talk::kPuzzled}));
  EXPECT_EQ(MarkOver(heroine), talk::kNoMark);
}

}  // namespace
