// The town's dispatch: the ids of other places show nothing and go on to the furniture and the
// exits; the bookshelves show their titles; one conversation serves both of a pair.
#include <set>
#include <vector>

#include "scripts/story_flags.h"
#include "scripts/talk_ids.h"
#include "texts/town_street.h"
#include "texts/town_services.h"
#include "texts/town_talk.h"
#include "texts/townfixed.h"
#include "town_talk_fixture.h"
#include "world/gimmick.h"

namespace {

namespace t = texts::town_talk;
namespace st = texts::town_street;

// The ids right beside the town's own, a step below or above one of its rows, that no talk table
// holds: those a slip of the dispatch by one would answer. Read from the tables, so that the id a
// new row takes next is never among them.
std::vector<int32_t> IdsBesideTheTownsOwn() {
  std::set<int32_t> known;
  for (const TalkTable& table : TalkTables())
    for (const TalkRow& row : table.rows) known.insert(row.talkId);
  std::set<int32_t> beside;
  for (const TalkRow& row : HomeTownTalkRows())
    for (int32_t id : {row.talkId - 1, row.talkId + 1})
      if (!known.count(id)) beside.insert(id);
  return {beside.begin(), beside.end()};
}

TEST_F(TownTalkTest, IdsOutsideTheTownsTableShowNothing) {
  std::vector<int32_t> ids = IdsBesideTheTownsOwn();
  ASSERT_FALSE(ids.empty());
  ids.push_back(-1);
  for (int32_t id : ids) {
    SCOPED_TRACE(id);
    Character* c = Person(id, chars::Kind::kAdult, 8, 400);
    ASSERT_NE(c, nullptr);
    const int32_t before = steps;
    EXPECT_EQ(Examine(c), ToInt(ResultCode::kTalkNotHandled));
    EXPECT_EQ(steps, before);
    EXPECT_TRUE(said.empty());
    c->Deactivate();
  }
}

TEST_F(TownTalkTest, BookshelvesShowTheirTitlesAndHerComments) {
  struct Case {
    int32_t id;
    const char* title;
    std::vector<const char*> comments;
  };
  const Case cases[] = {
      {1022, t::BOOK_SHOP, {}},
      {1053, t::BOOK_COOKING, {t::COOKING_MOTHER}},
      {1054, t::BOOK_PRINCESS, {t::PRINCESS_LOVE, t::PRINCESS_STORY}},
      {1062, t::BOOK_MONSTERS, {}},
      {1305, t::BOOK_GOURMET, {}},
      {1404, t::BOOK_TALES, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    said.clear();
    const int32_t cameraY = camera.viewY;
    const int32_t facing = heroine->facing;
    Gimmick* shelf = SpawnGimmick(c.id, 542, 0, heroine->x + 400, kFloorY - 640);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(Examine(shelf), 0);
    ASSERT_EQ(said.size(), 1 + c.comments.size());
    char line[256];
    std::snprintf(line, sizeof line, t::BOOKSHELF_FORMAT, c.title);
    EXPECT_EQ(Transcript()[0], S(kNarration, line));
    for (size_t i = 0; i < c.comments.size(); ++i) EXPECT_EQ(Transcript()[1 + i], S(kHeroine, c.comments[i]));
    EXPECT_EQ(camera.viewY, cameraY);
    EXPECT_EQ(heroine->facing, facing);
    shelf->Deactivate();
  }
}

TEST_F(TownTalkTest, TheBrotherAndSisterAnswerAsOneWhicheverIsExamined) {
  Character* brother = Person(1006, chars::Kind::kAdult, 56, 400);
  Character* sister = Person(1007, chars::Kind::kAdult, 72, 700);
  // Examined in any order, the turn alone decides: brother, sister, brother, sister.
  const Character* examined[] = {sister, sister, brother, sister};
  const int32_t speakers[] = {1006, 1007, 1006, 1007};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    said.clear();
    EXPECT_EQ(Examine(const_cast<Character*>(examined[i])), 0);
    ASSERT_FALSE(said.empty());
    for (const Said& s : Transcript()) EXPECT_EQ(s.who, speakers[i]);
    EXPECT_EQ(Flag(flags::kPairSpeaker), (i + 1) % 2);
  }
}

}  // namespace

