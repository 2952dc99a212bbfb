// The saved-game file as the writer produces it, and the reader on it and on damaged copies.
#include <gtest/gtest.h>

#include "temp_folder.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/sys/files.h"
#include "scene/events/event_runner.h"
#include "scene/saves/save_game.h"
#include "core/game_globals.h"
#include "scene/saves/save_load.h"
#include "world/area.h"
#include "world/character_kind.h"
#include "world/stage_record.h"

namespace {

// Pins the byte layout and limits of a saved game: a save is built in memory from three small
// areas, its bytes are overwritten, cut or extended at fixed offsets, and the result is applied
// back. Writer and reader both work on the global gg, so tests change gg between building and
// loading to see what a load restores. In version 120 the version fills bytes 0 to 3, the header
// runs to 408, the progress record to 1884, the flag count and 512 flags to 3936, and the area
// blocks follow up to a zero word.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
// Overwrites four bytes in place and never grows the buffer, so at + 4 must lie within it;
// everything behind keeps its offset.
void PutU32At(std::vector<uint8_t>& b, size_t at, uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

// Areas 10100 and 10300 belong to a group that keeps state and 10200 to one that does not, so a
// single save shows a full block, a skipped area and an empty block.
class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kept_.keepState = 1;
    plain_.keepState = 0;
    a_ = std::make_unique<Area>();
    b_ = std::make_unique<Area>();
    c_ = std::make_unique<Area>();
    a_->areaId = 10100;
    a_->group = &kept_;
    a_->characterCount = 1;
    a_->characters[0] = CharacterPlacement{chars::Id(chars::Kind::kAdult), 7, 100, 200, 0};
    a_->gimmickCount = 2;
    a_->gimmicks[0] = GimmickPlacement{600, 0, 300, 400, 1};
    a_->gimmicks[1] = GimmickPlacement{600, 0, 300, 400, 1};  // the same record sets both
    a_->itemCount = 1;
    a_->items[0] = ItemPlacement{2051, 12, 500, 600, 0};
    b_->areaId = 10200;
    b_->group = &plain_;  // keeps no state: no block
    b_->itemCount = 1;
    c_->areaId = 10300;
    c_->group = &kept_;   // no placements at all: a 16-byte block
    gg.g_Areas[0] = a_.get();
    gg.g_Areas[1] = b_.get();
    gg.g_Areas[2] = c_.get();
    gg.g_EventRunner = &runner_;
    gg.g_Progress = core::NewGameProgress(2);
    gg.g_Progress.areaId = 10100;
    gg.g_Progress.score = 4321;
    runner_.ClearFlags(1);
    // The first and the last of the 512 flags get values, so a table that starts or ends one word
    // off is noticed: they land at 1888 and at 1888 + 511 * 4 = 3932.
    runner_.SetFlag(FlagId{0}, 2, 0);
    runner_.SetFlag(FlagId{511}, 77, 0);
  }
  void TearDown() override {
    // gg holds bare pointers into this fixture, which gtest destroys after each test, so they are
    // cleared before the areas and the runner go.
    for (int i = 0; i < 3; ++i) gg.g_Areas[i] = nullptr;
    gg.g_EventRunner = nullptr;
  }
  AreaGroup kept_, plain_;
  std::unique_ptr<Area> a_, b_, c_;
  EventRunner runner_;
};

