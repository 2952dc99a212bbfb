// The binding files: what the screen writes, and what it makes of damaged or foreign ones.
#include <sys/stat.h>

#include <cstdint>
#include <vector>

#include "key_config_fixture.h"
#include "scene/key_binding_file.h"

namespace {

using keyfile::ReadU32;
using keyfile::Record;
using keyfile::BindingFile;

using KeyConfigFileTest = KeyConfigTest;

TEST_F(KeyConfigFileTest, TheWrittenFileHoldsEveryBindingInOrderAndAClosingZeroRecord) {
  KeyConfigScreen s;
  BuildControllerScreen(s, gg);
  s.items[6].keyCode = kNoKey;  // pause, listed last, without a button
  ASSERT_EQ(s.Save(), 1);
  const auto bytes = sys::fs::ReadAll(Path("keyconf2.dat"));
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 40u + 24u * 8u);
  EXPECT_EQ(ReadU32(*bytes, 0), 1000u);
  EXPECT_EQ(ReadU32(*bytes, 4), 7u);
  const Record expected[] = {{0x31, BindingId::kJump},     {0x32, BindingId::kMagicExamine},
                             {0x30, BindingId::kSpirit},   {0x35, BindingId::kLookUp},
                             {0x34, BindingId::kLookDown}, {0x33, BindingId::kSkipMessage},
                             {kNoKey, BindingId::kPause}};
  for (size_t r = 0; r < 7; ++r) {
    EXPECT_EQ(ReadU32(*bytes, 40 + 24 * r), expected[r].code) << r;
    EXPECT_EQ(ReadU32(*bytes, 44 + 24 * r), static_cast<uint32_t>(expected[r].id)) << r;
  }
  for (size_t at : {8u, 36u, 48u, 40u + 24u * 7u, 40u + 24u * 7u + 20u}) EXPECT_EQ(ReadU32(*bytes, at), 0u) << at;
  // No temporary file is left beside it.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(KeyConfigFileTest, AFileThatCannotBeWrittenLeavesTheOldOne) {
  KeyConfigScreen s;
  BuildKeyboardScreen(s, gg);
  s.path = Path("no-such-folder/keyconf1.dat");
  EXPECT_EQ(s.Save(), 0);
  // A folder in the file's place: the rename cannot replace it, and nothing else is touched.
  std::filesystem::create_directories(dir / "keyconf1.dat");
  BuildKeyboardScreen(s, gg);
  EXPECT_EQ(s.Save(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "keyconf1.dat"));
}

TEST_F(KeyConfigFileTest, DamagedAndForeignFilesKeepTheDefaults) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t loaded;
    uint32_t jump, magic;  // keyboard codes after loading
  };
  std::vector<uint8_t> cut = BindingFile(1000, 6, {{0x1E, BindingId::kJump}, {0x1F, BindingId::kMagicExamine}});
  cut.resize(40 + 24 + 6);  // the second record ends inside its key code
  const Case cases[] = {
      {"another format", BindingFile(999, 6, {{0x1E, BindingId::kJump}}), 0, 0x2E, 0x2D},
      {"empty", {}, 0, 0x2E, 0x2D},
      {"header only, cut", {0xE8, 0x03, 0x00}, 0, 0x2E, 0x2D},
      {"a count far past the records", BindingFile(1000, 0xFFFFFFFF, {{0x1E, BindingId::kJump}}), 1, 0x1E, 0x2D},
      {"a cut record", cut, 1, 0x1E, 0x2D},
      {"an arrow is not a key of the table",
       BindingFile(1000, 2, {{0xC8, BindingId::kJump}, {0x1F, BindingId::kMagicExamine}}), 1, 0x2E, 0x1F},
      {"an unknown binding id", BindingFile(1000, 2, {{0x1E, BindingId{4242}}, {0x1F, BindingId::kPause}}), 1, 0x2E,
       0x2D},
      {"a code far outside any table", BindingFile(1000, 1, {{0xFFFFFFF0, BindingId::kJump}}), 1, 0x2E, 0x2D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf1.dat"), c.bytes.data(), c.bytes.size()));
    KeyConfigScreen s;
    BuildKeyboardScreen(s, gg);
    EXPECT_EQ(s.Load(), c.loaded);
    EXPECT_EQ(s.GetBindingCode(BindingId::kJump), c.jump);
    EXPECT_EQ(s.GetBindingCode(BindingId::kMagicExamine), c.magic);
  }
}

