// The runner's story options: the state a --area session starts from and the answers given in
// the player's place. A malformed value is refused with the option named (status 2 from main).
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "runner/key_script.h"
#include "runner/options.h"
#include "core/map_cell.h"
#include "scene/events/event_flags.h"
#include "scene/shop/equipment.h"

namespace runner {

// The ranges printed here (0..511, 1..99, 0..102400) are plain text, not built from the constants,
// so a changed check in ParseStoryOption needs this text changed by hand.
const char* const kStoryUsage =
    "Story state (these need --area):\n"
    "  --flag N=V              event flag N (0..511) holds V (kept for retries) when the area's\n"
    "                          entry script first runs (repeatable)\n"
    "  --chapter C             the same as --flag 1=C\n"
    "  --spirits [LIST]        the spirits joined, with full magic: all four without a list, else\n"
    "                          those of LIST, e.g. wind,water,fire,earth\n"
    "  --money N               copper coins (100 to a gold coin)\n"
    "  --hp N                  hearts (1..99; the hearts' maximum rises to N when below it)\n"
    "  --item ID               an item given as the shops give it (repeatable)\n"
    "  --arrival ID            she comes into the area as through an exit that names its\n"
    "                          placement ID as the arrival (not its start); an id no item\n"
    "                          placement of the area has ends the run with status 3\n"
    "Play in the player's place:\n"
    "  --at X,Y[,FACING]       the heroine put there after the entry scene, before the first\n"
    "                          play step, X,Y read as a map's start (--placements shows it): the\n"
    "                          top left of the 640-unit cell her picture fills, her box centred\n"
    "                          in it and her feet at its foot (--at 3000,3520: box left 3180,\n"
    "                          feet 4160); world units 0..102400; FACING 0 left, 1 right (a run\n"
    "                          that ends first ends with status 3)\n"
    "  --examine ID[@MS]       the heroine put where the entity with that id is the one the\n"
    "                          examine command reaches, and the command given for one step; at\n"
    "                          virtual time MS, or without it after the entry scene and after the\n"
    "                          previous conversation (repeatable); an id not in the area, or one\n"
    "                          that answers from no place she can stand, ends the run with status 3\n"
    "                          (so does one still waiting when the run ends)\n"
    "  --plain-entries         every area entered plainly (fade-in and tune), its entry scene\n"
    "                          not played\n"
    "  --auto-advance          every typed-out message page advances by itself; every menu takes\n"
    "                          the next --choose value, or its cursor row when none is left\n"
    "  --choose V              the row with value V at the next menu (repeatable, in order); no\n"
    "                          enabled row with that value ends the run with status 3, and so does\n"
    "                          a value no menu has taken when the run ends\n"
    "  --transcript FILE       JSON lines, one per event: pages said, menus, notices, scenes,\n"
    "                          flag changes, transition requests, music, saves, area entries,\n"
    "                          the overlay and the F9 skip state when they change\n"
    "  --boss-track FILE       JSON lines, one per play step while a boss is fought: the step,\n"
    "                          the area, the view, the boss's kind, action and box, her box\n"
    "A malformed option value ends the runner with status 2.\n";

namespace {

// Reads the whole of text as one decimal number of type T. A leading plus sign or space, trailing
// characters and a value too large for T give false, and so does a minus sign when T is unsigned.
template <typename T>
bool Number(std::string_view text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character it cannot use and still reports success, so the end is
  // compared too: "12x" puts 12 in out but returns false.
  return ec == std::errc() && end == text.data() + text.size();
}

// Prints the refusal to stderr and returns 0, the result by which ParseStoryOption reports a bad
// value, so that a branch can refuse in one return statement.
int Refuse(std::string_view option, std::string_view value, const std::string& expected) {
  const std::string shown = Excerpt(value);
  // A string_view need not end in a zero byte, so the option is printed by its length, cast
  // because %.*s takes an int.
  std::fprintf(stderr, "tesari-headless: bad %.*s '%s' (%s)\n", static_cast<int>(option.size()), option.data(),
               shown.c_str(), expected.c_str());
  return 0;
}

// The spirits by name in their slots (wind 0, water 1, fire 2, earth 3).
constexpr std::string_view kSpiritNames[] = {"wind", "water", "fire", "earth"};

// Turns a comma list into a mask with bit 1 << slot for each name: "wind,fire" gives 1 | 4 = 5. An
// empty list, an empty name (as after a trailing comma), an unknown name or a repeated one gives
// false, possibly with some bits already set in mask.
bool SpiritList(std::string_view list, uint32_t& mask) {
  mask = 0;
  while (true) {
    const size_t comma = list.find(',');
    // Without a comma the count is npos, and substr then takes all that is left: the last name.
    const std::string_view name = list.substr(0, comma);
    bool known = false;
    for (uint32_t slot = 0; slot < 4; ++slot) {
      if (name != kSpiritNames[slot]) continue;
      if (mask & (1u << slot)) return false;  // named twice
      mask |= 1u << slot;
      known = true;
    }
    if (!known) return false;
    if (comma == std::string_view::npos) return true;
    list.remove_prefix(comma + 1);
  }
}

// --at takes a place on the largest map grid (its edges included): anything further is nowhere
// in an area, and the arithmetic of her box and the camera around it stays far from overflow.
constexpr int32_t kLargestMapSide = kMapGridCols * kCellSize;
bool OnTheGrid(int32_t v) { return v >= 0 && v <= kLargestMapSide; }

// "A,B" or "A,B,C" of integers.
int IntList(std::string_view text, int32_t* out, int most) {
  int n = 0;
  // For "3000,3520" with most 3, the first pass stores 3000 and cuts past the comma; the second
  // stores 3520, finds no comma and returns 2. out[2] keeps what the caller put there.
  while (n < most) {
    const size_t comma = text.find(',');
    if (!Number(text.substr(0, comma), out[n++])) return -1;
    if (comma == std::string_view::npos) return n;
    text.remove_prefix(comma + 1);
  }
  // Reached when a comma follows the last number allowed, so "1,2,3,4" is refused with most 3, not
  // cut short.
  return -1;
}

}  // namespace

// Returns 1 when argv[i] was taken, 0 when it was refused with the message already printed, and -1
// when it is none of these options. i ends on the last argument used, and has not moved when the
// result is -1.
int ParseStoryOption(int argc, char** argv, int& i, StoryOptions& out) {
  const std::string_view arg = argv[i];
  // --spirits alone, or with a list that does not look like the next option.
  if (arg == "--spirits") {
    uint32_t mask = 0xF;
    // The list is optional, so the next argument is looked at before i moves; one that starts with
    // two dashes stays unread for a later call.
    if (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--") {
      if (!SpiritList(argv[++i], mask)) return Refuse(arg, argv[i], "names from wind,water,fire,earth, each once");
    }
    // Stored only once the list has been read in full, so a refused list leaves out unchanged.
    out.spiritMask = mask;
    return 1;
  }
  if (arg == "--auto-advance") {
    out.autoAdvance = true;
    return 1;
  }
  if (arg == "--plain-entries") {
    out.plainEntries = true;
    return 1;
  }
  // A name added here needs its own branch below: the last else takes whatever is left over, and
  // would store its value as the boss-track file.
  static constexpr std::string_view kWithValue[] = {"--flag", "--chapter", "--money", "--hp",        "--item",
                                                     "--arrival", "--at", "--examine", "--choose", "--transcript",
                                                     "--boss-track"};
  bool mine = false;
  for (std::string_view name : kWithValue) mine = mine || arg == name;
  if (!mine) return -1;
  if (i + 1 >= argc) {
    std::fprintf(stderr, "tesari-headless: %s needs a value (see --help)\n", argv[i]);
    return 0;
  }
  // Taken whatever it looks like, unlike the list of --spirits, so a negative number gets through,
  // as in --choose -1.
  const std::string_view value = argv[++i];
  if (arg == "--flag") {
    const size_t eq = value.find('=');
    int32_t id = 0, v = 0;
    // The missing '=' is tested first, because eq + 1 would wrap from npos to 0 and read the whole
    // value as V. "5=3" stores flag 5 with value 3.
    if (eq == std::string_view::npos || !Number(value.substr(0, eq), id) || !EventFlags::InRange(id) ||
        !Number(value.substr(eq + 1), v))
      return Refuse(arg, value, "N=V with N 0..511");
    out.flags.emplace_back(id, v);
  } else if (arg == "--chapter") {
    int32_t c = 0;
    if (!Number(value, c)) return Refuse(arg, value, "a number");
    // Shares the list of --flag, so the two keep their command-line order.
    out.flags.emplace_back(1, c);
  } else if (arg == "--money") {
    int32_t n = 0;
    if (!Number(value, n) || n < 0) return Refuse(arg, value, "copper coins, 0 or more");
    out.money = n;
  } else if (arg == "--hp") {
    int32_t n = 0;
    if (!Number(value, n) || n < 1 || n > 99) return Refuse(arg, value, "1..99");
    out.hp = n;
  } else if (arg == "--item") {
    uint32_t id = 0;
    if (!Number(value, id) || !FindEquipmentDef(id)) return Refuse(arg, value, "an item id of the item table");
    out.items.push_back(id);
  } else if (arg == "--arrival") {
    int32_t id = 0;
    if (!Number(value, id) || id == 0) return Refuse(arg, value, "a placement id, not 0");
    out.arrival = id;
  } else if (arg == "--at") {
    // -1 stands for a FACING that was not given. One typed as -1 is refused, since with three
    // numbers only 0 and 1 pass.
    int32_t v[3] = {0, 0, -1};
    const int n = IntList(value, v, 3);
    // n < 2 catches both a lone X and the -1 of a malformed list.
    if (n < 2 || (n == 3 && v[2] != 0 && v[2] != 1) || !OnTheGrid(v[0]) || !OnTheGrid(v[1]))
      return Refuse(arg, value,
                    "X,Y or X,Y,FACING with X and Y 0.." + std::to_string(kLargestMapSide) + " and FACING 0 or 1");
    out.at = true;
    out.atX = v[0];
    out.atY = v[1];
    out.atFacing = v[2];
  } else if (arg == "--examine") {
    const size_t at = value.find('@');
    StoryOptions::Examine e;
    uint32_t ms = 0;
    // "7@500" passes with id 7 and ms 500. "7@" fails on its empty number, and a negative MS fails
    // because ms is unsigned.
    if (!Number(value.substr(0, at), e.id) || e.id == 0 ||
        (at != std::string_view::npos && (!Number(value.substr(at + 1), ms) || ms > kLatestMs)))
      return Refuse(arg, value, "ID or ID@MS, ID not 0, MS at most " + std::to_string(kLatestMs));
    // Without '@' the field keeps its default and is not given the 0 that ms started with.
    if (at != std::string_view::npos) e.ms = ms;
    out.examine.push_back(e);
  } else if (arg == "--choose") {
    int32_t v = 0;
    if (!Number(value, v)) return Refuse(arg, value, "a row value");
    // Repeats are appended, so the values stay in the order typed; a repeated --money or --hp
    // replaces the earlier one instead.
    out.choose.push_back(v);
  } else {  // --transcript, --boss-track
    if (value.empty()) return Refuse(arg, value, "a file name");
    (arg == "--transcript" ? out.transcriptFile : out.bossTrackFile) = value;
  }
  return 1;
}

}  // namespace runner