TEST_F(SaveFileTest, WriterLayout) {
  const auto bytes = save::BuildSaveBytes(1);
  EXPECT_EQ(U32At(bytes, 0), 120u);
  EXPECT_EQ(U32At(bytes, 4), 1u);
  EXPECT_EQ(U32At(bytes, 8), 0u);
  EXPECT_EQ(U32At(bytes, 408 + 8), 10100u);  // the progress record's area id
  EXPECT_EQ(U32At(bytes, 408), 4321u);
  EXPECT_EQ(U32At(bytes, 1884), 512u);
  EXPECT_EQ(U32At(bytes, 1888), 2u);
  EXPECT_EQ(U32At(bytes, 1888 + 511 * 4), 77u);
  // First block: area 10100, counts characters, items, gimmicks; records characters, gimmicks, items.
  EXPECT_EQ(U32At(bytes, 3936), 10100u);
  EXPECT_EQ(U32At(bytes, 3940), 1u);
  EXPECT_EQ(U32At(bytes, 3944), 1u);
  EXPECT_EQ(U32At(bytes, 3948), 2u);
  // A block opens with 16 bytes and each record takes 48, so the character stands at 3936 + 16 =
  // 3952, the gimmicks at 4000 and 4048, and the item at 4096 with its state 16 bytes in, at 4112.
  EXPECT_EQ(U32At(bytes, 3952), 6030u);
  EXPECT_EQ(U32At(bytes, 3952 + 48), 600u);
  EXPECT_EQ(U32At(bytes, 3952 + 48 * 3), 2051u);
  EXPECT_EQ(U32At(bytes, 3952 + 48 * 3 + 16), 0u);
  // Then the empty area's 16-byte block and the end marker; the plain group wrote nothing.
  const size_t second = 3936 + 16 + 48 * 4;
  EXPECT_EQ(U32At(bytes, second), 10300u);
  // This comes to 4164 bytes. The exact size also rules out extra bytes that the checks at single
  // offsets would not see.
  EXPECT_EQ(bytes.size(), 3936u + (16 + 48 * 4) + 16 + 4);
  EXPECT_EQ(U32At(bytes, bytes.size() - 4), 0u);
}

TEST_F(SaveFileTest, ReadBackRestoresProgressFlagsAndStates) {
  a_->items[0].state = 1;
  a_->gimmicks[0].state = 2;
  a_->gimmicks[1].state = 3;
  // Two identical placements: each record sets both, and the later record's state stays.
  const auto bytes = save::BuildSaveBytes(0);
  // The live values are wiped after the save is built, so what is checked below can only have come
  // from the bytes.
  a_->items[0].state = 0;
  a_->gimmicks[0].state = a_->gimmicks[1].state = 0;
  gg.g_Progress = core::NewGameProgress(2);
  runner_.ClearFlags(1);
  int32_t header = -1;
  ASSERT_TRUE(save::ApplySaveBytes(bytes, &header));
  EXPECT_EQ(header, 0);
  EXPECT_EQ(gg.g_Progress.score, 4321);
  EXPECT_EQ(runner_.GetFlag(FlagId{511}), 77);
  EXPECT_EQ(a_->items[0].state, 1);
  EXPECT_EQ(a_->gimmicks[0].state, 3);
  EXPECT_EQ(a_->gimmicks[1].state, 3);
}

