// Saved games of every kind written, read back and summarised for the diary list, damaged files
// refused, and the automatic save copied into a diary.
#include <cstring>
#include <string>
#include <vector>

#include "platform/sys/file_faults.h"
#include "save_fixture.h"

namespace {

using save_test::Bytes;
using save_test::SaveKindsTest;
using save_test::WriteBytes;

TEST_F(SaveKindsTest, EveryKindRoundTripsWithItsHeaderWord) {
  struct Case {
    SaveKind kind;
    int32_t slot;
    const char* file;
    int32_t header;
  };
  for (Case c : {Case{SaveKind::kAuto, 0, "saves.tdx", 0}, Case{SaveKind::kDiary, 1, "save01.tdx", 1},
                 Case{SaveKind::kDiary, 8, "save08.tdx", 1}, Case{SaveKind::kStory, 1, "savef1.tdx", 9}}) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(save::HeaderValueFor(c.kind), c.header);
    EXPECT_EQ(Path(c.kind, c.slot), gg.g_UserDataPath + c.file);
    Progress(900101, 1000 + static_cast<int32_t>(c.kind) * 10 + c.slot);
    runner_.SetFlag(FlagId{7}, static_cast<int32_t>(c.kind) * 100 + c.slot, 0);
    area_->items[0].state = 1;
    SaveGame(c.kind, c.slot, save::HeaderValueFor(c.kind));
    ASSERT_TRUE(sys::fs::Exists(Path(c.kind, c.slot)));

    Progress(10100, 0);
    runner_.ClearFlags(1);
    area_->items[0].state = 0;
    int32_t header = -1;
    ASSERT_TRUE(save::LoadSavedGame(c.kind, c.slot, &header));
    EXPECT_EQ(header, c.header);
    EXPECT_EQ(gg.g_Progress.areaId, 900101);
    EXPECT_EQ(gg.g_Progress.score, 1000 + static_cast<int32_t>(c.kind) * 10 + c.slot);
    EXPECT_EQ(runner_.GetFlag(FlagId{7}), static_cast<int32_t>(c.kind) * 100 + c.slot);
    EXPECT_EQ(area_->items[0].state, 1);
  }
  EXPECT_EQ(save::SaveFileName(SaveKind::kDemo, 4), "demo04.tdx");
  EXPECT_TRUE(save::BuildSavePath(static_cast<SaveKind>(5), 1).empty());
}

TEST_F(SaveKindsTest, SummaryReadsOnlyTheProgressOfEachKind) {
  for (SaveKind kind : {SaveKind::kAuto, SaveKind::kDiary, SaveKind::kStory}) {
    SCOPED_TRACE(save::SaveFileName(kind, 2));
    Progress(900101, 77 + static_cast<int32_t>(kind));
    SaveGame(kind, 2, save::HeaderValueFor(kind));
    Progress(10100, 5);
    runner_.SetFlag(FlagId{3}, 9, 0);
    core::ProgressRecord summary;
    ASSERT_EQ(ReadSaveSummary(kind, 2, summary), 1);
    EXPECT_EQ(summary.areaId, 900101);
    EXPECT_EQ(summary.score, 77 + static_cast<int32_t>(kind));
    EXPECT_EQ(summary.spirits[0].kind, core::kWindSpirit);
    EXPECT_EQ(summary.spirits[1].kind, 0);
    EXPECT_EQ(summary.spirits[2].kind, core::kFireSpirit);
    // Nothing of the running game is touched.
    EXPECT_EQ(gg.g_Progress.areaId, 10100);
    EXPECT_EQ(runner_.GetFlag(FlagId{3}), 9);
  }
}