namespace {

// A person talked to from outside the view (the camera left elsewhere by a scene) is brought into
// view before the line begins: no balloon points off the screen. The camera moves only as far as
// it must.
TEST_F(TownTalkTest, ASpeakerOutsideTheViewIsBroughtIntoItFirst) {
  Character* person = Person(1002, chars::Kind::kAdult, 8, 400);
  ASSERT_NE(person, nullptr);
  camera.viewX = camera.targetX = person->x + person->width + 2000;
  camera.viewY = camera.targetY = 3000;
  EXPECT_EQ(Examine(person), 0);
  ASSERT_FALSE(said.empty());
  EXPECT_GE(person->x, camera.viewX);
  EXPECT_LE(person->x + person->width, camera.viewX + camera.viewWidth);
  EXPECT_EQ(camera.viewX, person->x - 320) << "no further than it must, a little inside the edge";

  // Already in view, the camera stays.
  const int32_t x = camera.viewX, y = camera.viewY;
  EXPECT_EQ(Examine(person), 0);
  EXPECT_EQ(camera.viewX, x);
  EXPECT_EQ(camera.viewY, y);
}

// The opening frames a speaker who stands high: the view climbs until the speaker stands 208
// pixels below its top, and never scrolls down.
TEST_F(TownTalkTest, TheOpeningClimbsOnlyForASpeakerHighUp) {
  for (int c = 25; c < 32; ++c) gg.g_MapGrid[c][14][0].block = 1;  // an upper floor
  Character* low = Person(1002, chars::Kind::kAdult, 8, 400);
  Character* high = SpawnCharacter(1004, chars::Kind::kAdult, 40, 27 * 320, 14 * 320, 0, nullptr, 1);
  ASSERT_NE(high, nullptr);
  for (int i = 0; i < 30; ++i) {
    low->Update();
    high->Update();
  }
  struct Case {
    const char* what;
    Character* speaker;
    int32_t viewY, expected;
  };
  const Case cases[] = {
      {"low in the view", low, 3000, 3000},
      {"on the upper floor", high, 3000, high->y - 2080},
      {"already high enough", high, high->y - 2080 - 400, high->y - 2080 - 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera.viewY = camera.targetY = c.viewY;
    EXPECT_EQ(Examine(c.speaker), 0);
    EXPECT_EQ(camera.viewY, c.expected);
  }
}

}  // namespace

namespace {

TEST(TownFixedTexts, AreKeptWordForWord) {
  namespace f = texts::townfixed;
  namespace tt = texts::town_talk;
  namespace ts = texts::town_street;
  namespace sv = texts::town_services;
  const std::pair<const char*, const char*> pairs[] = {
      {tt::BOOKSHELF_FORMAT, f::BOOKSHELF_FORMAT}, {tt::BOOK_SHOP, f::BOOK_SHOP},
      {tt::BOOK_COOKING, f::BOOK_COOKING},         {tt::BOOK_PRINCESS, f::BOOK_PRINCESS},
      {tt::BOOK_MONSTERS, f::BOOK_MONSTERS},       {tt::BOOK_GOURMET, f::BOOK_GOURMET},
      {tt::BOOK_TALES, f::BOOK_TALES},             {ts::QUIZ_QUESTION, f::QUIZ_QUESTION},
      {ts::QUIZ_THIEF, f::QUIZ_THIEF},             {ts::QUIZ_GOLD_21, f::QUIZ_GOLD_21},
      {ts::QUIZ_SILVER_21, f::QUIZ_SILVER_21},     {ts::QUIZ_GOLD_3, f::QUIZ_GOLD_3},
      {ts::QUIZ_RICH, f::QUIZ_RICH},               {sv::NO_MONEY, f::NO_MONEY},
      {sv::TRADE_IN, f::TRADE_IN},                 {sv::ANYTHING_ELSE, f::ANYTHING_ELSE},
  };
  for (const auto& [game, fixed] : pairs) EXPECT_STREQ(game, fixed);
}

}  // namespace
