// The binding files: what the screen writes, and what it makes of damaged or foreign ones.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/step_input.h"
#include "key_config_fixture.h"
#include "platform/sys/stop_signals.h"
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
  const Record expected[] = {{0x31, BindingId::kJump},      {0x32, BindingId::kMagicExamine}, {0x30, BindingId::kSpirit}, {0x35, BindingId::kLookUp},
                             {0x34, BindingId::kLookDown}, {0x33, BindingId::kSkipMessage},  {kNoKey, BindingId::kPause}};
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

// A file is taken as it stands or not at all: one of another format, or cut anywhere short of
// its header and the records it announces, leaves every binding on its default, the records
// before the cut included. The closing record is never read, so a file without it is whole.
TEST_F(KeyConfigFileTest, AFileIsTakenWholeOrNotAtAll) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    size_t cutTo;  // 0: the bytes as built
    int32_t loaded;
    uint32_t jump, magic;  // keyboard codes after loading
  };
  const std::vector<uint8_t> two = BindingFile(1000, 2, {{0x1E, BindingId::kJump}, {0x1F, BindingId::kMagicExamine}});
  // More records than a screen has items: the jump key in the first and the last, ids no binding
  // has between them.
  std::vector<Record> thirtyThree(33, Record{0x20, BindingId{4242}});
  thirtyThree.front() = {0x10, BindingId::kJump};
  thirtyThree.back() = {0x1E, BindingId::kJump};
  const Case cases[] = {
      {"whole", two, 0, 1, 0x1E, 0x1F},
      {"without the closing record", two, 40 + 24 * 2, 1, 0x1E, 0x1F},
      {"cut inside the last record's padding", two, 40 + 24 * 2 - 1, 0, 0x2E, 0x2D},
      {"cut inside the last record's key code", two, 40 + 24 + 2, 0, 0x2E, 0x2D},
      {"cut inside the header", two, 20, 0, 0x2E, 0x2D},
      {"header only, cut", {0xE8, 0x03, 0x00}, 0, 0, 0x2E, 0x2D},
      {"no record, the header cut", BindingFile(1000, 0, {}), 39, 0, 0x2E, 0x2D},
      {"no record", BindingFile(1000, 0, {}), 40, 1, 0x2E, 0x2D},
      {"empty", {}, 0, 0, 0x2E, 0x2D},
      {"another format", BindingFile(999, 2, {{0x1E, BindingId::kJump}, {0x1F, BindingId::kMagicExamine}}), 0, 0, 0x2E, 0x2D},
      {"a count far past the records", BindingFile(1000, 0xFFFFFFFF, {{0x1E, BindingId::kJump}}), 0, 0, 0x2E, 0x2D},
      {"more records than a screen has items", BindingFile(1000, 33, thirtyThree), 0, 1, 0x1E, 0x2D},
      {"more records than a screen has items, the last cut", BindingFile(1000, 33, thirtyThree), 40 + 24 * 33 - 1, 0,
       0x2E, 0x2D},
      {"records past the count", BindingFile(1000, 1, {{0x1E, BindingId::kJump}, {0x1F, BindingId::kMagicExamine}}), 0, 1, 0x1E, 0x2D},
      {"an unknown binding id", BindingFile(1000, 2, {{0x1E, BindingId{4242}}, {0x1F, BindingId::kPause}}), 0, 1, 0x2E, 0x2D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = c.bytes;
    if (c.cutTo != 0) bytes.resize(c.cutTo);
    ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf1.dat"), bytes.data(), bytes.size()));
    KeyConfigScreen s;
    BuildKeyboardScreen(s, gg);
    EXPECT_EQ(s.Load(), c.loaded);
    EXPECT_EQ(s.GetBindingCode(BindingId::kJump), c.jump);
    EXPECT_EQ(s.GetBindingCode(BindingId::kMagicExamine), c.magic);
    EXPECT_EQ(s.GetBindingCode(BindingId::kSpirit), 0x2Cu);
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

// Any count is read to its last record, a few hundred at a time: the keys on either side of a
// read's end and in the very last record are taken. The same file one byte short is refused
// whole, and a count the file is far too short for is refused without reading its records.
TEST_F(KeyConfigFileTest, AFileOfAnyCountIsReadToItsLastRecord) {
  std::vector<Record> many(100'000, Record{0x10, BindingId{4242}});
  many[255] = {0x11, BindingId::kMagicExamine};
  many[256] = {0x12, BindingId::kSpirit};
  many[50'000] = {0x13, BindingId::kJump};
  many.back() = {0x1E, BindingId::kJump};
  std::vector<uint8_t> bytes = BindingFile(1000, static_cast<uint32_t>(many.size()), many);
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf1.dat"), bytes.data(), bytes.size()));
  KeyConfigScreen s;
  BuildKeyboardScreen(s, gg);
  EXPECT_EQ(s.Load(), 1);
  EXPECT_EQ(s.GetBindingCode(BindingId::kJump), 0x1Eu);
  EXPECT_EQ(s.GetBindingCode(BindingId::kMagicExamine), 0x11u);
  EXPECT_EQ(s.GetBindingCode(BindingId::kSpirit), 0x12u);
  EXPECT_EQ(s.GetBindingCode(BindingId::kLookUp), 0xC9u);

  bytes.resize(40 + 24 * many.size() - 1);
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf1.dat"), bytes.data(), bytes.size()));
  BuildKeyboardScreen(s, gg);
  EXPECT_EQ(s.Load(), 0);
  EXPECT_EQ(s.GetBindingCode(BindingId::kJump), 0x2Eu);
  EXPECT_EQ(s.GetBindingCode(BindingId::kSpirit), 0x2Cu);

  // 4 GiB of zeros after the header and one record, sparse, under a count that needs 96 GiB.
  bytes = BindingFile(1000, 0xFFFFFFFF, {{0x1E, BindingId::kJump}});
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf1.dat"), bytes.data(), bytes.size()));
  std::filesystem::resize_file(dir / "keyconf1.dat", 4ull << 30);
  BuildKeyboardScreen(s, gg);
  EXPECT_EQ(s.Load(), 0);
  EXPECT_EQ(s.GetBindingCode(BindingId::kJump), 0x2Eu);
}

// A binding file of `count` records whose bytes are holes but for the records placed (the header
// too), `size` bytes long: a hole reads as zeros, records of key code 0 and binding id 0.
struct PlacedRecord {
  uint32_t index;
  Record record;
};

bool WriteSparseFile(const std::string& path, uint32_t count, const std::vector<PlacedRecord>& placed, uint64_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::vector<uint8_t> header = BindingFile(1000, count, {});
  bool ok = pwrite(fd, header.data(), 40, 0) == 40;
  for (const PlacedRecord& p : placed) {
    const std::vector<uint8_t> one = BindingFile(1000, 1, {p.record});
    ok = ok && pwrite(fd, one.data() + 40, 24, static_cast<off_t>(40 + uint64_t{24} * p.index)) == 24;
  }
  ok = ok && ftruncate(fd, static_cast<off_t>(size)) == 0;
  return close(fd) == 0 && ok;
}

// Every binding's code as a reader that reads every record of the bytes would leave it, or the
// defaults when the bytes are no whole binding file.
std::vector<uint32_t> ReadEveryRecord(const KeyConfigScreen& built, const std::vector<uint8_t>& bytes) {
  std::vector<uint32_t> codes;
  const uint32_t n = bytes.size() >= 8 ? ReadU32(bytes, 4) : 0;
  const bool whole = bytes.size() >= 8 && ReadU32(bytes, 0) == 1000 && bytes.size() >= 40 + uint64_t{24} * n;
  for (int32_t i = 0; i < built.itemCount; ++i) {
    if (built.items[i].kind != 0) continue;
    uint32_t code = built.items[i].keyCode;
    for (uint32_t r = 0; whole && r < n; ++r)
      if (ReadU32(bytes, 44 + 24 * r) == static_cast<uint32_t>(built.items[i].bindingId)) code = ReadU32(bytes, 40 + 24 * r);
    codes.push_back(code);
  }
  return codes;
}

std::vector<uint32_t> Codes(const KeyConfigScreen& s) {
  std::vector<uint32_t> codes;
  for (int32_t i = 0; i < s.itemCount; ++i)
    if (s.items[i].kind == 0) codes.push_back(s.items[i].keyCode);
  return codes;
}

// The holes of a sparse file are passed over unread, and the file is taken as it would be with
// every byte read: the records placed after a hole are found, a hole gives a binding of id 0 (no
// screen of the game has one; this screen's skip binding stands for it) key code 0 wherever
// the last record of that id lies in it, and a file cut inside a hole is refused whole.
TEST_F(KeyConfigFileTest, ASparseFileIsTakenAsIfEveryByteWereRead) {
  constexpr uint32_t n = 200'000;  // 4.8 MB: a few holes of a file system's blocks between them
  constexpr uint64_t whole = 40 + uint64_t{24} * n;
  const BindingId zero{0};
  struct Case {
    const char* what;
    std::vector<PlacedRecord> placed;
    uint64_t size;
  };
  const Case cases[] = {
      {"the jump's records on both sides of a hole, the spirit's inside it",
       {{0, {0x10, BindingId::kJump}}, {100'000, {0x20, BindingId::kSpirit}}, {n - 1, {0x1E, BindingId::kJump}}}, whole},
      {"a record of id 0 after the last hole", {{0, {0x10, zero}}, {n - 1, {0x33, zero}}}, whole},
      {"a record of id 0 before a hole that runs to the end", {{1, {0x33, zero}}, {2, {0x1F, BindingId::kMagicExamine}}}, whole},
      {"records on the edges of the blocks", {{169, {0x11, BindingId::kLookUp}}, {339, {0x12, zero}}, {340, {0x13, zero}},
                                              {510, {0x14, BindingId::kLookDown}}, {n - 2, {0x15, BindingId::kLookDown}}}, whole},
      {"nothing but holes", {}, whole},
      {"a hole past the last record", {{n - 1, {0x1E, BindingId::kJump}}}, whole + (uint64_t{1} << 30)},
      {"cut inside the hole before the last record", {{0, {0x1E, BindingId::kJump}}}, whole - 1},
      {"cut inside a hole, a record after the cut", {{0, {0x1E, BindingId::kJump}}, {n - 1, {0x33, zero}}}, whole - 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteSparseFile(Path("keyconf1.dat"), n, c.placed, c.size));
    KeyConfigScreen s;
    BuildKeyboardScreen(s, gg);
    s.items[5].bindingId = zero;
    KeyConfigScreen built;
    BuildKeyboardScreen(built, gg);
    built.items[5].bindingId = zero;
    // Read whole only as far as the records go; the hole past them changes nothing.
    auto bytes = sys::fs::ReadAll(Path("keyconf1.dat"), static_cast<uint32_t>(std::min(c.size, whole)));
    ASSERT_TRUE(bytes);
    const bool taken = c.size >= whole;
    if (taken) bytes->resize(whole);
    EXPECT_EQ(s.Load(), taken ? 1 : 0);
    EXPECT_EQ(Codes(s), ReadEveryRecord(built, *bytes));
  }
}

// A read of many records tells how far it has got every 16 MiB, for the loading screen the
// start-up shows meanwhile; a file of a few records tells nothing.
TEST_F(KeyConfigFileTest, ALongReadTellsHowFarItHasGot) {
  struct Told : KeyFileProgress {
    void Advanced(uint64_t done, uint64_t total) override { calls.push_back({done, total}); }
    std::vector<std::pair<uint64_t, uint64_t>> calls;
  };
  const auto n = static_cast<uint32_t>(5 * kKeyFileProgressBytes / 2 / 24);  // 40 MiB of records
  std::vector<Record> many(n, Record{0x10, BindingId{4242}});
  many.back() = {0x1E, BindingId::kJump};
  const std::vector<uint8_t> bytes = BindingFile(1000, n, many);
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf1.dat"), bytes.data(), bytes.size()));
  Told told;
  KeyConfigScreen s;
  BuildKeyboardScreen(s, gg);
  EXPECT_EQ(s.Load(told), 1);
  EXPECT_EQ(s.GetBindingCode(BindingId::kJump), 0x1Eu);
  ASSERT_EQ(told.calls.size(), 2u);
  for (size_t i = 0; i < told.calls.size(); ++i) {
    EXPECT_EQ(told.calls[i].second, uint64_t{24} * n);
    EXPECT_GE(told.calls[i].first, (i + 1) * kKeyFileProgressBytes);
    EXPECT_LT(told.calls[i].first, (i + 1) * (kKeyFileProgressBytes + 65536));  // within a read of each
  }

  const std::vector<uint8_t> few = BindingFile(1000, 33, std::vector<Record>(33, Record{0x1E, BindingId::kJump}));
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf1.dat"), few.data(), few.size()));
  Told none;
  BuildKeyboardScreen(s, gg);
  EXPECT_EQ(s.Load(none), 1);
  EXPECT_TRUE(none.calls.empty());
}

// Once a stop signal has come, the program is on its way out: a read of the records ends at
// once, whatever their count, and the bindings stay as they were.
TEST_F(KeyConfigFileTest, AStopSignalEndsTheReadWithTheBindingsAsTheyWere) {
  const std::vector<uint8_t> bytes = BindingFile(1000, 1, {{0x1E, BindingId::kJump}});
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf1.dat"), bytes.data(), bytes.size()));
  EXPECT_EXIT(
      {
        sys::InstallStopSignals();
        raise(SIGTERM);
        KeyConfigScreen s;
        BuildKeyboardScreen(s, gg);
        const bool refused = s.Load() == 0 && s.GetBindingCode(BindingId::kJump) == 0x2E;
        BuildKeyboardScreen(s, gg);
        const bool noneTaken = ApplyKeyConfigFile(s, bytes) == 0 && s.GetBindingCode(BindingId::kJump) == 0x2E;
        std::_Exit(refused && noneTaken ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

// A well-formed file is applied as it stands, even where it gives two bindings one key: the
// screen shows such a pair in red and saves it only once it is changed. Controller bindings
// without a button are no pair.
TEST_F(KeyConfigFileTest, AFileWithTwoBindingsOnOneKeyIsTakenAsWritten) {
  struct Case {
    const char* what;
    int32_t device;
    std::vector<uint8_t> bytes;
    uint32_t jump, spirit;  // codes after loading
    bool pair;              // jump and spirit on one key
  };
  const Case cases[] = {
      {"two records, one key", 0, BindingFile(1000, 2, {{0x1E, BindingId::kJump}, {0x1E, BindingId::kSpirit}}), 0x1E, 0x1E, true},
      {"a record on another binding's default", 0, BindingFile(1000, 1, {{0x2C, BindingId::kJump}}), 0x2C, 0x2C, true},
      {"a trade of keys", 0, BindingFile(1000, 2, {{0x2C, BindingId::kJump}, {0x2E, BindingId::kSpirit}}), 0x2C, 0x2E, false},
      {"a record on another binding's default", 1, BindingFile(1000, 1, {{0x30, BindingId::kJump}}), 0x30, 0x30, true},
      {"two bindings without a button", 1, BindingFile(1000, 2, {{kNoKey, BindingId::kJump}, {kNoKey, BindingId::kSpirit}}), kNoKey,
       kNoKey, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.device == 0 ? ", keyboard" : ", controller"));
    const char* name = c.device == 0 ? "keyconf1.dat" : "keyconf2.dat";
    ASSERT_TRUE(sys::fs::WriteAllAtomic(Path(name), c.bytes.data(), c.bytes.size()));
    KeyConfigScreen s;
    if (c.device == 0) BuildKeyboardScreen(s, gg);
    else BuildControllerScreen(s, gg);
    EXPECT_EQ(s.Load(), 1);
    EXPECT_EQ(s.GetBindingCode(BindingId::kJump), c.jump);
    EXPECT_EQ(s.GetBindingCode(BindingId::kSpirit), c.spirit);
    // Jump is listed first and the spirit third.
    EXPECT_EQ(s.FindDuplicate(0), c.pair ? 2 : -1);
    EXPECT_EQ(s.FindDuplicate(2), c.pair ? 0 : -1);
    EXPECT_EQ(s.FindDuplicate(1), -1);
  }
}

// A code is taken whatever it is; one without a key name shows none and, on the controller,
// gives its command no button. A keyboard slot never takes a word that is no key code, since it
// indexes the 256 key states.
TEST_F(KeyConfigFileTest, CodesWithoutAKeyNameAreTakenAndGiveNoSlotOutOfRange) {
  const auto pad = BindingFile(1000, 4, {{0x3B, BindingId::kJump}, {0x3C, BindingId::kMagicExamine}, {kNoKey, BindingId::kSpirit}, {0x2F, BindingId::kPause}});
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf2.dat"), pad.data(), pad.size()));
  KeyConfigScreen s;
  BuildControllerScreen(s, gg);
  EXPECT_EQ(s.Load(), 1);
  EXPECT_EQ(s.GetBindingKey(BindingId::kJump), 11u);  // button 11, the last of the table
  EXPECT_EQ(s.GetBindingCode(BindingId::kMagicExamine), 0x3Cu);
  EXPECT_EQ(s.GetBindingKey(BindingId::kMagicExamine), kNoKey);  // button 12 has no name
  EXPECT_EQ(s.GetBindingKey(BindingId::kSpirit), kNoKey);        // unbound
  EXPECT_EQ(s.GetBindingKey(BindingId::kPause), kNoKey);
  EXPECT_EQ(s.FindDuplicate(2), -1);

  const auto keys = BindingFile(1000, 4, {{0xC8, BindingId::kJump}, {0xFFFFFFF0, BindingId::kMagicExamine}, {0x100, BindingId::kSpirit}, {kNoKey, BindingId::kLookUp}});
  ASSERT_TRUE(sys::fs::WriteAllAtomic(Path("keyconf1.dat"), keys.data(), keys.size()));
  BuildKeyboardScreen(s, gg);
  EXPECT_EQ(s.Load(), 1);
  EXPECT_EQ(s.FindKeyRow(0xC8), -1);  // an arrow is not a key of the table
  EXPECT_EQ(s.GetBindingCode(BindingId::kJump), 0xC8u);
  EXPECT_EQ(s.GetBindingCode(BindingId::kMagicExamine), 0xFFFFFFF0u);
  ApplyKeyboardBindings(gg, s);
  EXPECT_EQ(gg.g_KeySlots[input::kKeyJump], 0xC8);
  EXPECT_EQ(gg.g_KeySlots[input::kKeyMagic], input::kUnbound);
  EXPECT_EQ(gg.g_KeySlots[input::kKeySpirit], input::kUnbound);
  EXPECT_EQ(gg.g_KeySlots[input::kKeyLookUp], input::kUnbound);
  EXPECT_EQ(gg.g_KeySlots[input::kKeyLookDown], 0xD1);
  // Saved again, the file keeps the codes as they were written.
  ASSERT_EQ(s.Save(), 1);
  const auto saved = sys::fs::ReadAll(Path("keyconf1.dat"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(ReadU32(*saved, 40 + 24), 0xFFFFFFF0u);
}

}  // namespace
