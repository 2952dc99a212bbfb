// What the heroine finds when she examines the furniture: the drawers' and bookshelves' lines,
// a coin chest that pays once, locked doors and their keys, and the wardrobe's colours.
#include "core/hook_table.h"
#include "texts/talk.h"
#include "texts/talktest.h"
#include "talk_fixture.h"
#include "world/stage_record.h"
#include "scripts/story_flags.h"

namespace {

namespace t = texts::talk;
namespace tt = texts::talktest;

// A talk id with a script makes Examine return 0, and each of these scenes is one line long, so
// the single entry in said is the whole scene.
TEST_F(TalkTest, DrawersAndBookshelvesAreNarrated) {
  struct Case {
    int32_t id, kind;
    const char* line;
  };
  const Case cases[] = {
      {8001, 542, tt::DRAWER_COLOURED},
      {8006, 542, tt::DRAWER_WORN},
      {8051, 542, t::MAGIC_BOOKS},
      {8053, 542, t::GEM_BOOKS},
      {8015, 541, t::ORE_BOX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Lines gather in said from scene to scene; emptied here, its size of 1 counts this case
    // alone.
    said.clear();
    Gimmick* g = Place(c.id, c.kind, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Examine(g), 0);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].speaker, nullptr) << "narration has no speaker";
    EXPECT_EQ(said[0].text, c.line);
    EXPECT_EQ(runner->Windows().message.hasNamePlate, 0);
    EXPECT_EQ(runner->Windows().message.silent, 1);
    // The next case is placed at the same spot beside her, so this one leaves play first.
    g->Deactivate();
  }
}

// The three lines go narration, heroine, narration, and the purse reads 50 on both sides of them,
// so a scene that paid out and kept quiet about it would fail here.
TEST_F(TalkTest, CoinsInSomebodysDrawerArePutBack) {
  gg.g_Progress.money = 50;
  Gimmick* g = Place(8002, 542, nullptr);
  EXPECT_EQ(Examine(g), 0);
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0].speaker, nullptr);
  EXPECT_EQ(said[1].speaker, heroine);
  EXPECT_EQ(said[2].speaker, nullptr);
  EXPECT_EQ(gg.g_Progress.money, 50);
}

TEST_F(TalkTest, ACoinChestPaysOnceAndStaysEmpty) {
  // Place stores this address in the chest's stateRef, so what the scene writes to the placement
  // lands here; the variable has to outlive every examination of the chest.
  uint32_t placement = 0;
  gg.g_Progress.money = 40;
  Gimmick* chest = Place(8018, 540, &placement);
  ASSERT_NE(chest, nullptr);
  chest->p2 = 2;  // gold
  // p2 picks the coin and p1 the number of coins. A gold coin is worth 100, so three of them take
  // the purse from 40 to 340.
  chest->p1 = 3;
  EXPECT_EQ(Examine(chest), 0);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].text, tt::CHEST_GOLD_3);
  EXPECT_EQ(said[1].text, tt::TAKEN_GOLD_3);
  EXPECT_EQ(gg.g_Progress.money, 340);
  EXPECT_EQ(placement, 2u);

  said.clear();
  // p1 and p2 still describe three gold coins, so the empty answer has to come from what the first
  // examination left behind.
  EXPECT_EQ(Examine(chest), 0);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].text, tt::EMPTY);
  EXPECT_EQ(gg.g_Progress.money, 340);
  EXPECT_EQ(placement, 2u);
}

// A p2 that names no coin gives the same line as an emptied chest, but the two differ in the
// placement word: it stays 0 here, where a paid chest leaves 2.
TEST_F(TalkTest, ACoinChestOfAnUnknownCoinIsEmpty) {
  uint32_t placement = 0;
  gg.g_Progress.money = 40;
  Gimmick* chest = Place(8018, 540, &placement);
  chest->p2 = 7;
  chest->p1 = 3;
  EXPECT_EQ(Examine(chest), 0);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].text, tt::EMPTY);
  EXPECT_EQ(gg.g_Progress.money, 40);
  EXPECT_EQ(placement, 0u);
  // A silver chest next to it still pays.
  chest->p2 = 1;
  // The same gimmick is refilled, which works because the failed try did not mark it as taken.
  // Silver is worth 10 a coin: 40 + 12 * 10 = 160.
  chest->p1 = 12;
  said.clear();
  EXPECT_EQ(Examine(chest), 0);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].text, tt::CHEST_SILVER_12);
  EXPECT_EQ(gg.g_Progress.money, 160);
}

// group.counter holds the keys. One key is given for two doors of the same id, each with its own
// placement word, so opening the first must neither open the second nor leave a key for it.
TEST_F(TalkTest, ALockedDoorTakesAKeyOrStaysShut) {
  uint32_t first = 0, second = 0;
  group.counter = 1;
  Gimmick* door = Place(8030, 530, &first);
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(Examine(door), 0);
  EXPECT_TRUE(said.empty()) << "a door opened with a key says nothing";
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(door->active, 0);
  EXPECT_EQ(group.counter, 0);

  Gimmick* other = Place(8030, 530, &second);
  ASSERT_NE(other, nullptr);
  // Asked twice, because a refusal must change nothing: the word stays 0, the door stays active
  // and the counter does not fall below 0.
  for (int i = 0; i < 2; ++i) {
    said.clear();
    EXPECT_EQ(Examine(other), 0);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].speaker, heroine);
    EXPECT_EQ(said[0].text, t::NEEDS_KEY);
    EXPECT_EQ(second, 0u);
    EXPECT_EQ(other->active, 1);
    EXPECT_EQ(group.counter, 0);
  }
}

