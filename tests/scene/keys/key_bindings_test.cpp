#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sys/files.h"
#include "scene/keys/key_config.h"
#include "scene/key_binding_file.h"
#include "shell/startup/startup_fixture.h"
#include "texts/key_config.h"

namespace {

using keyfile::BindingFile;

constexpr int32_t kDefaultSlots[13] = {1, 2, 0, 9, 5, 4, 3, 0x2E, 0x2D, 0x2C, 0xC9, 0xD1, 0x0F};

class KeyBindingTest : public StartupTest {
 protected:
  void Write(const char* name, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(sys::fs::WriteAllAtomic(folder + name, bytes.data(), bytes.size()));
  }
  void ExpectSlots(const int32_t (&expected)[13]) {
    for (int i = 0; i < 13; ++i) EXPECT_EQ(gg.g_KeySlots[i], expected[i]) << "slot " << i;
  }
};

TEST_F(KeyBindingTest, DefaultsWithoutFiles) {
  for (int32_t& s : gg.g_KeySlots) s = -1;
  LoadKeyBindings(gg);
  ExpectSlots(kDefaultSlots);
}

TEST_F(KeyBindingTest, FileOfAnotherFormatIsIgnored) {
  Write("keyconf1.dat", BindingFile(999, 1, {{0x1E, BindingId::kJump}}));
  Write("keyconf2.dat", BindingFile(0, 1, {{0x3B, BindingId::kJump}}));
  LoadKeyBindings(gg);
  ExpectSlots(kDefaultSlots);
}

TEST_F(KeyBindingTest, GoodRecordsBindAndUnknownIdsAreIgnored) {
  Write("keyconf1.dat", BindingFile(1000, 3, {{0x1E, BindingId::kJump}, {0x9C, BindingId::kSkipMessage}, {0x10, BindingId{4242}}}));
  // Look-down takes the spirit's default button, which moves to button 10.
  Write("keyconf2.dat", BindingFile(1000, 4, {{0x3B, BindingId::kJump}, {255, BindingId::kPause}, {0x30, BindingId::kLookDown}, {0x3A, BindingId::kSpirit}}));
  LoadKeyBindings(gg);
  int32_t expected[13];
  std::copy(std::begin(kDefaultSlots), std::end(kDefaultSlots), expected);
  expected[0] = 11;   // button 11
  expected[2] = 10;
  expected[3] = 255;  // pause without a button
  expected[5] = 0;
  expected[7] = 0x1E;
  expected[12] = 0x9C;
  ExpectSlots(expected);
}

// Codes are taken as the file gives them; a slot only never leaves its range: a keyboard word
// above 255 and a controller code without a key name leave the command unbound.
TEST_F(KeyBindingTest, CodesWithoutAKeyNameAreTakenButNoSlotLeavesItsRange) {
  Write("keyconf1.dat",
        BindingFile(1000, 5, {{0x01, BindingId::kJump}, {0xC8, BindingId::kMagicExamine}, {0x1234, BindingId::kSpirit}, {255, BindingId::kLookUp}, {0, BindingId::kLookDown}}));
  Write("keyconf2.dat", BindingFile(1000, 4, {{0x3C, BindingId::kJump}, {0x2F, BindingId::kMagicExamine}, {0x80000030u, BindingId::kSpirit}, {0x2E, BindingId::kPause}}));
  LoadKeyBindings(gg);
  ExpectSlots({255, 255, 255, 255, 5, 4, 3, 0x01, 0xC8, 255, 255, 0, 0x0F});
}

// A file cut short of the records it announces is damaged and none of it is taken, neither the
// records before the cut nor, for a huge count, the ones the bytes hold.
TEST_F(KeyBindingTest, ACutFileKeepsTheDefaults) {
  std::vector<uint8_t> cut = BindingFile(1000, 2, {{0x1E, BindingId::kJump}, {0x30, BindingId::kMagicExamine}});
  cut.resize(40 + 24 + 6);  // the second record stops inside its key code
  Write("keyconf1.dat", cut);
  Write("keyconf2.dat", BindingFile(1000, 0xFFFFFFFFu, {{0x3B, BindingId::kJump}}));
  LoadKeyBindings(gg);
  ExpectSlots(kDefaultSlots);
}

// A controller file the screen wrote with jump and spirit swapped, cut after its first record,
// would put jump on button 0 beside the spirit's default: it is not taken. Whole, it is; and a
// whole file that gives two commands one button is taken as it stands.
TEST_F(KeyBindingTest, ACutFileIsRefusedWholeAndAWholeOneTakenAsWritten) {
  KeyConfigScreen swapped;
  BuildControllerScreen(swapped, gg);
  swapped.items[0].keyCode = 0x30;  // jump on button 0
  swapped.items[2].keyCode = 0x31;  // spirit on button 1
  const std::vector<uint8_t> whole = KeyConfigFileBytes(swapped);
  Write("keyconf2.dat", std::vector<uint8_t>(whole.begin(), whole.begin() + 48));
  LoadKeyBindings(gg);
  ExpectSlots(kDefaultSlots);

  Write("keyconf2.dat", std::vector<uint8_t>(whole.begin(), whole.end() - 24));  // no closing record
  LoadKeyBindings(gg);
  int32_t expected[13];
  std::copy(std::begin(kDefaultSlots), std::end(kDefaultSlots), expected);
  expected[0] = 0;
  expected[2] = 1;
  ExpectSlots(expected);

  Write("keyconf2.dat", BindingFile(1000, 1, {{0x30, BindingId::kJump}}));
  LoadKeyBindings(gg);
  expected[2] = 0;  // the spirit keeps its default, button 0, beside jump
  ExpectSlots(expected);
}

TEST(KeyConfigScreen, LookupsAndItemLimit) {
  KeyConfigScreen s;
  s.Setup({.keyNames = g_ControllerKeyNames, .device = 1, .title = "t", .confirmKey = 0x1C, .confirmButton = 48,
           .cancelKey = 0x1C, .clearKey = 0xD3});
  s.AddBinding(BindingId::kJump, "j", 0x35);
  s.AddBinding(BindingId::kPause, "p", 0x3C);  // outside the table: no button number
  s.AddCommand("c", 1, "q", "e");
  EXPECT_EQ(s.GetBindingKey(BindingId::kJump), 5u);
  EXPECT_EQ(s.GetBindingCode(BindingId::kJump), 0x35u);
  EXPECT_EQ(s.GetBindingKey(BindingId::kPause), 255u);
  EXPECT_EQ(s.GetBindingKey(BindingId{9999}), 255u);
  EXPECT_EQ(s.GetBindingCode(BindingId{9999}), 255u);
  // A command's result code is no binding.
  EXPECT_EQ(s.GetBindingCode(BindingId{}), 255u);
  EXPECT_EQ(s.FindKeyRow(0x30), 0);
  EXPECT_EQ(s.FindKeyRow(0x3B), 11);
  EXPECT_EQ(s.FindKeyRow(0), -1);  // the terminator row is never compared
  for (int i = 0; i < 40; ++i) s.AddBinding(static_cast<BindingId>(2000 + i), "x", 0x30);
  EXPECT_EQ(s.itemCount, kMaxKeyConfigItems);
  EXPECT_EQ(g_ControllerKeyNames[11].name, std::string(texts::key_config::BUTTON_NAME) + "11");
}

TEST(KeyConfigScreen, LongLabelsAreCutOnWholeCharacters) {
  KeyConfigScreen s;
  s.Setup({.keyNames = g_KeyboardKeyNames, .device = 0});
  std::string label;
  for (int i = 0; i < 30; ++i) label += texts::key_config::BUTTON_NAME;  // two-byte characters
  s.AddBinding(BindingId::kJump, ("a" + label).c_str(), 0x2E);
  const std::string kept = s.items[0].label;
  EXPECT_LE(kept.size(), 39u);
  EXPECT_EQ(kept.size() % 2, 1u);  // "a" and whole two-byte characters
}

}  // namespace
