// Saved games and the diary copy written whole or not at all: every file operation of each
// writer made to fail in turn, and each writer killed after every operation.
#include <gtest/gtest.h>

#include "file_fault_run.h"
#include "save_fixture.h"
#include "texts/score.h"

namespace {

class SaveFaultsTest : public save_test::SaveKindsTest {
 protected:
  // The score the next start's diary list reads from the file, or "none".
  std::string Summary(SaveKind kind, int32_t slot) {
    core::ProgressRecord summary;
    return ReadSaveSummary(kind, slot, summary) ? std::to_string(summary.score) : "none";
  }
  fault_run::Writer Writer(const std::string& file, std::function<void()> run) {
    fault_run::Writer w;
    w.folder = dir_;
    w.file = file;
    w.run = std::move(run);
    w.fatalText = [] { return gg.g_FatalMessage; };
    w.fatalDetail = [] { return gg.g_FatalDetail; };
    return w;
  }
};

TEST_F(SaveFaultsTest, EverySaveKindKeepsTheOldFileOrNoneAndEndsWithTheMessage) {
  struct Case {
    SaveKind kind;
    int32_t slot;
    const char* file;
    bool oldFile;
  };
  for (Case c : {Case{SaveKind::kAuto, 0, "saves.tdx", true}, Case{SaveKind::kAuto, 0, "saves.tdx", false},
                 Case{SaveKind::kDiary, 1, "save01.tdx", true}, Case{SaveKind::kDiary, 8, "save08.tdx", false},
                 Case{SaveKind::kStory, 1, "savef1.tdx", true}}) {
    SCOPED_TRACE(std::string(c.file) + (c.oldFile ? " over an old file" : " with none"));
    std::filesystem::remove(Path(c.kind, c.slot));
    if (c.oldFile) {
      Progress(10100, 111);
      SaveGame(c.kind, c.slot, save::HeaderValueFor(c.kind));
    }
    Progress(900101, 222);
    fault_run::Writer w = Writer(c.file, [c] { SaveGame(c.kind, c.slot, save::HeaderValueFor(c.kind)); });
    w.expectFailure = [](const fault_run::End& end) {
      EXPECT_EQ(end.status, 1);
      EXPECT_EQ(end.fatal, texts::score::CANNOT_WRITE);
    };
    w.readBack = [this, c] { return Summary(c.kind, c.slot); };
    fault_run::ExpectWholeOrNothing(w);
  }
}

// A copy whose write fails keeps the old diary (or none) and ends nothing: the title menu comes
// back without a word.
TEST_F(SaveFaultsTest, AFailedDiaryCopyKeepsTheOldDiaryAndEndsNothing) {
  for (bool oldDiary : {true, false}) {
    SCOPED_TRACE(oldDiary ? "over an old diary" : "with none");
    std::filesystem::remove(Path(SaveKind::kDiary, 3));
    if (oldDiary) {
      Progress(10100, 333);
      SaveGame(SaveKind::kDiary, 3, save::kDiaryHeader);
    }
    Progress(900101, 444);
    SaveGame(SaveKind::kAuto, 0, save::kAutoSaveHeader);
    fault_run::Writer w = Writer("save03.tdx", [] {
      const CopyResult copied = CopyAutosaveToDiary(3);
      std::exit(copied == CopyResult::kCopied ? 0 : copied == CopyResult::kWriteFailed ? 7 : 8);
    });
    w.fatalDetail = nullptr;
    w.expectFailure = [](const fault_run::End& end) {
      EXPECT_EQ(end.status, 7);
      EXPECT_EQ(end.fatal, "");
    };
    w.readBack = [this] { return Summary(SaveKind::kDiary, 3); };
    fault_run::ExpectWholeOrNothing(w);
  }
}

}  // namespace