TEST_F(SaveKindsTest, SummaryOfAnOlderFileHasNoHeaderToSkip) {
  SaveGame(SaveKind::kDiary, 4, 1);
  std::vector<uint8_t> b = Bytes(Path(SaveKind::kDiary, 4));
  // Version 110: the same without the 404 header bytes.
  b.erase(b.begin() + 4, b.begin() + 408);
  const uint32_t v110 = 110;
  std::memcpy(b.data(), &v110, 4);
  WriteBytes(Path(SaveKind::kDiary, 4), b);
  core::ProgressRecord summary;
  ASSERT_EQ(ReadSaveSummary(SaveKind::kDiary, 4, summary), 1);
  EXPECT_EQ(summary.areaId, 10100);
  EXPECT_EQ(summary.score, 4321);
  int32_t header = -1;
  ASSERT_TRUE(save::LoadSavedGame(SaveKind::kDiary, 4, &header));
  EXPECT_EQ(header, 0);  // treated like an automatic save
}

// The loader refuses a damaged or foreign file whole. The summary reads the version, the header
// and the progress record and nothing after them: a file of version 110 or 120 has one however it
// is cut, holding the record's bytes as far as the file has them and the caller's buffer beyond.
TEST_F(SaveKindsTest, DamagedFilesAreRefusedByTheLoaderAndSummarisedAsFarAsTheirRecord) {
  Progress(10100, 4321);
  SaveGame(SaveKind::kDiary, 5, 1);
  const std::vector<uint8_t> good = Bytes(Path(SaveKind::kDiary, 5));
  ASSERT_GT(good.size(), 3936u);
  std::vector<uint8_t> old = good;  // version 110: the same without the header
  old.erase(old.begin() + 4, old.begin() + 408);
  const uint32_t v110 = 110, v121 = 121;
  std::memcpy(old.data(), &v110, 4);
  std::vector<uint8_t> foreign = good;
  std::memcpy(foreign.data(), &v121, 4);
  auto first = [](const std::vector<uint8_t>& b, size_t n) { return std::vector<uint8_t>(b.begin(), b.begin() + n); };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t summarised;
    size_t recordBytes;  // of the record, the bytes the file holds
  };
  const Case cases[] = {
      {"empty", {}, 0, 0},
      {"the version cut", first(good, 3), 0, 0},
      {"only the version", first(good, 4), 1, 0},
      {"cut inside the header", first(good, 200), 1, 0},
      {"cut inside the progress record", first(good, 1000), 1, 1000 - 408},
      {"cut after the record's last byte but one", first(good, 408 + 1475), 1, 1475},
      {"cut inside the flags", first(good, 2500), 1, 1476},
      {"version 110 cut inside its record", first(old, 4 + 600), 1, 600},
      {"version 110 cut inside its flags", first(old, 4 + 1476 + 10), 1, 1476},
      {"version 121", foreign, 0, 0},
      {"text", std::vector<uint8_t>(5000, 'x'), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(Path(SaveKind::kDiary, 5), c.bytes);
    Progress(900101, 99);
    runner_.SetFlag(FlagId{1}, 5, 0);
    core::ProgressRecord summary;
    std::memset(static_cast<void*>(&summary), 0xA5, sizeof summary);
    const core::ProgressRecord before = summary;
    EXPECT_EQ(ReadSaveSummary(SaveKind::kDiary, 5, summary), c.summarised);
    const auto* got = reinterpret_cast<const uint8_t*>(&summary);
    EXPECT_EQ(std::memcmp(got, good.data() + 408, c.recordBytes), 0) << "the file's part of the record";
    EXPECT_EQ(std::memcmp(got + c.recordBytes, reinterpret_cast<const uint8_t*>(&before) + c.recordBytes,
                          sizeof summary - c.recordBytes),
              0)
        << "the rest of the buffer";
    EXPECT_EQ(gg.g_Progress.score, 99) << "the summary touches no game state";
    int32_t header = -1;
    EXPECT_FALSE(save::LoadSavedGame(SaveKind::kDiary, 5, &header));
    EXPECT_EQ(gg.g_Progress.score, 99);
    EXPECT_EQ(runner_.GetFlag(FlagId{1}), 5);
  }
  core::ProgressRecord summary;
  EXPECT_EQ(ReadSaveSummary(SaveKind::kDiary, 6, summary), 0);  // no such file
  EXPECT_EQ(ReadSaveSummary(static_cast<SaveKind>(9), 1, summary), 0);  // no such kind
}

