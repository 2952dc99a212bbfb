// Key codes in DirectInput numbering: set-1 scan codes, extended keys (E0 prefix) plus 0x80.
// The game stores these codes in its binding files and compares them with buffered key events,
// so they must stay exactly as they are. Keys are numbered by where they sit on the keyboard,
// not by the letter the layout prints on them.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace sys::key {

inline constexpr uint8_t kEscape = 0x01;
inline constexpr uint8_t k1 = 0x02, k2 = 0x03, k3 = 0x04, k4 = 0x05, k5 = 0x06;
inline constexpr uint8_t k6 = 0x07, k7 = 0x08, k8 = 0x09, k9 = 0x0A, k0 = 0x0B;
inline constexpr uint8_t kMinus = 0x0C, kEquals = 0x0D, kBack = 0x0E, kTab = 0x0F;
inline constexpr uint8_t kQ = 0x10, kW = 0x11, kE = 0x12, kR = 0x13, kT = 0x14, kY = 0x15;
inline constexpr uint8_t kU = 0x16, kI = 0x17, kO = 0x18, kP = 0x19;
inline constexpr uint8_t kLBracket = 0x1A, kRBracket = 0x1B, kReturn = 0x1C, kLControl = 0x1D;
inline constexpr uint8_t kA = 0x1E, kS = 0x1F, kD = 0x20, kF = 0x21, kG = 0x22, kH = 0x23;
inline constexpr uint8_t kJ = 0x24, kK = 0x25, kL = 0x26;
inline constexpr uint8_t kSemicolon = 0x27, kApostrophe = 0x28, kGrave = 0x29, kLShift = 0x2A;
inline constexpr uint8_t kBackslash = 0x2B;
inline constexpr uint8_t kZ = 0x2C, kX = 0x2D, kC = 0x2E, kV = 0x2F, kB = 0x30, kN = 0x31;
inline constexpr uint8_t kM = 0x32;
inline constexpr uint8_t kComma = 0x33, kPeriod = 0x34, kSlash = 0x35, kRShift = 0x36;
inline constexpr uint8_t kMultiply = 0x37, kLAlt = 0x38, kSpace = 0x39, kCapital = 0x3A;
inline constexpr uint8_t kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F;
inline constexpr uint8_t kF6 = 0x40, kF7 = 0x41, kF8 = 0x42, kF9 = 0x43, kF10 = 0x44;
inline constexpr uint8_t kNumLock = 0x45, kScroll = 0x46;
inline constexpr uint8_t kNumpad7 = 0x47, kNumpad8 = 0x48, kNumpad9 = 0x49, kSubtract = 0x4A;
inline constexpr uint8_t kNumpad4 = 0x4B, kNumpad5 = 0x4C, kNumpad6 = 0x4D, kAdd = 0x4E;
inline constexpr uint8_t kNumpad1 = 0x4F, kNumpad2 = 0x50, kNumpad3 = 0x51, kNumpad0 = 0x52;
inline constexpr uint8_t kDecimal = 0x53, kOem102 = 0x56, kF11 = 0x57, kF12 = 0x58;
inline constexpr uint8_t kF13 = 0x64, kF14 = 0x65, kF15 = 0x66;
inline constexpr uint8_t kKana = 0x70, kRo = 0x73, kConvert = 0x79, kNoConvert = 0x7B;
inline constexpr uint8_t kYen = 0x7D, kNumpadEquals = 0x8D;
inline constexpr uint8_t kCircumflex = 0x90, kAt = 0x91, kColon = 0x92;
inline constexpr uint8_t kNumpadEnter = 0x9C, kRControl = 0x9D, kNumpadComma = 0xB3;
inline constexpr uint8_t kDivide = 0xB5, kSysRq = 0xB7, kRAlt = 0xB8, kPause = 0xC5;
inline constexpr uint8_t kHome = 0xC7, kUp = 0xC8, kPageUp = 0xC9, kLeft = 0xCB, kRight = 0xCD;
inline constexpr uint8_t kEnd = 0xCF, kDown = 0xD0, kPageDown = 0xD1, kInsert = 0xD2;
inline constexpr uint8_t kDelete = 0xD3, kLWin = 0xDB, kRWin = 0xDC, kApps = 0xDD;