TEST_F(KeyConfigFileTest, SpecialFilesKeepTheDefaultsAndAHugeFileIsReadOnlyAsFarAsItsRecords) {
  for (bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a folder");
    std::filesystem::remove_all(dir / "keyconf1.dat");
    ASSERT_EQ(fifo ? mkfifo(Path("keyconf1.dat").c_str(), 0644) : mkdir(Path("keyconf1.dat").c_str(), 0755), 0);
    KeyConfigScreen s;
    BuildKeyboardScreen(s, gg);
    EXPECT_EQ(s.Load(), 0);
    EXPECT_EQ(s.GetBindingCode(BindingId::kJump), 0x2Eu);
  }
  std::filesystem::remove_all(dir / "keyconf1.dat");
  const std::vector<uint8_t> bytes = BindingFile(1000, 1, {{0x1E, BindingId::kJump}});
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf1.dat"), bytes.data(), bytes.size()));
  std::filesystem::resize_file(dir / "keyconf1.dat", 4ull << 30);  // sparse
  KeyConfigScreen s;
  BuildKeyboardScreen(s, gg);
  EXPECT_EQ(s.Load(), 1);
  EXPECT_EQ(s.GetBindingCode(BindingId::kJump), 0x1Eu);
}

// The screen saves no two bindings on one key, so a file that gives them is not its own: none of
// its bindings is taken. Bindings that trade keys, and controller bindings left without a
// button, are no such pair.
TEST_F(KeyConfigFileTest, AFileWithTwoBindingsOnOneKeyKeepsTheDefaults) {
  struct Case {
    const char* what;
    int32_t device;
    std::vector<uint8_t> bytes;
    int32_t loaded;
    uint32_t jump, spirit;  // codes after loading
  };
  const Case cases[] = {
      {"two records, one key", 0, BindingFile(1000, 2, {{0x1E, BindingId::kJump}, {0x1E, BindingId::kSpirit}}), 0, 0x2E,
       0x2C},
      {"a record on another binding's default", 0, BindingFile(1000, 1, {{0x2C, BindingId::kJump}}), 0, 0x2E, 0x2C},
      {"a trade of keys", 0, BindingFile(1000, 2, {{0x2C, BindingId::kJump}, {0x2E, BindingId::kSpirit}}), 1, 0x2C,
       0x2E},
      {"a record on another binding's default", 1, BindingFile(1000, 1, {{0x30, BindingId::kJump}}), 0, 0x31, 0x30},
      {"two bindings without a button", 1,
       BindingFile(1000, 2, {{kNoKey, BindingId::kJump}, {kNoKey, BindingId::kSpirit}}), 1, kNoKey, kNoKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const char* name = c.device == 0 ? "keyconf1.dat" : "keyconf2.dat";
    ASSERT_TRUE(sys::fs::WriteAllAtomic(Path(name), c.bytes.data(), c.bytes.size()));
    KeyConfigScreen s;
    if (c.device == 0) BuildKeyboardScreen(s, gg);
    else BuildControllerScreen(s, gg);
    EXPECT_EQ(s.Load(), c.loaded);
    EXPECT_EQ(s.GetBindingCode(BindingId::kJump), c.jump);
    EXPECT_EQ(s.GetBindingCode(BindingId::kSpirit), c.spirit);
    for (int32_t i = 0; i < s.itemCount; ++i) EXPECT_EQ(s.FindDuplicate(i), -1) << i;
  }
}

TEST_F(KeyConfigFileTest, AControllerFileCanOnlyHoldButtonsOfTheTable) {
  const auto bytes =
      BindingFile(1000, 3, {{0x3B, BindingId::kJump}, {0x3C, BindingId::kMagicExamine}, {kNoKey, BindingId::kSpirit}});
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf2.dat"), bytes.data(), bytes.size()));
  KeyConfigScreen s;
  BuildControllerScreen(s, gg);
  EXPECT_EQ(s.Load(), 1);
  EXPECT_EQ(s.GetBindingKey(BindingId::kJump), 11u);         // button 11, the last of the table
  EXPECT_EQ(s.GetBindingKey(BindingId::kMagicExamine), 2u);  // button 12 is refused: the default stays
  EXPECT_EQ(s.GetBindingKey(BindingId::kSpirit), kNoKey);    // unbound
  EXPECT_EQ(s.FindDuplicate(2), -1);
}

}  // namespace
