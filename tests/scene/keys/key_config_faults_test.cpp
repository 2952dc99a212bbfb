// The binding files written whole or not at all: every file operation of a save made to fail in
// turn, and the save killed after every operation.
#include "file_fault_run.h"
#include "key_config_fixture.h"
#include "texts/score.h"

namespace {

using namespace sys::key;
constexpr uint32_t kEnterKey = 0x1C;

class KeyConfigFaultsTest : public KeyConfigTest {
 protected:
  // The lambdas run later, so `device` is captured by value. Jump's code is read back through a
  // fresh screen's Load, as decimal text; with no file, that gives the default.
  fault_run::Writer Writer(const char* file, int32_t device) {
    fault_run::Writer w;
    w.folder = dir;
    w.file = file;
    w.fatalText = [] { return gg.g_FatalMessage; };
    w.readBack = [this, device] { return std::to_string(FileBinding(device, BindingId::kJump)); };
    return w;
  }
};

TEST_F(KeyConfigFaultsTest, ASaveFromTheScreenThatFailsEndsWithTheMessageAndKeepsTheOldFile) {
  KeyConfigScreen old;
  BuildKeyboardScreen(old, gg);
  // Puts a file with the default keys in place first, so a failed save has old content to keep.
  ASSERT_EQ(old.Save(), 1);
  fault_run::Writer w = Writer("keyconf1.dat", 0);
  w.fatalDetail = [] { return gg.g_FatalDetail; };
  // Jump's key becomes A; then "おわる" beside it and "はい".
  w.run = [this] {
    // Enter goes down at 100 ms, A at 250, Right at 400, then Enter at 550 and 700.
    Keys(100, 150, {kEnterKey, kA, kRight, kEnterKey, kEnterKey});
    // 9 keeps a screen left unsaved apart from the status 1 expected of a failed write.
    if (RunKeyboard() != RebindingScreen::kSaved) std::exit(9);
  };
  w.expectFailure = [](const fault_run::End& end) {
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.fatal, texts::score::CANNOT_WRITE);
  };
  fault_run::ExpectWholeOrNothing(w);
}

TEST_F(KeyConfigFaultsTest, EitherDevicesFileIsWrittenWholeOrNotAtAll) {
  for (int32_t device : {0, 1}) {
    const char* file = device == 0 ? "keyconf1.dat" : "keyconf2.dat";
    for (bool oldFile : {true, false}) {
      SCOPED_TRACE(std::string(file) + (oldFile ? " over an old file" : " with none"));
      // The pass before leaves its file behind, which would spoil the "with none" case.
      std::filesystem::remove(Path(file));
      KeyConfigScreen s;
      if (device == 0) BuildKeyboardScreen(s, gg);
      else BuildControllerScreen(s, gg);
      if (oldFile) { ASSERT_EQ(s.Save(), 1); }
      // Changed only after the old file is saved, so the two differ: the controller's jump reads
      // back as 49 (0x31) before and 5 after.
      s.items[0].keyCode = device == 0 ? kA : 5;
      fault_run::Writer w = Writer(file, device);
      w.run = [&s] { std::exit(s.Save() == 1 ? 0 : 6); };
      w.expectFailure = [](const fault_run::End& end) { EXPECT_EQ(end.status, 6); };
      fault_run::ExpectWholeOrNothing(w);
    }
  }
}

}  // namespace
