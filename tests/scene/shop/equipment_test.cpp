// Equipment given into the progress record's inventory: the effects each kind of piece writes, the
// jingle, the first empty slot, a full inventory, lookups by id and by kind, and inventories and
// counts that only a damaged saved game can hold. The table's own texts are held to what the
// shop can show.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <set>
#include <vector>

#include "scene/shop/equipment.h"
#include "core/game_globals.h"
#include "core/hook_table.h"
#include "core/progress_record.h"

namespace {

// Each case starts from a new game's record in gg.g_Progress and an empty hook table whose sound
// hook appends to `sounds`. The calls under test work on that global record, so a case gives or
// removes pieces by id and then reads back fields, inventory slots and sounds. The helpers P and
// Owned look at the same record. The last case needs no record and walks the equipment table
// itself, measuring descriptions with LongestLine.
class EquipmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = InstallEmptyTestHooks();
    current_ = this;
    // The lambda captures nothing and finds the fixture through the static current_, which
    // therefore has to be set before a sound can be played.
    TestHooks().playSystemSound = [](int32_t slot) { current_->sounds.push_back(slot); };
    core::FillNewGameProgress(gg.g_Progress, 2);
  }
  void TearDown() override {
    // The hooks go back first, so the sound hook is out of reach by the time current_ is null.
    SetHooks(saved_);
    current_ = nullptr;
  }
  core::ProgressRecord& P() { return gg.g_Progress; }
  int Owned() const {
    int n = 0;
    // The comparison adds 0 or 1, so a negative id counts as an occupied slot too.
    for (int32_t id : gg.g_Progress.inventory) n += id != 0;
    return n;
  }

  static inline EquipmentTest* current_ = nullptr;
  PlayLoopHooks* saved_ = nullptr;
  std::vector<int32_t> sounds;
};

TEST_F(EquipmentTest, ALevelUpPotionAddsAFilledHeartWithTheJingle) {
  // The fives below are this four plus one heart, so a changed starting value stops the case here.
  ASSERT_EQ(P().hpMax, 4);
  EXPECT_EQ(GiveEquipment(1001), 1);
  EXPECT_EQ(P().hpMax, 5);
  EXPECT_EQ(P().hp, 5);
  EXPECT_EQ(P().inventory[0], 1001);
  EXPECT_EQ(HasEquipment(1001), 1);
  EXPECT_EQ(HasEquipment(1002), 0);
  EXPECT_EQ(sounds, std::vector<int32_t>{9});
}

