/*
 * Turns a key's name in a script into its key code, trying three readings in turn: the name
 * exactly as written, a hexadecimal code, then the name with its underscores as spaces. Names are
 * compared case-sensitively against two tables. Codes are bytes widened to int, so -1 can mean "no
 * such key" without clashing with one.
 */
#include "platform/sys/keycodes.h"

#include <string>

namespace sys::key {
namespace {

struct NamedKey {
  std::string_view name;
  uint8_t code;
};

// The names the key-configuration screen shows, in its order.
constexpr NamedKey kConfigNames[] = {
    {"A", 0x1E},       {"B", 0x30},         {"C", 0x2E},      {"D", 0x20},
    {"E", 0x12},       {"F", 0x21},         {"G", 0x22},      {"H", 0x23},
    {"I", 0x17},       {"J", 0x24},         {"K", 0x25},      {"L", 0x26},
    {"M", 0x32},       {"N", 0x31},         {"O", 0x18},      {"P", 0x19},
    {"Q", 0x10},       {"R", 0x13},         {"S", 0x1F},      {"T", 0x14},
    {"U", 0x16},       {"V", 0x2F},         {"W", 0x11},      {"X", 0x2D},
    {"Y", 0x15},       {"Z", 0x2C},         {"1", 0x02},      {"2", 0x03},
    {"3", 0x04},       {"4", 0x05},         {"5", 0x06},      {"6", 0x07},
    {"7", 0x08},       {"8", 0x09},         {"9", 0x0A},      {"0", 0x0B},
    {"HOME", 0xC7},    {"PAGE UP", 0xC9},   {"END", 0xCF},    {"PAGE DOWN", 0xD1},
    {"INSERT", 0xD2},  {"DELETE", 0xD3},    {"NUM 0", 0x52},  {"NUM 1", 0x4F},
    {"NUM 2", 0x50},   {"NUM 3", 0x51},     {"NUM 4", 0x4B},  {"NUM 5", 0x4C},
    {"NUM 6", 0x4D},   {"NUM 7", 0x47},     {"NUM 8", 0x48},  {"NUM 9", 0x49},
    {"NUM +", 0x4E},   {"NUM -", 0x4A},     {"NUM .", 0x53},  {"NUM *", 0x37},
    {"NUM /", 0xB5},   {"ENTER", 0x9C},     {"-", 0x0C},      {"=", 0x0D},
    {"BACK", 0x0E},    {"TAB", 0x0F},       {";", 0x27},      {"'", 0x28},
    {"_", 0x2B},       {"[", 0x1A},         {"]", 0x1B},      {",", 0x33},
    {".", 0x34},       {"/", 0x35},         {":", 0x92},      {"@", 0x91},
    {"^", 0x90},       {"\\", 0x7D},
};

// Keys the configuration screen cannot bind but the game reacts to.
constexpr NamedKey kFixedNames[] = {
    {"UP", kUp},         {"DOWN", kDown},   {"LEFT", kLeft}, {"RIGHT", kRight},
    {"RETURN", kReturn}, {"SPACE", kSpace}, {"ESCAPE", kEscape}, {"TAB", kTab},
    {"F1", kF1},         {"F2", kF2},       {"F8", kF8},     {"F9", kF9},
    {"PAUSE", kPause},
};

// TAB stands in both tables with the same code, 0x0F, so the order of the two searches does not
// change the result.
int Find(std::string_view name) {
  for (const auto& k : kFixedNames)
    if (k.name == name) return k.code;
  for (const auto& k : kConfigNames)
    if (k.name == name) return k.code;
  return -1;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

int CodeFromScriptName(std::string_view name) {
  if (name.empty()) return -1;
  // Exact names first: "_" itself is a key of the table.
  if (int code = Find(name); code >= 0) return code;
  // One or two digits after the prefix, so the value fits a byte: "0x1C" gives 1 * 16 + 12 = 28. A
  // longer "0x100" skips this branch and ends as an unknown name. "0x0" gives 0, which is a result
  // and not a failure.
  if (name.size() >= 3 && name.size() <= 4 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    int value = 0;
    for (char c : name.substr(2)) {
      int d = HexDigit(c);
      if (d < 0) return -1;
      value = value * 16 + d;
    }
    return value;
  }
  // "PAGE_UP" matched nothing as written; as "PAGE UP" it is found in the configuration table and
  // gives 0xC9.
  std::string spaced(name);
  for (char& c : spaced)
    if (c == '_') c = ' ';
  return Find(spaced);
}

}  // namespace sys::key
