// The names of the keys and buttons that can be bound, as the key configuration screen shows
// them. Keys outside the keyboard table (arrows, the main Enter, Escape, Space, the modifiers and
// the function keys) are the game's own and can never be bound.
#pragma once
#include <array>
#include <cstdint>

#include "texts/key_config.h"

struct KeyNameEntry {
  uint32_t code = 0;
  char name[24] = {};
  uint32_t value = 0;
  uint32_t end = 0;  // 1: the terminator row, never compared
};

namespace key_names {

constexpr KeyNameEntry Row(uint32_t code, const char* name, uint32_t value = 0) {
  KeyNameEntry e;
  e.code = code;
  for (int i = 0; name[i] != '\0' && i < 23; ++i) e.name[i] = name[i];
  e.value = value;
  return e;
}

constexpr KeyNameEntry Terminator() {
  KeyNameEntry e;
  e.end = 1;
  return e;
}

// "ボタン" and the number in ASCII digits; the codes are the button's offset in the controller state.
constexpr KeyNameEntry ButtonRow(uint32_t n) {
  KeyNameEntry e;
  int i = 0;
  for (const char* p = texts::key_config::BUTTON_NAME; *p != '\0' && i < 20; ++p) e.name[i++] = *p;
  if (n >= 10) e.name[i++] = static_cast<char>('0' + n / 10);
  e.name[i] = static_cast<char>('0' + n % 10);
  e.code = 0x30 + n;
  e.value = n;
  return e;
}

}  // namespace key_names

inline constexpr uint32_t kControllerButtonNames = 12;

inline constexpr std::array<KeyNameEntry, kControllerButtonNames + 1> g_ControllerKeyNames = [] {
  std::array<KeyNameEntry, kControllerButtonNames + 1> t{};
  for (uint32_t n = 0; n < kControllerButtonNames; ++n) t[n] = key_names::ButtonRow(n);
  t[kControllerButtonNames] = key_names::Terminator();
  return t;
}();

inline constexpr std::array<KeyNameEntry, 75> g_KeyboardKeyNames = [] {
  using key_names::Row;
  return std::array<KeyNameEntry, 75>{{
      Row(0x1E, "A"), Row(0x30, "B"), Row(0x2E, "C"), Row(0x20, "D"), Row(0x12, "E"),
      Row(0x21, "F"), Row(0x22, "G"), Row(0x23, "H"), Row(0x17, "I"), Row(0x24, "J"),
      Row(0x25, "K"), Row(0x26, "L"), Row(0x32, "M"), Row(0x31, "N"), Row(0x18, "O"),
      Row(0x19, "P"), Row(0x10, "Q"), Row(0x13, "R"), Row(0x1F, "S"), Row(0x14, "T"),
      Row(0x16, "U"), Row(0x2F, "V"), Row(0x11, "W"), Row(0x2D, "X"), Row(0x15, "Y"),
      Row(0x2C, "Z"), Row(0x02, "1"), Row(0x03, "2"), Row(0x04, "3"), Row(0x05, "4"),
      Row(0x06, "5"), Row(0x07, "6"), Row(0x08, "7"), Row(0x09, "8"), Row(0x0A, "9"),
      Row(0x0B, "0"), Row(0xC7, "HOME"), Row(0xC9, "PAGE UP"), Row(0xCF, "END"),
      Row(0xD1, "PAGE DOWN"), Row(0xD2, "INSERT"), Row(0xD3, "DELETE"), Row(0x52, "NUM 0"),
      Row(0x4F, "NUM 1"), Row(0x50, "NUM 2"), Row(0x51, "NUM 3"), Row(0x4B, "NUM 4"),
      Row(0x4C, "NUM 5"), Row(0x4D, "NUM 6"), Row(0x47, "NUM 7"), Row(0x48, "NUM 8"),
      Row(0x49, "NUM 9"), Row(0x4E, "NUM +"), Row(0x4A, "NUM -"), Row(0x53, "NUM ."),
      Row(0x37, "NUM *"), Row(0xB5, "NUM /"), Row(0x9C, "ENTER"), Row(0x0C, "-"),
      Row(0x0D, "="), Row(0x0E, "BACK"), Row(0x0F, "TAB"), Row(0x27, ";"), Row(0x28, "'"),
      Row(0x2B, "_"), Row(0x1A, "["), Row(0x1B, "]"), Row(0x33, ","), Row(0x34, "."),
      Row(0x35, "/"), Row(0x92, ":"), Row(0x91, "@"), Row(0x90, "^"), Row(0x7D, "\\"),
      key_names::Terminator(),
  }};
}();
