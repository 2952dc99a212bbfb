// The new-game progress record, byte for byte, at each difficulty.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/game.h"
#include "core/game_globals.h"

namespace {

// Copies four bytes instead of casting the pointer, so the read breaks no alignment or aliasing
// rule. The value comes out in the host's byte order, and at + 4 must not pass the end of the
// record.
int32_t WordAt(const std::array<uint8_t, core::kProgressRecordSize>& b, size_t at) {
  int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

TEST(NewGameProgress, BytesForEachDifficulty) {
  struct Case {
    int32_t difficulty, hp;
  };
  for (const Case c : {Case{1, 5}, Case{2, 4}, Case{3, 3}}) {
    SCOPED_TRACE(c.difficulty);
    // Leftovers of an earlier game: the new game must overwrite them, except spirit slots 4-31.
    std::memset(static_cast<void*>(&gg.g_Progress), 0xAB, sizeof gg.g_Progress);
    // Starts at 1 so that the final check for 0 proves the reset cleared it.
    gg.g_HudInfoToggle = 1;
    // Must be set before the reset, because the hit points at 12 and 16 and the word at 1340 are
    // expected to follow this setting.
    gg.g_SystemSettings[core::SystemSettings::kDifficulty] = c.difficulty;
    ResetProgressForNewGame();
    const auto b = core::ProgressToBytes(gg.g_Progress);

    // Offset, value of every word written, in file order.
    const std::pair<size_t, int32_t> words[] = {
        {0, 0},     {4, 0},     {8, 900101}, {12, c.hp}, {16, c.hp}, {20, 50},   {24, 50},
        {28, 0},    {32, 80000}, {1320, 2},  {1324, 400}, {1328, 350}, {1332, 250}, {1336, 1},
        {1340, c.difficulty}, {1344, 0},
    };
    for (auto [at, value] : words) EXPECT_EQ(WordAt(b, at), value) << "offset " << at;
    for (int slot = 0; slot < 4; ++slot) {
      const size_t at = 36 + static_cast<size_t>(slot) * 24;
      const int32_t expected[6] = {0, 1, 0, 0, 0, 0};
      for (int f = 0; f < 6; ++f) EXPECT_EQ(WordAt(b, at + f * 4), expected[f]) << "slot " << slot;
    }
    // Four slots of 24 bytes from offset 36 end at 132, and the other 28 fill 672 bytes up to 804.
    // ASSERT stops at the first wrong byte instead of reporting hundreds.
    for (size_t at = 36 + 4 * 24; at < 804; ++at) ASSERT_EQ(b[at], 0xAB) << "unused slot byte " << at;
    for (size_t at = 804; at < 1320; ++at) ASSERT_EQ(b[at], 0) << "selection or inventory byte " << at;
    for (size_t at = 1348; at < b.size(); ++at) ASSERT_EQ(b[at], 0) << "tail byte " << at;
    EXPECT_EQ(gg.g_Difficulty, c.difficulty);
    EXPECT_EQ(gg.g_HudInfoToggle, 0);
  }
}

}  // namespace