TEST_F(SaveFileTest, ReaderOnDamagedAndOlderFiles) {
  const auto good = save::BuildSaveBytes(1);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool loads;
  };
  // Each edit works on its own copy of the good save, so damage from one case does not carry into
  // the next.
  auto with = [&](auto edit) {
    auto b = good;
    edit(b);
    return b;
  };
  // Version 110 has no 404-byte header: its four version bytes are followed at once by what stands
  // from 408 on, which makes 4164 - 404 = 3760 bytes.
  std::vector<uint8_t> old(good.begin(), good.begin() + 4);
  PutU32At(old, 0, 110);
  old.insert(old.end(), good.begin() + 408, good.end());
  // Two of the counts wrap in 32 bits: 0x40000000 flags of 4 bytes and 2^30 records of 48 bytes
  // both come to 0 modulo 2^32, so a size check done in 32-bit arithmetic would find nothing to
  // read and let them through.
  const Case cases[] = {
      {"version 121 is refused", with([](auto& b) { PutU32At(b, 0, 121); }), false},
      {"cut inside the flags", std::vector<uint8_t>(good.begin(), good.begin() + 2000), false},
      {"cut inside the progress record", std::vector<uint8_t>(good.begin(), good.begin() + 900), false},
      {"a flag count beyond the file", with([](auto& b) { PutU32At(b, 1884, 0x40000000u); }), false},
      {"an area outside the catalogue", with([](auto& b) { PutU32At(b, 408 + 8, 55555); }), false},
      {"an unknown area id ends the list", with([](auto& b) { PutU32At(b, 3936, 99999); }), true},
      {"record counts beyond the file", with([](auto& b) { PutU32At(b, 3940, 1u << 30); }), false},
      {"more characters than an area holds", with([](auto& b) { PutU32At(b, 3940, Area::kMaxCharacters + 1); }), false},
      {"more items than an area holds", with([](auto& b) { PutU32At(b, 3944, Area::kMaxItems + 1); }), false},
      {"more gimmicks than an area holds", with([](auto& b) { PutU32At(b, 3948, Area::kMaxGimmicks + 1); }), false},
      {"cut inside the area blocks", std::vector<uint8_t>(good.begin(), good.begin() + 3960), false},
      {"no end marker", std::vector<uint8_t>(good.begin(), good.end() - 4), false},
      {"a byte after the end marker", with([](auto& b) { b.push_back(0); }), false},
      {"a block after the end marker", with([&](auto& b) { b.insert(b.end(), good.begin() + 3936, good.end()); }),
       false},
      {"version 110 without a header", old, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Difficulty 3 differs from the 2 in the file, and -1 from any header these files hold, so a
    // refused load that had already written either would show.
    gg.g_Progress = core::NewGameProgress(3);
    int32_t header = -1;
    EXPECT_EQ(save::ApplySaveBytes(c.bytes, &header), c.loads);
    if (c.loads) {
      EXPECT_EQ(gg.g_Progress.score, 4321);
    } else {
      EXPECT_EQ(gg.g_Progress.difficulty, 3);  // left as it was
      EXPECT_EQ(header, -1);
    }
  }
  gg.g_Progress = core::NewGameProgress(3);
  int32_t header = -1;
  ASSERT_TRUE(save::ApplySaveBytes(old, &header));
  // With no header word to read, the reader reports 0, the value an automatic save carries.
  EXPECT_EQ(header, 0);
  // Cut anywhere after the flags, the file is refused and changes nothing.
  a_->items[0].state = 4;
  // The sizes run from 3936, where the flags are complete but no block has begun, to one byte
  // short of the whole. The live state 4 differs from the 0 in the file, so a block applied before
  // the end marker was reached would show.
  for (size_t size = 3936; size < good.size(); ++size) {
    gg.g_Progress = core::NewGameProgress(3);
    ASSERT_FALSE(save::ApplySaveBytes(std::span(good.data(), size), nullptr)) << size;
    ASSERT_EQ(gg.g_Progress.difficulty, 3) << size;
  }
  EXPECT_EQ(a_->items[0].state, 4);
}

// Saves damaged inside the progress record (offsets in the file): they load, with each count in
// its range, so that nothing the play does with them can overflow.
TEST_F(SaveFileTest, DamagedCountsInTheRecordLoadInRange) {
  const auto good = save::BuildSaveBytes(1);
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    int32_t core::ProgressRecord::*field;
    int32_t loaded;
  };
  // Less 408, the offsets give the place in the record: money 4, summon charge rate 20, mp 28,
  // mpMax 32. The money word 0xFF000000 | 1270 reads as -16775946 when signed, and so loads as 0.
  const Case cases[] = {
      {"magic at the lowest", 436, 0x80000000u, &core::ProgressRecord::mp, 0},
      {"max magic at the lowest", 440, 0x80000000u, &core::ProgressRecord::mpMax, 0},
      {"summon charge rate at the highest", 428, 0x7FFFFFFFu, &core::ProgressRecord::summonChargeRate,
       save::kMaxChargeRate},
      {"money's top byte flipped", 412, 0xFF000000u | 1270u, &core::ProgressRecord::money, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto b = good;
    PutU32At(b, c.at, c.value);
    ASSERT_TRUE(save::ApplySaveBytes(b, nullptr));
    EXPECT_EQ(gg.g_Progress.*c.field, c.loaded);
    // A maximum that loads as 0 must take mp down to 0 with it: mp is held against the corrected
    // maximum, not the stored one.
    EXPECT_TRUE(gg.g_Progress.mp >= 0 && gg.g_Progress.mp <= gg.g_Progress.mpMax);
  }
}

