#include <gtest/gtest.h>

#include "platform/sys/keycodes.h"

namespace {

using namespace sys::key;

TEST(KeyCodes, PhysicalPositionsMapToSetOneScanCodes) {
  // USB usage (SDL scancode) -> code, one row per family of keys.
  const std::pair<uint32_t, int> cases[] = {
      {4, 0x1E},    // A
      {29, 0x2C},   // Z: the key beside left shift, whatever the layout prints on it
      {30, 0x02},   // 1
      {39, 0x0B},   // 0
      {40, 0x1C},   // main Return
      {88, 0x9C},   // keypad Enter is an extended key
      {41, 0x01},   // Escape
      {44, 0x39},   // Space
      {47, 0x1A},   // the key right of P
      {58, 0x3B},   {66, 0x43},  // F1, F9
      {72, 0xC5},   // Pause
      {75, 0xC9},   {78, 0xD1},  // Page Up, Page Down
      {79, 0xCD},   {80, 0xCB}, {81, 0xD0}, {82, 0xC8},  // arrows
      {84, 0xB5},   {98, 0x52}, {95, 0x47},  // keypad /, 0, 7
      {135, 0x73},  {137, 0x7D},             // the Japanese ro and yen keys
      {224, 0x1D},  {228, 0x9D},             // left and right control
      {0, 0},       {231 + 1, 0},  {100000, 0},  // nothing, past the table, absurd
  };
  for (auto [usage, code] : cases) EXPECT_EQ(CodeFromUsbUsage(usage), code) << "usage " << usage;
}

TEST(KeyCodes, NoTwoPositionsShareACodeExceptTheIsoBackslash) {
  int seen[256] = {};
  for (const auto& [usage, code] : kUsbToCode) ++seen[code];
  for (int c = 1; c < 256; ++c) EXPECT_LE(seen[c], c == kBackslash ? 2 : 1) << "code " << c;
  EXPECT_EQ(seen[0], 0);
}

TEST(KeyCodes, ScriptNames) {
  const std::pair<const char*, int> cases[] = {
      {"A", 0x1E},        {"Z", 0x2C},         {"0", 0x0B},       {"PAGE_UP", 0xC9},
      {"PAGE UP", 0xC9},  {"PAGE_DOWN", 0xD1}, {"NUM_+", 0x4E},   {"ENTER", 0x9C},
      {"RETURN", 0x1C},   {"_", 0x2B},         {"\\", 0x7D},      {"UP", 0xC8},
      {"DOWN", 0xD0},     {"LEFT", 0xCB},      {"RIGHT", 0xCD},   {"SPACE", 0x39},
      {"ESCAPE", 0x01},   {"TAB", 0x0F},       {"F1", 0x3B},      {"F2", 0x3C},
      {"F8", 0x42},       {"F9", 0x43},        {"PAUSE", 0xC5},   {"0x2e", 0x2E},
      {"0xC8", 0xC8},     {"0x7", 0x07},
      {"", -1},           {"a", -1},           {"PAGEUP", -1},    {"0x", -1},
      {"0x100", -1},      {"0xZZ", -1},        {"F3", -1},        {"ENTER ", -1},
  };
  for (auto [name, code] : cases) EXPECT_EQ(CodeFromScriptName(name), code) << '"' << name << '"';
}

}  // namespace