TEST_F(SaveKindsTest, CopyingTheAutomaticSaveMakesADiaryThatLoadsLikeAContinue) {
  SaveGame(SaveKind::kAuto, 0, save::kAutoSaveHeader);
  Progress(900101, 1);
  SaveGame(SaveKind::kDiary, 3, save::kDiaryHeader);
  ASSERT_EQ(CopyAutosaveToDiary(3), CopyResult::kCopied);
  EXPECT_EQ(Bytes(Path(SaveKind::kDiary, 3)), Bytes(Path(SaveKind::kAuto, 0)));
  int32_t header = -1;
  ASSERT_TRUE(save::LoadSavedGame(SaveKind::kDiary, 3, &header));
  EXPECT_EQ(header, 0);
  EXPECT_EQ(gg.g_Progress.areaId, 10100);
  // Only the desk's slots take a copy; the town save and slots outside the list do not.
  for (int32_t slot : {0, 8, 9, -1}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(CopyAutosaveToDiary(slot), CopyResult::kBadSlot);
  }
  EXPECT_FALSE(sys::fs::Exists(Path(SaveKind::kDiary, 8)));
}

TEST_F(SaveKindsTest, CopyWithoutAnAutomaticSaveKeepsTheDiary) {
  SaveGame(SaveKind::kDiary, 2, save::kDiaryHeader);
  const std::vector<uint8_t> before = Bytes(Path(SaveKind::kDiary, 2));
  EXPECT_EQ(CopyAutosaveToDiary(2), CopyResult::kUnreadable);
  EXPECT_EQ(Bytes(Path(SaveKind::kDiary, 2)), before);
  // Nothing half-written is left beside it.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1);
}

// A damaged automatic save is never copied over a diary: the diary keeps its bytes and still
// loads. The sizes are those of the damaged files found copied (empty, 6 bytes) and cuts the
// old size check let through.
TEST_F(SaveKindsTest, ADamagedAutomaticSaveIsNotCopiedOverAGoodDiary) {
  Progress(900101, 55);
  SaveGame(SaveKind::kDiary, 1, save::kDiaryHeader);
  const std::vector<uint8_t> diary = Bytes(Path(SaveKind::kDiary, 1));
  SaveGame(SaveKind::kAuto, 0, save::kAutoSaveHeader);
  const std::vector<uint8_t> good = Bytes(Path(SaveKind::kAuto, 0));
  std::vector<uint8_t> unknownVersion = good;
  unknownVersion[0] = 121;
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  std::vector<uint8_t> unknownArea = good;
  const uint32_t nowhere = 123456;
  std::memcpy(unknownArea.data() + 4 + 404 + 8, &nowhere, 4);  // the progress record's area id
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"6 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 6)},
      {"cut inside the flags", std::vector<uint8_t>(good.begin(), good.begin() + 2500)},
      {"cut before the end marker", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"a byte after the end marker", trailing},
      {"version 121", unknownVersion},
      {"an area outside the catalogue", unknownArea},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(Path(SaveKind::kAuto, 0), c.bytes);
    EXPECT_EQ(CopyAutosaveToDiary(1), CopyResult::kUnreadable);
    EXPECT_EQ(Bytes(Path(SaveKind::kDiary, 1)), diary);
    int32_t header = -1;
    ASSERT_TRUE(save::LoadSavedGame(SaveKind::kDiary, 1, &header));
    EXPECT_EQ(gg.g_Progress.score, 55);
  }
}