// Physical key positions as the USB HID usage numbers (which SDL's scancodes are) paired with
// the code of the key in the same place. Kept as plain numbers so this header needs no SDL.
inline constexpr std::pair<uint16_t, uint8_t> kUsbToCode[] = {
    {4, kA},   {5, kB},   {6, kC},   {7, kD},   {8, kE},   {9, kF},   {10, kG},  {11, kH},
    {12, kI},  {13, kJ},  {14, kK},  {15, kL},  {16, kM},  {17, kN},  {18, kO},  {19, kP},
    {20, kQ},  {21, kR},  {22, kS},  {23, kT},  {24, kU},  {25, kV},  {26, kW},  {27, kX},
    {28, kY},  {29, kZ},  {30, k1},  {31, k2},  {32, k3},  {33, k4},  {34, k5},  {35, k6},
    {36, k7},  {37, k8},  {38, k9},  {39, k0},
    {40, kReturn}, {41, kEscape}, {42, kBack}, {43, kTab}, {44, kSpace}, {45, kMinus},
    {46, kEquals}, {47, kLBracket}, {48, kRBracket}, {49, kBackslash},
    {50, kBackslash},  // the ISO key beside Return sits where the US backslash is
    {51, kSemicolon}, {52, kApostrophe}, {53, kGrave}, {54, kComma}, {55, kPeriod},
    {56, kSlash}, {57, kCapital},
    {58, kF1}, {59, kF2}, {60, kF3}, {61, kF4}, {62, kF5}, {63, kF6}, {64, kF7}, {65, kF8},
    {66, kF9}, {67, kF10}, {68, kF11}, {69, kF12},
    {70, kSysRq}, {71, kScroll}, {72, kPause}, {73, kInsert}, {74, kHome}, {75, kPageUp},
    {76, kDelete}, {77, kEnd}, {78, kPageDown}, {79, kRight}, {80, kLeft}, {81, kDown},
    {82, kUp}, {83, kNumLock}, {84, kDivide}, {85, kMultiply}, {86, kSubtract}, {87, kAdd},
    {88, kNumpadEnter}, {89, kNumpad1}, {90, kNumpad2}, {91, kNumpad3}, {92, kNumpad4},
    {93, kNumpad5}, {94, kNumpad6}, {95, kNumpad7}, {96, kNumpad8}, {97, kNumpad9},
    {98, kNumpad0}, {99, kDecimal}, {100, kOem102}, {101, kApps}, {103, kNumpadEquals},
    {104, kF13}, {105, kF14}, {106, kF15}, {133, kNumpadComma},
    {135, kRo}, {136, kKana}, {137, kYen}, {138, kConvert}, {139, kNoConvert},
    {224, kLControl}, {225, kLShift}, {226, kLAlt}, {227, kLWin},
    {228, kRControl}, {229, kRShift}, {230, kRAlt}, {231, kRWin},
};

inline constexpr uint16_t kUsbUsageCount = 232;

inline constexpr std::array<uint8_t, kUsbUsageCount> MakeUsbTable() {
  std::array<uint8_t, kUsbUsageCount> table{};
  for (const auto& [usage, code] : kUsbToCode) table[usage] = code;
  return table;
}

// Indexed by USB usage / SDL scancode; 0 for keys the game has no code for.
inline constexpr std::array<uint8_t, kUsbUsageCount> kCodeOfUsbUsage = MakeUsbTable();

inline constexpr uint8_t CodeFromUsbUsage(uint32_t usage) {
  return usage < kUsbUsageCount ? kCodeOfUsbUsage[usage] : 0;
}

// The key of a key-script name: a name of the key-configuration table ("A", "PAGE UP", "NUM +",
// "ENTER" being the keypad Enter) with a space also written '_', one of the fixed keys (UP, DOWN,
// LEFT, RIGHT, RETURN, SPACE, ESCAPE, TAB, F1, F2, F8, F9, PAUSE), or a code written 0xNN.
// -1 when the name is none of these.
int CodeFromScriptName(std::string_view name);

}  // namespace sys::key
