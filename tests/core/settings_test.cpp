// "system.dat" as the game reads it: whatever the file holds, the block ends up sane; and the
// working values the settings turn into.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/sys/files.h"
#include "core/system_settings.h"

namespace {

using core::SystemSettings;

// Builds the file's bytes: the value 100, the count, then the fields, all 32-bit little-endian.
// The count is in bytes, so 12 means three fields and 64 all sixteen. It is not checked against
// the fields given, which lets a case lie about its length. The extra bytes are 0x7F, so that one
// read into a field would show.
std::vector<uint8_t> File(uint32_t count, std::initializer_list<int32_t> fields, size_t extraBytes = 0) {
  std::vector<uint8_t> b;
  auto put = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  put(100);
  put(count);
  for (int32_t f : fields) put(static_cast<uint32_t>(f));
  b.insert(b.end(), extraBytes, 0x7F);
  return b;
}

constexpr int32_t kDefaults[8] = {1, 2, 1, 1, 1, 2, 2, 2};

TEST(SystemSettings, ReaderCases) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::array<int32_t, 16> expected;
  };
  // Eight values are given and the other eight are zero, which is also what the reader must leave
  // in fields 8-15 when the file has none.
  const std::array<int32_t, 16> defaults{1, 2, 1, 1, 1, 2, 2, 2};
  // The smaller of the count and the bytes present decides how many fields are read: a count of 8
  // over four fields takes two, a count of 64 over two fields takes two as well. Each bad field
  // falls back alone, so {9, -1, 3, ...} becomes {1, 2, 1, ...} and good neighbours are kept.
  const Case cases[] = {
      {"empty file", {}, defaults},
      {"header only", File(64, {}), defaults},
      {"cut inside the header", {100, 0, 0}, defaults},
      {"short: three fields", File(12, {3, 3, 2}), {3, 3, 2, 1, 1, 2, 2, 2}},
      {"count says more than the file holds", File(64, {2, 1}), {2, 1, 1, 1, 1, 2, 2, 2}},
      {"count smaller than the fields present", File(8, {3, 3, 2, 2}), {3, 3, 1, 1, 1, 2, 2, 2}},
      {"music 0 and voice 3", File(64, {1, 2, 1, 1, 0, 3, 2, 2}), {1, 2, 1, 1, 1, 3, 2, 2}},
      {"music through the file sequencer stays", File(64, {1, 2, 1, 1, 2, 2, 2, 2}), {1, 2, 1, 1, 2, 2, 2, 2}},
      {"out of range takes the default; dash kept as read",
       File(64, {9, -1, 3, 3, 4, 0, 7, 3}), {1, 2, 1, 1, 1, 2, 7, 2}},
      {"fields 8-15 kept as read",
       File(64, {1, 1, 1, 1, 1, 1, 1, 1, 8, 9, 10, 11, -12, 13, 14, 15}),
       {1, 1, 1, 1, 1, 1, 1, 1, 8, 9, 10, 11, -12, 13, 14, 15}},
      {"oversized: only 64 bytes are stored",
       File(0xFFFFFFFFu, {2, 3, 2, 2, 3, 1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 5}, 200),
       {2, 3, 2, 2, 3, 1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SystemSettings s = core::ParseSystemSettings(c.bytes);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(s[i], c.expected[i]) << "field " << i;
  }
}

TEST(SystemSettings, MissingFileGivesDefaultsAndWrittenFileReadsBack) {
  // mkdtemp writes the folder's name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char folder[] = "/tmp/spine-settings-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/system.dat";
  SystemSettings s = core::LoadSystemSettings(path);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s[i], kDefaults[i]) << i;

  // Voice 3 is in range and field 12 is kept as read, so both must survive the reader's checks on
  // the way back.
  s[core::SystemSettings::kVoice] = 3;
  s[12] = 77;
  // 8 bytes of header and 16 fields of 4 bytes.
  uint8_t bytes[72];
  core::SystemSettingsBytes(s, bytes);
  ASSERT_TRUE(sys::fs::WriteAllAtomic(path, bytes, sizeof bytes));
  const SystemSettings back = core::LoadSystemSettings(path);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(back[i], s[i]) << i;
  sys::fs::Remove(path);
  rmdir(folder);
}

// A FIFO, a folder or a dangling link under the file's name gives the defaults at once, as a
// missing file does; a file far longer than the block is read only as far as the block goes.
TEST(SystemSettings, SpecialAndHugeFilesGiveTheirDefaultsOrTheirBlock) {
  char folder[] = "/tmp/spine-settings-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/system.dat";
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    // A plain open of a FIFO for reading waits for a writer, and none comes here, so a loader that
    // did so would hang the test. Each kind is made under the same path and has to be removed
    // before the next round.
    ASSERT_EQ(kind == 0 ? mkfifo(path.c_str(), 0644)
                        : kind == 1 ? mkdir(path.c_str(), 0755) : symlink("/nonexistent-tesari", path.c_str()),
              0);
    const SystemSettings s = core::LoadSystemSettings(path);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s[i], kDefaults[i]) << i;
    if (kind == 1) rmdir(path.c_str());
    else sys::fs::Remove(path);
  }
  const std::vector<uint8_t> head = File(64, {3, 1, 2, 2, 3, 1, 900, 1});
  ASSERT_TRUE(sys::fs::WriteAllAtomic(path, head.data(), head.size()));
  // The file grows from 40 bytes, and the added part reads as zeros; the count of 64 therefore
  // takes fields 8-15 from the sparse part.
  ASSERT_EQ(truncate(path.c_str(), 1ll << 32), 0);  // sparse: 4 GB that take no room
  const SystemSettings s = core::LoadSystemSettings(path);
  EXPECT_EQ(s[0], 3);
  EXPECT_EQ(s[6], 900);
  sys::fs::Remove(path);
  rmdir(folder);
}

// The reader keeps the dash setting unchecked, so this is where odd values are caught: everything
// but 1 and 3 gives the 500 ms of setting 2.
TEST(SystemSettings, DashTime) {
  for (auto [setting, ms] : {std::pair{1, 250u}, {2, 500u}, {3, 650u}, {7, 500u}, {0, 500u}, {-3, 500u}})
    EXPECT_EQ(core::DashTapMsFor(setting), ms) << setting;
}

TEST(MessageFont, GothicForAnythingButMincho) {
  // Made-up handles that only tell the two fonts apart; they must not reach a drawing call.
  HFONT gothic = reinterpret_cast<HFONT>(0x10), mincho = reinterpret_cast<HFONT>(0x20);
  EXPECT_EQ(MessageFontFor(1, gothic, mincho), mincho);
  for (int32_t setting : {2, 0, 3, -1, 99}) EXPECT_EQ(MessageFontFor(setting, gothic, mincho), gothic) << setting;
}

}  // namespace