// Another program rewrites the automatic save while the copy runs, at the first file operation
// on the diary (the moment a copy that read the file again after its check would read the new
// bytes): the diary ends up as the save that was checked, never as what came after, whether
// that is damaged or another game that loads.
TEST_F(SaveKindsTest, TheCopyWritesTheBytesItChecked) {
  Progress(900101, 66);
  SaveGame(SaveKind::kDiary, 2, save::kDiaryHeader);
  Progress(10100, 77);
  SaveGame(SaveKind::kAuto, 0, save::kAutoSaveHeader);
  const std::vector<uint8_t> checked = Bytes(Path(SaveKind::kAuto, 0));
  Progress(900101, 88);
  const std::vector<uint8_t> anotherGame = save::BuildSaveBytes(save::kAutoSaveHeader);
  ASSERT_NE(anotherGame, checked);

  // Rewrites the automatic save in place once, as another program would, when the copy first
  // touches the diary.
  class RewriteOnDiary : public sys::fs::FileFaultHook {
   public:
    RewriteOnDiary(std::string diary, std::string autosave, std::vector<uint8_t> bytes)
        : diary_(std::move(diary)), autosave_(std::move(autosave)), bytes_(std::move(bytes)) {}
    bool Fails(sys::fs::FileOp, const std::string& path) override {
      if (path == diary_ && !done_) {
        done_ = true;
        WriteBytes(autosave_, bytes_);
      }
      return false;
    }
    bool Done() const { return done_; }

   private:
    std::string diary_, autosave_;
    std::vector<uint8_t> bytes_;
    bool done_ = false;
  };
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"cut inside the flags", std::vector<uint8_t>(checked.begin(), checked.begin() + 2500)},
      {"empty", {}},
      {"another game", anotherGame},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(Path(SaveKind::kAuto, 0), checked);
    RewriteOnDiary hook(Path(SaveKind::kDiary, 2), Path(SaveKind::kAuto, 0), c.bytes);
    sys::fs::SetFileFaultHook(&hook);
    const CopyResult copied = CopyAutosaveToDiary(2);
    sys::fs::SetFileFaultHook(nullptr);
    ASSERT_TRUE(hook.Done());
    EXPECT_EQ(copied, CopyResult::kCopied);
    EXPECT_EQ(Bytes(Path(SaveKind::kDiary, 2)), checked);
    EXPECT_EQ(Bytes(Path(SaveKind::kAuto, 0)), c.bytes);
    int32_t header = -1;
    ASSERT_TRUE(save::LoadSavedGame(SaveKind::kDiary, 2, &header));
    EXPECT_EQ(gg.g_Progress.score, 77);
  }
}

// What else may stand under a save's name: each is refused at once (a FIFO must not hold the
// start-up in open()) and loads nothing; and the copy into a diary is refused.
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
    std::filesystem::remove_all(Path(SaveKind::kAuto, 0));
    ASSERT_EQ(c.make(Path(SaveKind::kAuto, 0)), 0);
    Progress(900101, 31);
    int32_t header = -1;
    EXPECT_FALSE(save::LoadSavedGame(SaveKind::kAuto, 0, &header));
    EXPECT_EQ(gg.g_Progress.score, 31);
    EXPECT_EQ(header, -1);
    core::ProgressRecord summary;
    EXPECT_EQ(ReadSaveSummary(SaveKind::kAuto, 0, summary), 0);
    EXPECT_EQ(CopyAutosaveToDiary(4), CopyResult::kUnreadable);
    EXPECT_FALSE(std::filesystem::exists(Path(SaveKind::kDiary, 4)));
  }
  std::filesystem::remove_all(Path(SaveKind::kAuto, 0));
}

// A diary that cannot be written is no end of the game: the copy reports it, the folder in the
// diary's place stays as it was, and the cause, naming the file, goes to standard error.
TEST_F(SaveKindsTest, ACopyOntoAFolderOfTheDiarysNameFailsAndTheGameGoesOn) {
  SaveGame(SaveKind::kAuto, 0, save::kAutoSaveHeader);
  ASSERT_TRUE(std::filesystem::create_directory(Path(SaveKind::kDiary, 5)));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(CopyAutosaveToDiary(5), CopyResult::kWriteFailed);
  const std::string note = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(note.find("save05.tdx"), std::string::npos) << note;
  EXPECT_TRUE(std::filesystem::is_directory(Path(SaveKind::kDiary, 5)));
  EXPECT_TRUE(std::filesystem::is_empty(Path(SaveKind::kDiary, 5)));
  EXPECT_EQ(gg.g_FatalMessage, std::string());
  std::filesystem::remove_all(Path(SaveKind::kDiary, 5));
}

}  // namespace