// These doors have the same kind as the locked door above and she holds three keys, so only the
// talk id can make the difference.
TEST_F(TalkTest, SwitchDoorsHaveNoKeyhole) {
  for (int32_t id : {8040, 8041, 8042, 8043}) {
    SCOPED_TRACE(id);
    said.clear();
    group.counter = 3;
    uint32_t placement = 0;
    Gimmick* door = Place(id, 530, &placement);
    EXPECT_EQ(Examine(door), 0);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].text, t::NO_KEYHOLE);
    EXPECT_EQ(group.counter, 3) << "a key does not open a switch door";
    EXPECT_EQ(placement, 0u);
    door->Deactivate();
  }
}

// Flags 10 to 13 each add one colour, 9 to 12 in that order, and only while the flag is exactly 3.
// With {3, 2, 3, 1} the first and third count, which adds 9 and 11; the row of value 0 closes the
// list.
TEST_F(TalkTest, TheWardrobeListsTheColoursOfThePresentedSpirits) {
  struct Case {
    const char* what;
    int32_t flags[4];
    std::vector<int32_t> values;
  };
  const Case cases[] = {
      {"no spirit presented", {0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 0}},
      {"wind and fire", {3, 2, 3, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 0}},
      {"past presented is not presented", {4, 4, 4, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 0}},
      {"all four", {3, 3, 3, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}},
  };
  Gimmick* wardrobe = Place(8004, 542, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    menus.clear();
    // At 2 the remark has already been made, so the menu comes without it.
    runner->SetFlag(flags::kWardrobeReminder, 2, 0);
    for (int i = 0; i < 4; ++i) runner->SetFlag(FlagId{10 + i}, c.flags[i], 0);
    // An answer is the value of a row, not its index: 0 takes the closing row and leaves costume 6
    // alone, while the row at index 0 would set colour 1.
    answers = {0};
    gg.g_Progress.costume = 6;
    EXPECT_EQ(Examine(wardrobe), 0);
    ASSERT_EQ(menus.size(), 1u);
    std::vector<int32_t> values;
    for (const Row& r : menus[0]) values.push_back(r.value);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(menus[0].back().text, tt::KEEP);
    EXPECT_EQ(menus[0][0].text, tt::USUAL);
    EXPECT_EQ(menus[0][1].text, tt::COOL) << "the inner spaces align the columns";
    // Without the first spirit's colour the row at index 8 is another one, such as the closing
    // row, so the text is checked only in this case.
    if (c.flags[0] == 3) {
      EXPECT_EQ(menus[0][8].text, tt::WIND);
    }
    EXPECT_EQ(gg.g_Progress.costume, 6) << "leaving the colour keeps it";
  }
}

TEST_F(TalkTest, TheWardrobeChangesTheColourAndRemindsOnce) {
  Gimmick* wardrobe = Place(8004, 542, nullptr);
  // Before anybody mentioned the outfits the wardrobe is only a wardrobe.
  for (int32_t flag : {0, 3}) {
    runner->SetFlag(flags::kWardrobeReminder, flag, 0);
    EXPECT_EQ(Examine(wardrobe), 0);
    EXPECT_TRUE(said.empty());
    EXPECT_TRUE(menus.empty());
  }

  runner->SetFlag(flags::kWardrobeReminder, 1, 0);
  gg.g_Progress.costume = 1;
  int applied = 0;
  // The hook's lambda captures nothing and so cannot reach the local counter; it goes through this
  // static pointer, which is set anew on each run of the test.
  static int* s_applied = nullptr;
  s_applied = &applied;
  TestHooks().applyCostumeColours = [] { ++*s_applied; };
  answers = {5};
  EXPECT_EQ(Examine(wardrobe), 0);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].speaker, heroine);
  EXPECT_EQ(said[0].text, t::WARDROBE_REMARK);
  // Moving from 1 to 2 is what keeps the remark from coming again while the menu still opens.
  EXPECT_EQ(runner->GetFlag(flags::kWardrobeReminder), 2);
  EXPECT_EQ(runner->Staging().hudHidden, 1);
  EXPECT_EQ(gg.g_Progress.costume, 5);
  EXPECT_EQ(applied, 1);

  said.clear();
  answers = {1};
  EXPECT_EQ(Examine(wardrobe), 0);
  EXPECT_TRUE(said.empty()) << "the remark comes once";
  // menus is not emptied between the two examinations, so 2 means one menu for each.
  EXPECT_EQ(menus.size(), 2u);
  EXPECT_EQ(gg.g_Progress.costume, 1) << "the usual colours come back";
  EXPECT_EQ(applied, 2);
}

}  // namespace