TEST_F(SaveFileTest, ALongerFileThanAnySaveIsNotReadWhole) {
  const auto dir = MakeTempFolder("tesari_play_save_long");
  // File names are appended to this string as it stands, so it needs the closing slash.
  gg.g_UserDataPath = dir.string() + "/";
  SaveGame(SaveKind::kAuto, 0, 0);
  int32_t header = -1;
  ASSERT_TRUE(save::LoadSavedGame(SaveKind::kAuto, 0, &header));
  // Grown far past the largest save (sparse, so the test writes nothing): refused, even where an
  // unknown area would end the list before the bytes that follow are looked at.
  std::filesystem::resize_file(dir / "saves.tdx", 4ull << 30);
  EXPECT_FALSE(save::LoadSavedGame(SaveKind::kAuto, 0, &header));
  auto cut = save::BuildSaveBytes(0);
  // Area 99999 ends the list at once, so the padding behind it is not judged and the size limit
  // alone decides: kMaxSaveSize + 1 bytes are refused, exactly kMaxSaveSize bytes load.
  PutU32At(cut, 3936, 99999);
  cut.resize(fmt::kMaxSaveSize + 1, 0);
  ASSERT_TRUE(sys::fs::WriteAllAtomic(gg.g_UserDataPath + "saves.tdx", cut.data(), cut.size()));
  EXPECT_FALSE(save::LoadSavedGame(SaveKind::kAuto, 0, &header));
  cut.resize(fmt::kMaxSaveSize);
  ASSERT_TRUE(sys::fs::WriteAllAtomic(gg.g_UserDataPath + "saves.tdx", cut.data(), cut.size()));
  EXPECT_TRUE(save::LoadSavedGame(SaveKind::kAuto, 0, &header));
  std::filesystem::remove_all(dir);
}

TEST_F(SaveFileTest, SurplusFlagsAreSkipped) {
  auto b = save::BuildSaveBytes(1);
  // 600 flags: the 88 extra words are read and dropped, and the blocks after them still read.
  std::vector<uint8_t> extra(88 * 4, 0xAB);
  // The filler goes in right behind flag 511 and moves the blocks from 3936 to 4288. If it were
  // not skipped, its first word 0xABABABAB would pass for an unknown area that ends the list, and
  // the load would still succeed; that is why an item's state is checked as well.
  b.insert(b.begin() + 1888 + 2048, extra.begin(), extra.end());
  PutU32At(b, 1884, 600);
  a_->items[0].state = 5;
  // The sum is 4288 + 16 + 144 + 16 = 4464, the low byte of the state word, so the file says 1
  // where the live item has 5.
  b[1888 + 2048 + 88 * 4 + 16 + 48 * 3 + 16] = 1;  // the item record's state in the moved block
  ASSERT_TRUE(save::ApplySaveBytes(b, nullptr));
  EXPECT_EQ(runner_.GetFlag(FlagId{511}), 77);
  EXPECT_EQ(a_->items[0].state, 1);
}

TEST_F(SaveFileTest, ValidationSetsARecordRight) {
  core::ProgressRecord p = core::NewGameProgress(1);
  p.areaId = 10100;
  p.selectedSpirit = 7;
  // Every slot keeps its kind: another slot's spirit, its own, the dark spirit, no spirit at all.
  const int32_t kinds[core::kUsedSpiritSlots] = {core::kFireSpirit, core::kWaterSpirit, core::kDarkSpirit, 4242};
  for (int i = 0; i < core::kUsedSpiritSlots; ++i) p.spirits[i].kind = kinds[i];
  p.costume = 13;
  p.hp = 99;
  ASSERT_TRUE(save::ValidateProgress(p));
  // Bad choices are corrected, not refused: the selection falls back to 0, the costume to 1 and
  // the hit points to their maximum. An area id outside the catalogue, such as 1 below, refuses
  // the record.
  EXPECT_EQ(p.selectedSpirit, 0);
  for (int i = 0; i < core::kUsedSpiritSlots; ++i) EXPECT_EQ(p.spirits[i].kind, kinds[i]) << i;
  EXPECT_EQ(p.costume, 1);
  EXPECT_EQ(p.hp, p.hpMax);
  p.areaId = 1;
  EXPECT_FALSE(save::ValidateProgress(p));
}

