// The settings block kept in "system.dat": sixteen words, of which the first eight are used;
// the other eight are kept as read and written back as they are.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/gdi_api.h"

namespace core {

struct SystemSettings {
  static constexpr int kFields = 16;
  // The fields, by their index in values.
  static constexpr int kDifficulty = 0;    // 1 easy, 2 normal, 3 hard
  static constexpr int kMessageSpeed = 1;  // 1 slow, 2 normal, 3 fast
  static constexpr int kPrologue = 2;      // 1 shown, 2 skipped
  static constexpr int kRuby = 3;          // 1 readings shown, 2 not
  static constexpr int kMusic = 4;         // 1 music, 2 through the file sequencer (file only), 3 none
  static constexpr int kVoice = 5;         // 1 none, 2 normal, 3 clear
  static constexpr int kDash = 6;          // 1 short, 2 normal, 3 long; anything else counts as normal
  static constexpr int kMessageFont = 7;   // 1 Mincho, 2 Gothic
  int32_t values[kFields] = {};

  int32_t& operator[](int i) { return values[i]; }
  int32_t operator[](int i) const { return values[i]; }
};
static_assert(sizeof(SystemSettings) == 64);

inline constexpr const char* kSystemSettingsFile = "system.dat";
inline constexpr uint32_t kSystemSettingsFormat = 100;

// Gives every used field whose value is 0 or outside its range its default. The dash time is
// kept as read: every value outside 1-3 already means the normal time.
void ApplySettingDefaults(SystemSettings& s);
// Reads the bytes of "system.dat": a format word (not checked), a byte count, then that many
// bytes of the block, at most 64; what is missing stays zero. Defaults are then applied.
SystemSettings ParseSystemSettings(std::span<const uint8_t> bytes);
// Reads the file at path; a missing file gives the defaults.
SystemSettings LoadSystemSettings(const std::string& path);
// The file's bytes as the settings menu writes them (format 100, 64 bytes).
void SystemSettingsBytes(const SystemSettings& s, uint8_t out[72]);

// The double-tap time of a dash setting, in milliseconds.
uint32_t DashTapMsFor(int32_t dashSetting);

}  // namespace core

class GameGlobals;
// Turns the settings that need it into working values at once: the dash's double-tap time, and
// the message font (1 Mincho, 2 Gothic; any other value keeps the font in use).
void ApplySettings(GameGlobals& g);
// The message font of a font setting: Mincho for 1, Gothic for anything else, so the message
// window never goes without one.
HFONT MessageFontFor(int32_t fontSetting, HFONT gothic, HFONT mincho);
