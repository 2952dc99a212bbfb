// Saved games of every kind written, read back and summarised for the diary list, damaged files
// refused, and the automatic save copied into a diary.
#include <cstring>

#include "save_fixture.h"

namespace {

using save_test::Bytes;
using save_test::SaveKindsTest;
using save_test::WriteBytes;

// Each case saves a distinct state, overwrites the running one and loads the file back, so a match
// can come from the file alone.
TEST_F(SaveKindsTest, EveryKindRoundTripsWithItsHeaderWord) {
  struct Case {
    int32_t kind, slot;
    const char* file;
    int32_t header;
  };
  // The kinds name their files differently: the automatic save has no slot number in its name, a
  // diary has two digits and a story save one. Diary slots 1 and 8 run the same kind through two
  // files.
  for (Case c : {Case{SAVE_AUTO, 0, "saves.tdx", 0}, Case{SAVE_DIARY, 1, "save01.tdx", 1},
                 Case{SAVE_DIARY, 8, "save08.tdx", 1}, Case{SAVE_STORY, 1, "savef1.tdx", 9}}) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(save::HeaderValueFor(c.kind), c.header);
    EXPECT_EQ(Path(c.kind, c.slot), gg.g_UserDataPath + c.file);
    // The score carries kind and slot, so a file read from the wrong place shows. The two diary
    // cases differ by 7, as their slots do.
    Progress(900101, 1000 + c.kind * 10 + c.slot);
    runner_.SetFlag(7, c.kind * 100 + c.slot, 0);
    area_->items[0].state = 1;
    SaveGame(c.kind, c.slot, save::HeaderValueFor(c.kind));
    ASSERT_TRUE(sys::fs::Exists(Path(c.kind, c.slot)));

    // Area, score, flags and item state are all changed before loading; otherwise the checks below
    // would pass even if the load restored nothing.
    Progress(10100, 0);
    runner_.ClearFlags(1);
    area_->items[0].state = 0;
    // -1 is none of the expected header words (0, 1 and 9), so the loader has to write this value
    // itself.
    int32_t header = -1;
    ASSERT_TRUE(save::LoadSavedGame(c.kind, c.slot, &header));
    EXPECT_EQ(header, c.header);
    EXPECT_EQ(gg.g_Progress.areaId, 900101);
    EXPECT_EQ(gg.g_Progress.score, 1000 + c.kind * 10 + c.slot);
    EXPECT_EQ(runner_.GetFlag(7), c.kind * 100 + c.slot);
    EXPECT_EQ(area_->items[0].state, 1);
  }
  EXPECT_EQ(save::SaveFileName(SAVE_DEMO, 4), "demo04.tdx");
  // An unknown kind gives an empty path instead of a name made from its slot.
  EXPECT_TRUE(save::BuildSavePath(5, 1).empty());
}

TEST_F(SaveKindsTest, SummaryReadsOnlyTheProgressOfEachKind) {
  for (int32_t kind : {SAVE_AUTO, SAVE_DIARY, SAVE_STORY}) {
    SCOPED_TRACE(kind);
    Progress(900101, 77 + kind);
    SaveGame(kind, 2, save::HeaderValueFor(kind));
    // The running game now differs from the file in area and score, so a summary taken from it
    // instead of the file would fail below.
    Progress(10100, 5);
    runner_.SetFlag(3, 9, 0);
    shell::ProgressRecord summary;
    ASSERT_EQ(ReadSaveSummary(kind, 2, summary), 1);
    EXPECT_EQ(summary.areaId, 900101);
    EXPECT_EQ(summary.score, 77 + kind);
    EXPECT_EQ(summary.spirits[0].kind, shell::kWindSpirit);
    // The empty place between the two spirits must stay empty: the summary keeps positions and
    // does not close gaps.
    EXPECT_EQ(summary.spirits[1].kind, 0);
    EXPECT_EQ(summary.spirits[2].kind, shell::kFireSpirit);
    // Nothing of the running game is touched.
    EXPECT_EQ(gg.g_Progress.areaId, 10100);
    EXPECT_EQ(runner_.GetFlag(3), 9);
  }
}