// Spirit kinds in slots not their own are the game's to keep: loaded as stored and written back
// the same, so a diary of them loads again as it was.
TEST_F(SaveFileTest, SpiritKindsStayThroughALoadAndTheNextSave) {
  const int32_t kinds[core::kUsedSpiritSlots] = {core::kFireSpirit, core::kDarkSpirit, 0, core::kWindSpirit};
  for (int i = 0; i < core::kUsedSpiritSlots; ++i) gg.g_Progress.spirits[i].kind = kinds[i];
  gg.g_Progress.selectedSpirit = 1;
  const std::vector<uint8_t> written = save::BuildSaveBytes(1);
  // A fresh record replaces the kinds and the selection, so the load has to bring them back.
  gg.g_Progress = core::NewGameProgress(1);
  int32_t header = -1;
  ASSERT_TRUE(save::ApplySaveBytes(written, &header));
  for (int i = 0; i < core::kUsedSpiritSlots; ++i) EXPECT_EQ(gg.g_Progress.spirits[i].kind, kinds[i]) << i;
  EXPECT_EQ(gg.g_Progress.selectedSpirit, 1);
  // Comparing the complete bytes also catches a load that alters a field not checked by name
  // above.
  EXPECT_EQ(save::BuildSaveBytes(header), written);
}