TEST_F(EquipmentTest, EachEffectWritesItsValues) {
  struct Case {
    const char* what;
    uint32_t id;
    void (*check)(const core::ProgressRecord&);
  };
  // Wand ids do not rise with the wand's level: 1404 gives level 3 and 1403 gives level 4. A level
  // worked out from the id would fail these rows.
  const Case cases[] = {
      {"lead shoes stomp harder", 1101, [](const core::ProgressRecord& p) { EXPECT_EQ(p.stompDamage, 3); }},
      {"steel shoes", 1104, [](const core::ProgressRecord& p) { EXPECT_EQ(p.stompDamage, 6); }},
      {"the primer charges faster", 1201,
       [](const core::ProgressRecord& p) {
         // Both rates are read because the primer leaves them at different values, 58 and 60.
         EXPECT_EQ(p.summonChargeRate, 58);
         EXPECT_EQ(p.spellChargeRate, 60);
       }},
      {"a drop stores more magic", 1301, [](const core::ProgressRecord& p) { EXPECT_EQ(p.mpMax, 96000); }},
      {"oak wand +1", 1401, [](const core::ProgressRecord& p) { EXPECT_EQ(p.wandLevel, 1); }},
      {"oak wand +2", 1402, [](const core::ProgressRecord& p) { EXPECT_EQ(p.wandLevel, 2); }},
      {"oak wand +3 under its own id", 1404, [](const core::ProgressRecord& p) { EXPECT_EQ(p.wandLevel, 3); }},
      {"mahogany wand", 1403, [](const core::ProgressRecord& p) { EXPECT_EQ(p.wandLevel, 4); }},
      {"the ring strengthens the fire spirit's slot only", 2001,
       [](const core::ProgressRecord& p) {
         EXPECT_EQ(p.spirits[2].ringBonus, 1);
         EXPECT_EQ(p.spirits[0].ringBonus + p.spirits[1].ringBonus + p.spirits[3].ringBonus, 0);
       }},
      {"feather socks run faster", 1501,
       [](const core::ProgressRecord& p) {
         EXPECT_EQ(p.runSpeedMax, 420);
         EXPECT_EQ(p.runSpeedMid, 380);
         EXPECT_EQ(p.runSpeedLow, 280);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh record for each row keeps earlier effects and pieces out of the check. Without it
    // the wand rows, for example, would run with other wands already in the inventory.
    core::FillNewGameProgress(P(), 2);
    sounds.clear();
    EXPECT_EQ(GiveEquipment(c.id), 1);
    c.check(P());
    EXPECT_EQ(P().hpMax, 4) << "no heart from anything but a potion";
    EXPECT_EQ(sounds.size(), 1u);
  }
  // The bear socks put the running values back to a new game's.
  core::FillNewGameProgress(P(), 2);
  // 1501 goes first to move the speeds to 420, 380 and 280. Given alone, 1502 could pass without
  // writing anything.
  GiveEquipment(1501);
  GiveEquipment(1502);
  EXPECT_EQ(P().runSpeedMax, 400);
  EXPECT_EQ(P().runSpeedMid, 350);
  EXPECT_EQ(P().runSpeedLow, 250);
}

TEST_F(EquipmentTest, NewPiecesFillTheFirstGapAndTwiceMeansTwice) {
  GiveEquipment(1001);
  GiveEquipment(1101);
  GiveEquipment(1201);
  // The slots hold 1001, 1101, 1201 before this and 1001, 0, 1201 after it. The gap at index 1
  // comes before the empty slot at index 3, so 1301 lands there.
  RemoveEquipment(1101);
  GiveEquipment(1301);
  EXPECT_EQ(P().inventory[1], 1301) << "the traded piece's slot is taken again";
  EXPECT_EQ(P().inventory[3], 0);
  // A second potion of the same id is stored again and adds a second heart.
  GiveEquipment(1001);
  EXPECT_EQ(P().inventory[3], 1001);
  // Four hearts at the start and one for each of the two potions make six.
  EXPECT_EQ(P().hpMax, 6);
  RemoveEquipment(1001);
  EXPECT_EQ(HasEquipment(1001), 0) << "every slot holding it is emptied";
}

TEST_F(EquipmentTest, NothingIsGivenIntoAFullInventoryOrForAnUnknownId) {
  // Zero is what an empty slot holds, and 0xFFFFFFFF has the same bits as a stored -1. Neither may
  // be taken for a piece.
  for (uint32_t id : {0u, 999u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(GiveEquipment(id), 0);
  }
  EXPECT_EQ(Owned(), 0);
  EXPECT_TRUE(sounds.empty());

  // Any non-zero id makes a slot occupied, so the same piece in every slot is enough to fill the
  // inventory.
  for (int32_t& slot : P().inventory) slot = 1501;
  const core::ProgressRecord before = P();
  EXPECT_EQ(HasFreeInventorySlot(), 0);
  EXPECT_EQ(GiveEquipment(1001), 0);
  // Comparing the whole record catches an effect applied before the search for a free slot fails,
  // whichever field it wrote.
  EXPECT_EQ(std::memcmp(&before, &P(), sizeof before), 0) << "the record is untouched";
  EXPECT_TRUE(sounds.empty()) << "and nothing is heard";
}

TEST_F(EquipmentTest, LookupsByIdAndByKind) {
  EXPECT_EQ(FindEquipmentDef(0), nullptr);
  EXPECT_EQ(FindEquipmentDef(1999), nullptr);
  ASSERT_NE(FindEquipmentDef(1402), nullptr);
  EXPECT_EQ(FindEquipmentDef(1402)->param1, 2) << "saved games' 1402 is still the +2 wand";
  EXPECT_EQ(FindOwnedEquipmentOfKind(EquipmentKind::kShoes), nullptr);
  GiveEquipment(1101);
  GiveEquipment(1104);
  ASSERT_NE(FindOwnedEquipmentOfKind(EquipmentKind::kShoes), nullptr);
  // Slot 0 holds 1101 and slot 1 holds 1104. The search goes by slot order, not by grade, so the
  // weaker shoes are returned.
  EXPECT_EQ(FindOwnedEquipmentOfKind(EquipmentKind::kShoes)->id, 1101u) << "the earlier slot";
  // Most slots are still empty here, and an empty slot must not pass for a piece of kind kNone.
  EXPECT_EQ(FindOwnedEquipmentOfKind(EquipmentKind::kNone), nullptr);
  EXPECT_EQ(FindOwnedEquipmentOfKind(EquipmentKind::kRing), nullptr);
}

TEST_F(EquipmentTest, ADamagedRecordNeitherCrashesNorOverflows) {
  // Ids no row has, negative ones among them, are kept but mean nothing.
  P().inventory[0] = -1;
  P().inventory[1] = 123456;
  P().inventory[2] = std::numeric_limits<int32_t>::min();
  // The real piece sits behind three unknown ids, so the search by kind has to step over them
  // instead of stopping at the first.
  P().inventory[3] = 1103;
  EXPECT_EQ(HasEquipment(0xFFFFFFFFu), 1) << "the id as it is stored";
  ASSERT_NE(FindOwnedEquipmentOfKind(EquipmentKind::kShoes), nullptr);
  EXPECT_EQ(FindOwnedEquipmentOfKind(EquipmentKind::kShoes)->id, 1103u);
  // The slots from index 4 on still hold zero, so a plain comparison with the stored ids would
  // answer 1.
  EXPECT_EQ(HasEquipment(0), 0) << "an empty slot is no piece";
  // Counts at their limits saturate instead of wrapping round.
  P().hpMax = std::numeric_limits<int32_t>::max();
  P().hp = std::numeric_limits<int32_t>::max();
  // Five below the limit makes the drop's gain overshoot, so the sum has to be clamped to the
  // maximum and not merely left alone.
  P().mpMax = std::numeric_limits<int32_t>::max() - 5;
  EXPECT_EQ(GiveEquipment(1001), 1);
  EXPECT_EQ(P().hpMax, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(P().hp, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(GiveEquipment(1301), 1);
  EXPECT_EQ(P().mpMax, std::numeric_limits<int32_t>::max());
  // The four damaged or owned ids keep slots 0 to 3, which leaves 4 and 5 for the new pieces.
  EXPECT_EQ(P().inventory[4], 1001);
  EXPECT_EQ(P().inventory[5], 1301);
}

// Counts the characters of one line of a description (two-byte characters count once).
int LongestLine(const char* text, int* lines) {
  // Returns the longest line and stores the number of lines through `lines`. For "ab#nabc" that is
  // 3, with two lines; an empty text gives 0 and one line.
  int longest = 0, n = 0;
  *lines = 1;
  for (const char* p = text; *p;) {
    // The pair "#n" breaks the line. It is skipped whole and counts towards neither line's length.
    if (p[0] == '#' && p[1] == 'n') {
      ++*lines;
      n = 0;
      p += 2;
      continue;
    }
    // A byte of 0x80 or more starts a two-byte character. If the text ends right after it, the
    // step is one byte, so that p does not jump past the terminator.
    p += static_cast<unsigned char>(*p) >= 0x80 && p[1] ? 2 : 1;
    // The maximum is updated at each character, so the last line counts although no break follows
    // it.
    if (++n > longest) longest = n;
  }
  return longest;
}

TEST_F(EquipmentTest, TheTableFitsTheShop) {
  std::set<uint32_t> ids;
  for (const EquipmentDef& d : EquipmentDefs()) {
    SCOPED_TRACE(d.id);
    EXPECT_TRUE(ids.insert(d.id).second) << "ids are unique";
    // The limit is in bytes, so a two-byte character uses up two of the 40. ShopRowText pads names
    // to the same width.
    EXPECT_LE(std::strlen(d.name), 40u) << "the name column";
    // The strict comparison leaves one byte of 256 for the terminator.
    EXPECT_LT(std::strlen(d.description), 256u) << "a row's description";
    int lines = 0;
    // This call also fills `lines`, so it has to come before the check on the next line.
    EXPECT_LE(LongestLine(d.description, &lines), 24) << "a line of the description window";
    EXPECT_LE(lines, 4) << "the description window's lines";
    EXPECT_GT(d.price, 0);
    // Zero means that no other piece is required; anything else must be the id of a row in the
    // table.
    if (d.requiredEquipment) {
      EXPECT_NE(FindEquipmentDef(d.requiredEquipment), nullptr);
    }
    if (d.effect == EquipmentEffect::kRing) {
      EXPECT_LT(d.param1, core::kUsedSpiritSlots);
    }
  }
  // The exact count means that adding or removing a row of the table has to be matched here.
  EXPECT_EQ(ids.size(), 27u);
}

}  // namespace