TEST_F(SaveKindsTest, SummaryOfAnOlderFileHasNoHeaderToSkip) {
  SaveGame(SAVE_DIARY, 4, 1);
  std::vector<uint8_t> b = Bytes(Path(SAVE_DIARY, 4));
  // Version 110: the same without the 404 header bytes.
  b.erase(b.begin() + 4, b.begin() + 408);
  const uint32_t v110 = 110;
  std::memcpy(b.data(), &v110, 4);
  WriteBytes(Path(SAVE_DIARY, 4), b);
  shell::ProgressRecord summary;
  ASSERT_EQ(ReadSaveSummary(SAVE_DIARY, 4, summary), 1);
  EXPECT_EQ(summary.areaId, 10100);
  EXPECT_EQ(summary.score, 4321);
  int32_t header = -1;
  ASSERT_TRUE(save::LoadSavedGame(SAVE_DIARY, 4, &header));
  EXPECT_EQ(header, 0);  // treated like an automatic save
}

// The same slot is rewritten with one damaged content after another, and both readers are tried on
// each.
TEST_F(SaveKindsTest, DamagedAndForeignFilesAreRefusedByTheSummaryAndTheLoader) {
  SaveGame(SAVE_DIARY, 5, 1);
  const std::vector<uint8_t> good = Bytes(Path(SAVE_DIARY, 5));
  // The longest cut below takes 2500 bytes, so a shorter file would send its iterators past the
  // end.
  ASSERT_GT(good.size(), 3936u);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // This copy differs from the good file in its version word alone, so its refusal must rest on
  // that word.
  std::vector<uint8_t> foreign = good;
  const uint32_t v121 = 121;
  std::memcpy(foreign.data(), &v121, 4);
  const Case cases[] = {
      {"empty", {}},
      {"only the version", std::vector<uint8_t>(good.begin(), good.begin() + 4)},
      {"cut inside the header", std::vector<uint8_t>(good.begin(), good.begin() + 200)},
      {"cut inside the progress record", std::vector<uint8_t>(good.begin(), good.begin() + 1000)},
      {"cut inside the flags", std::vector<uint8_t>(good.begin(), good.begin() + 2500)},
      {"version 121", foreign},
      {"text", std::vector<uint8_t>(5000, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(Path(SAVE_DIARY, 5), c.bytes);
    Progress(900101, 99);
    runner_.SetFlag(1, 5, 0);
    shell::ProgressRecord summary;
    // A refused summary must leave the caller's record as it was; -7 is the mark that shows it.
    summary.score = -7;
    const bool cutInFlags = std::string(c.what) == "cut inside the flags";
    // A summary needs only the record: a file cut after it still has one to show.
    EXPECT_EQ(ReadSaveSummary(SAVE_DIARY, 5, summary), cutInFlags ? 1 : 0);
    EXPECT_EQ(summary.score, cutInFlags ? 4321 : -7);
    int32_t header = -1;
    EXPECT_FALSE(save::LoadSavedGame(SAVE_DIARY, 5, &header));
    // A failed load must change nothing in the running game, even for the file cut in the flags,
    // whose progress record is whole and holds 4321.
    EXPECT_EQ(gg.g_Progress.score, 99);
    EXPECT_EQ(runner_.GetFlag(1), 5);
  }
  shell::ProgressRecord summary;
  EXPECT_EQ(ReadSaveSummary(SAVE_DIARY, 6, summary), 0);  // no such file
  EXPECT_EQ(ReadSaveSummary(9, 1, summary), 0);           // no such kind
}

TEST_F(SaveKindsTest, CopyingTheAutomaticSaveMakesADiaryThatLoadsLikeAContinue) {
  SaveGame(SAVE_AUTO, 0, save::kAutoSaveHeader);
  // The diary first gets a different state, so finding area 10100 after the load proves that the
  // copy replaced it.
  Progress(900101, 1);
  SaveGame(SAVE_DIARY, 3, save::kDiaryHeader);
  ASSERT_EQ(CopyAutosaveToDiary(3), 1);
  EXPECT_EQ(Bytes(Path(SAVE_DIARY, 3)), Bytes(Path(SAVE_AUTO, 0)));
  int32_t header = -1;
  ASSERT_TRUE(save::LoadSavedGame(SAVE_DIARY, 3, &header));
  // The copy is byte for byte, so it keeps the automatic save's header word 0 where a diary
  // written directly has 1.
  EXPECT_EQ(header, 0);
  EXPECT_EQ(gg.g_Progress.areaId, 10100);
  // Only the desk's slots take a copy; the town save and slots outside the list do not.
  for (int32_t slot : {0, 8, 9, -1}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(CopyAutosaveToDiary(slot), 0);
  }
  // Slot 8 is a valid diary name, as the round trip shows, so the refusal must come before a file
  // is created.
  EXPECT_FALSE(sys::fs::Exists(Path(SAVE_DIARY, 8)));
}

TEST_F(SaveKindsTest, CopyWithoutAnAutomaticSaveKeepsTheDiary) {
  SaveGame(SAVE_DIARY, 2, save::kDiaryHeader);
  const std::vector<uint8_t> before = Bytes(Path(SAVE_DIARY, 2));
  EXPECT_EQ(CopyAutosaveToDiary(2), 0);
  EXPECT_EQ(Bytes(Path(SAVE_DIARY, 2)), before);
  // Nothing half-written is left beside it.
  int files = 0;
  // The diary is the one file expected in the folder; a leftover temporary file would raise the
  // count to 2.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1);
}

// What else may stand under a save's name: each reads as no save at once (a FIFO must not hold
// the start-up in open()), and the copy into a diary is refused without a message.
TEST_F(SaveKindsTest, ASpecialFileUnderASavesNameReadsAsNoSave) {
  struct Case {
    const char* what;
    std::function<int(const std::string&)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0644); }},
      {"a folder", [](const std::string& p) { return mkdir(p.c_str(), 0755); }},
      {"a dangling link", [](const std::string& p) { return symlink((p + "-gone").c_str(), p.c_str()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The entry of the case before must go first, since mkfifo, mkdir and symlink fail when the
    // name is taken. A link is removed itself, not followed.
    std::filesystem::remove_all(Path(SAVE_AUTO, 0));
    ASSERT_EQ(c.make(Path(SAVE_AUTO, 0)), 0);
    int32_t header = -1;
    EXPECT_FALSE(save::LoadSavedGame(SAVE_AUTO, 0, &header));
    shell::ProgressRecord summary;
    EXPECT_EQ(ReadSaveSummary(SAVE_AUTO, 0, summary), 0);
    EXPECT_EQ(CopyAutosaveToDiary(4), 0);
    EXPECT_FALSE(std::filesystem::exists(Path(SAVE_DIARY, 4)));
  }
  std::filesystem::remove_all(Path(SAVE_AUTO, 0));
}

TEST_F(SaveKindsTest, ACopyOntoAFolderOfTheDiarysNameEndsWithTheMessage) {
  SaveGame(SAVE_AUTO, 0, save::kAutoSaveHeader);
  ASSERT_TRUE(std::filesystem::create_directory(Path(SAVE_DIARY, 5)));
  // Here the copy ends the process with code 1 instead of returning 0. The death test runs it in a
  // child process, so the test itself goes on and can remove the folder.
  EXPECT_EXIT(CopyAutosaveToDiary(5), ::testing::ExitedWithCode(1), "");
  std::filesystem::remove_all(Path(SAVE_DIARY, 5));
}

}  // namespace