// Each count of a damaged record brought into its range; a value in range stays as it is.
TEST_F(SaveFileTest, ValidationBringsEveryCountIntoItsRange) {
  using core::ProgressRecord;
  struct Case {
    const char* what;
    int32_t ProgressRecord::*field;
    int32_t stored, loaded;
  };
  // Money -16776946 is 0xFF00010E, which is 270 with its top byte turned to FF. Rows already in
  // range, such as the charge rate of 64, catch a clamp that is too tight. An unknown difficulty
  // goes to 2, not to the nearest valid value: 9 does not become 3.
  const Case cases[] = {
      {"money flipped negative", &ProgressRecord::money, -16776946, 0},
      {"money at the cap", &ProgressRecord::money, INT32_MAX, INT32_MAX},
      {"score negative", &ProgressRecord::score, -5, 0},
      // A heroine without hearts would fall on step 0 of every retry: at least one of each.
      {"max hit points negative", &ProgressRecord::hpMax, INT32_MIN, 1},
      {"max hit points 0", &ProgressRecord::hpMax, 0, 1},
      {"hit points 0", &ProgressRecord::hp, 0, 1},
      {"hit points negative", &ProgressRecord::hp, INT32_MIN, 1},
      {"max hit points huge", &ProgressRecord::hpMax, INT32_MAX, save::kMaxHitPoints},
      {"magic at the lowest", &ProgressRecord::mp, INT32_MIN, 0},
      {"max magic at the lowest", &ProgressRecord::mpMax, INT32_MIN, 0},
      {"max magic huge", &ProgressRecord::mpMax, INT32_MAX, save::kMaxMagic},
      {"summon charge rate huge", &ProgressRecord::summonChargeRate, INT32_MAX, save::kMaxChargeRate},
      {"spell charge rate negative", &ProgressRecord::spellChargeRate, INT32_MIN, 0},
      {"charge rate of a book", &ProgressRecord::summonChargeRate, 64, 64},
      {"stomp damage huge", &ProgressRecord::stompDamage, INT32_MAX, save::kMaxEquipmentValue},
      {"wand level negative", &ProgressRecord::wandLevel, -1, 0},
      {"run speed huge", &ProgressRecord::runSpeedMax, INT32_MAX, save::kMaxRunSpeed},
      {"run speed negative", &ProgressRecord::runSpeedLow, INT32_MIN, 0},
      {"difficulty unknown", &ProgressRecord::difficulty, 9, 2},
      {"difficulty hard", &ProgressRecord::difficulty, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgressRecord p = core::NewGameProgress(2);
    // Without a known area the record would be refused and the case would say nothing about
    // ranges.
    p.areaId = 10100;
    p.*c.field = c.stored;
    ASSERT_TRUE(save::ValidateProgress(p));
    EXPECT_EQ(p.*c.field, c.loaded);
    // Both pairs are checked in every case because correcting a maximum can strand its value: when
    // hpMax 0 loads as 1, hp has to come down to 1 too.
    EXPECT_TRUE(p.mp >= 0 && p.mp <= p.mpMax);
    EXPECT_TRUE(p.hp >= 1 && p.hp <= p.hpMax);
  }
  ProgressRecord p = core::NewGameProgress(2);
  p.areaId = 10100;
  // One slot takes a bad value in each field after its kind: too large goes to the field's
  // maximum, negative goes to 0, and companionOut 7 becomes 1.
  p.spirits[0] = core::SpiritSlot{core::kWindSpirit, INT32_MAX, INT32_MIN, 7, -3, INT32_MAX};
  ASSERT_TRUE(save::ValidateProgress(p));
  EXPECT_EQ(p.spirits[0].level, save::kMaxSpiritLevel);
  EXPECT_EQ(p.spirits[0].ringBonus, 0);
  EXPECT_EQ(p.spirits[0].companionOut, 1);
  EXPECT_EQ(p.spirits[0].state, 0);
  EXPECT_EQ(p.spirits[0].gauge, save::kMaxSpiritGauge);
  // The new game's own values are all in range, and stay.
  const ProgressRecord fresh = [] {
    ProgressRecord r = core::NewGameProgress(1);
    r.areaId = 10100;
    return r;
  }();
  ProgressRecord copy = fresh;
  ASSERT_TRUE(save::ValidateProgress(copy));
  // The raw comparison catches a clamp that moves a starting value in a field none of the cases
  // names.
  EXPECT_EQ(std::memcmp(&copy, &fresh, sizeof copy), 0);
}

TEST_F(SaveFileTest, DemoCountIsCheckedAgainstItsSize) {
  // A demo is a progress record of 1476 bytes, a count at 1476 and 8-byte records from 1480 on, so
  // three records make 1504 bytes and the second starts at 1488.
  std::vector<uint8_t> demo(1480 + 8 * 3, 0);
  core::ProgressRecord p = core::NewGameProgress(3);
  // Area 10200 keeps no state and so has no block in a save, yet it is a valid area for a record.
  p.areaId = 10200;
  std::memcpy(demo.data(), &p, sizeof p);
  PutU32At(demo, 1476, 3);
  demo[1480 + 8] = 2;
  ASSERT_TRUE(save::ApplyDemoBytes(demo));
  EXPECT_EQ(gg.g_ReplayCount, 3);
  EXPECT_EQ(gg.g_ReplayRecords[1].horizontal, 2);
  // Four records would need 1480 + 32 = 1512 bytes, 8 more than there are.
  PutU32At(demo, 1476, 4);
  EXPECT_FALSE(save::ApplyDemoBytes(demo));
  EXPECT_EQ(gg.g_ReplayCount, 3);  // the loaded one stays
  // These 100 bytes end inside the progress record, before there is a count to read.
  EXPECT_FALSE(save::ApplyDemoBytes(std::vector<uint8_t>(100, 0)));
  // The replay hangs on gg and TearDown does not touch it, so the test releases it itself.
  save::FreeReplay();
}

TEST_F(SaveFileTest, SaveGameWritesTheFileWhole) {
  const auto dir = MakeTempFolder("tesari_play_save_test");
  gg.g_UserDataPath = dir.string() + "/";
  SaveGame(SaveKind::kAuto, 0, 0);
  int32_t header = -1;
  // Zeroed between writing and reading, so that 4321 can only come from the file.
  gg.g_Progress.score = 0;
  ASSERT_TRUE(save::LoadSavedGame(SaveKind::kAuto, 0, &header));
  EXPECT_EQ(gg.g_Progress.score, 4321);
  EXPECT_EQ(save::SaveFileName(SaveKind::kDiary, 3), "save03.tdx");
  EXPECT_EQ(save::SaveFileName(SaveKind::kStory, 1), "savef1.tdx");
  EXPECT_FALSE(save::LoadSavedGame(SaveKind::kDiary, 5, &header));
  std::filesystem::remove_all(dir);
}

TEST_F(SaveFileTest, UnwritableFolderIsFatalAndKeepsNothingHalfWritten) {
  gg.g_UserDataPath = "/nonexistent-folder-for-tesari/";
  // SaveGame ends the process when it cannot write, so the call runs in a child process and its
  // exit status 1 is what gets tested.
  EXPECT_EXIT(SaveGame(SaveKind::kAuto, 0, 0), ::testing::ExitedWithCode(1), "");
}

}  // namespace
