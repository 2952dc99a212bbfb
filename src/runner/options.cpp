/*
 * Turns the command line into an Options and derives the run time from it. ParseOptions goes
 * through argv once, offering each argument to ParseStoryOption first and then to its own chain; a
 * branch asks need whether its values are there, takes them by moving i, and converts numbers with
 * ParseU32. The chain's refusals go through Fail, which prints the message and yields the false
 * that is returned. Rules that span several options are checked after the loop. RunTimeOf works on
 * the finished Options.
 */
#include "runner/options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "runner/key_script.h"
#include "core/catalogue_table.h"

namespace runner {
namespace {

// Accepts a text only when all of it is one decimal number. from_chars skips no blanks and takes
// no sign for an unsigned type, so " 5" and "+5" fail, as does 4294967296, which is out of range.
// A false result can still leave a number in out: "12x" stores 12 and then fails on the x.
bool ParseU32(std::string_view text, uint32_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The result is false in every case, so that a refusal can be written as a single return statement
// wherever a bool is returned.
bool Fail(const std::string& message) {
  std::fprintf(stderr, "tesari-headless: %s (see --help)\n", message.c_str());
  return false;
}

}  // namespace

void PrintUsage() {
  std::puts(
      "usage: tesari-headless [options]\n"
      "Runs the game on the headless back end as fast as it goes, on a virtual clock.\n"
      "Times are virtual milliseconds since the start of the run.\n"
      "  --user-dir DIR          the user-data folder (default: a fresh temporary folder)\n"
      "  --seed N                random seed (default 1)\n"
      "  --launcher full|window|quit   the launcher's answer (default window)\n"
      "  --ms N                  run time (default: 10 ms past the last --frame, else 5000);\n"
      "                          this and every other time at most 2000000000\n"
      "  --keys FILE             input script: lines 'MS down|up KEY', 'MS button N down|up',\n"
      "                          'MS axis X|Y VALUE' (-1000..1000); '#' starts a comment; at\n"
      "                          most 4194304 bytes (a larger file ends the runner with status 2)\n"
      "  --difficulty 1|2|3      the new game's difficulty, the title's or an --area session's\n"
      "                          (easy, normal, hard; default the settings file's)\n"
      "  --route FILE            a route played against the live game: hold|release|tap KEY,\n"
      "                          wait MS, until COND [within MS], expect COND, choose VALUE,\n"
      "                          advance on|off, seed N (the random numbers start again from\n"
      "                          N), play FILE (another route, beside this one,\n"
      "                          then on with the next line), if COND play FILE, while COND\n"
      "                          [within MS] play FILE (round after round while COND holds, at\n"
      "                          most MS, default 600000), repeat N play FILE (N rounds);\n"
      "                          COND 'PATH OP NUMBER [and ...] [or ...]' over the --state\n"
      "                          object (heroine.x >= 3200 and area == 10100; a path the state\n"
      "                          never holds is an error, an unset flag reads 0); the run ends\n"
      "                          when the route does, with status 1, the played files' lines\n"
      "                          and the state on standard error when a condition fails, a\n"
      "                          loop never waits or the game ends first (run time default 30 min);\n"
      "                          a route's files hold at most 4194304 bytes together\n"
      "  --level-report FILE     the timed groups' figures and map pictures as Markdown; with\n"
      "  --route-states DIR      the routes' state files (DIR/<group>.json) for their times\n"
      "  --frame MS=FILE.png     the last picture presented at or before MS (repeatable)\n"
      "  --drawn                 every pass draws and presents its picture, as on a screen (else\n"
      "                          only while a --frame is still to be written)\n"
      "  --state FILE.json       the game's state when the run time is over\n"
      "  --list-resources        one line per embedded resource: type, id, size\n"
      "  --dump-resource TYPE ID FILE   the bytes of one resource\n"
      "  --show-bitmap ID        show that BITMAP resource instead of a black picture\n"
      "  --placements AREA|all   an area's size, start and placement tables as read from its map;\n"
      "                          for one area also its grid and what is spawned from them\n"
      "  --area ID               a new game started directly in that catalogue area\n"
      "  --gallery DIR           every catalogue area's view, entered plainly and faded in, as\n"
      "                          DIR/area_<id>.png, and DIR/index.html listing them\n"
      "  --demo N                demonstration N (DATA 9100 + N) played as the title loop plays one\n"
      "  --record-demo N FILE    demonstration N's start with the --keys input, recorded into FILE\n"
      "                          in the demonstration layout when the run ends\n"
      "  --fail-io NAME:OP:N     the Nth operation OP on the game's file NAME fails (repeatable);\n"
      "                          OP: create, write, short (part of a write stored), sync, close,\n"
      "                          rename\n"
      "  --soak ROUNDS           the title loop's demonstration cycle ROUNDS times (three each),\n"
      "                          F2 at the title; fails when a figure grows from round 2 on\n"
      "  --memory-report FILE    with --soak: one JSON line of memory figures per return to the title");
  // puts has already ended the text above with a newline, so these lines start on a line of their
  // own; fputs adds none, so kStoryUsage has to bring its own last newline.
  std::fputs(kStoryUsage, stdout);
}

// out is filled while the arguments are read, so after false it may hold part of the command line.
// Among the options handled here a repeated one replaces its earlier value, except --frame and
// --fail-io, which append.
bool ParseOptions(int argc, char** argv, Options& out) {
  // Checks that count values follow argv[i], without moving i. With argc 4 and i 2, one value fits
  // (2 + 1 < 4) and two do not. It has to run before the ++i steps, which read argv without a
  // check of their own.
  auto need = [&](int& i, int count) {
    if (i + count >= argc) return Fail(std::string(argv[i]) + " needs " + std::to_string(count) +
                                       (count == 1 ? " value" : " values"));
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    uint32_t value = 0;
    // Only -1 lets the chain below look at arg. On 0 the parse ends without another Fail, since
    // the message is already out; on 1 the loop goes on from the i that ParseStoryOption left.
    if (const int story = ParseStoryOption(argc, argv, i, out.story); story >= 0) {
      if (story == 0) return false;
    } else if (arg == "--help" || arg == "-h") {
      // Reading goes on after --help, so a wrong option further along still makes the parse fail.
      out.help = true;
    } else if (arg == "--user-dir") {
      if (!need(i, 1)) return false;
      out.userDir = argv[++i];
      // An empty name is refused because an empty userDir stands for the temporary folder.
      if (out.userDir.empty()) return Fail("--user-dir needs a folder");
    } else if (arg == "--seed") {
      if (!need(i, 1)) return false;
      // ++i moves onto the value before the message is built, so argv[i] there is the rejected
      // value and not the option's name. The other numeric branches rely on the same order.
      if (!ParseU32(argv[++i], out.seed)) return Fail("bad --seed " + Excerpt(argv[i]));
    } else if (arg == "--launcher") {
      if (!need(i, 1)) return false;
      const std::string_view answer = argv[++i];
      if (answer == "full") out.launcher = 1;
      else if (answer == "window") out.launcher = 2;
      else if (answer == "quit") out.launcher = 0;
      else return Fail("bad --launcher " + Excerpt(answer) + " (full, window or quit)");
    } else if (arg == "--ms") {
      if (!need(i, 1)) return false;
      if (!ParseU32(argv[++i], value) || value > kLatestMs) return Fail("bad --ms " + Excerpt(argv[i]));
      // ms is an optional, so --ms 0 counts as given and RunTimeOf returns 0 for it.
      out.ms = value;
    } else if (arg == "--keys") {
      if (!need(i, 1)) return false;
      out.keysFile = argv[++i];
    } else if (arg == "--difficulty") {
      if (!need(i, 1)) return false;
      if (!ParseU32(argv[++i], value) || value < 1 || value > 3)
        return Fail("bad --difficulty " + Excerpt(argv[i]) + " (1, 2 or 3)");
      // Kept with the story options but not counted by SetsState, so --difficulty works without
      // --area.
      out.story.difficulty = static_cast<int32_t>(value);
    } else if (arg == "--level-report" || arg == "--route-states") {
      if (!need(i, 1)) return false;
      (arg == "--level-report" ? out.levelReport : out.routeStates) = argv[++i];
    } else if (arg == "--route") {
      if (!need(i, 1)) return false;
      out.routeFile = argv[++i];
    } else if (arg == "--frame") {
      if (!need(i, 1)) return false;
      std::string_view spec = argv[++i];
      // The first '=' splits the value, so a file name may contain more of them: 500=a=b.png gives
      // 500 and a=b.png. A missing '=', a time that is no number, or nothing after the '=' is
      // refused.
      size_t eq = spec.find('=');
      FrameRequest frame;
      if (eq == std::string_view::npos || !ParseU32(spec.substr(0, eq), frame.ms) ||
          eq + 1 == spec.size())
        return Fail("bad --frame " + Excerpt(spec) + " (expected MS=FILE.png)");
      if (frame.ms > kLatestMs)
        return Fail("--frame time " + std::to_string(frame.ms) + " beyond the run's range (0.." +
                    std::to_string(kLatestMs) + ")");
      frame.file = spec.substr(eq + 1);
      out.frames.push_back(frame);
    } else if (arg == "--drawn") {
      out.drawn = true;
    } else if (arg == "--state") {
      if (!need(i, 1)) return false;
      out.stateFile = argv[++i];
    } else if (arg == "--list-resources") {
      out.listResources = true;
    } else if (arg == "--dump-resource") {
      // All three values are asked for at once, and the ++i steps below must keep the order TYPE,
      // ID, FILE.
      if (!need(i, 3)) return false;
      out.dumpResource = true;
      out.dumpType = argv[++i];
      if (!ParseU32(argv[++i], out.dumpId)) return Fail("bad resource id " + Excerpt(argv[i]));
      out.dumpFile = argv[++i];
    } else if (arg == "--show-bitmap") {
      if (!need(i, 1)) return false;
      if (!ParseU32(argv[++i], value)) return Fail("bad bitmap id " + Excerpt(argv[i]));
      out.showBitmap = value;
    } else if (arg == "--placements") {
      if (!need(i, 1)) return false;
      out.placements = true;
      // placementsArea uses 0 for every area, so the word all stores 0 and a typed 0 is refused as
      // a bad id. The ++i in this test moves onto the value for both branches.
      if (std::string_view(argv[++i]) == "all") {
        out.placementsArea = 0;
      } else if (!ParseU32(argv[i], out.placementsArea) || out.placementsArea == 0) {
        return Fail("bad area id " + Excerpt(argv[i]));
      }
    } else if (arg == "--gallery") {
      if (!need(i, 1)) return false;
      out.galleryDir = argv[++i];
      if (out.galleryDir.empty()) return Fail("--gallery needs a folder");
    } else if (arg == "--area") {
      if (!need(i, 1)) return false;
      if (!ParseU32(argv[++i], value) || value == 0) return Fail("bad area id " + Excerpt(argv[i]));
      if (!catalogue::FindArea(static_cast<int32_t>(value))) return Fail("no area " + std::to_string(value));
      out.area = value;
    } else if (arg == "--demo" || arg == "--record-demo") {
      const bool record = arg == "--record-demo";
      if (!need(i, record ? 2 : 1)) return false;
      if (!ParseU32(argv[++i], value) || value < 1 || value > 9)
        return Fail("bad demonstration " + Excerpt(argv[i]) + " (1-9)");
      if (record) {
        out.recordDemo = value;
        out.recordFile = argv[++i];
      } else {
        out.demo = value;
      }
    } else if (arg == "--soak") {
      if (!need(i, 1)) return false;
      if (!ParseU32(argv[++i], value) || value == 0 || value > 100000)
        return Fail("--soak: bad number of rounds " + Excerpt(argv[i]));
      out.soakRounds = value;
    } else if (arg == "--memory-report") {
      if (!need(i, 1)) return false;
      out.memoryReport = argv[++i];
    } else if (arg == "--fail-io") {
      if (!need(i, 1)) return false;
      const auto fault = sys::fs::ParseFileFault(argv[++i]);
      if (!fault) return Fail("--fail-io: bad file fault " + Excerpt(argv[i]) + " (NAME:OP:N)");
      out.failIo.push_back(*fault);
    } else {
      return Fail("unknown option " + Excerpt(arg));
    }
  }
  // Checked only now, when all arguments are read, so that --money before --area is accepted just
  // as after it.
  if (out.story.SetsState() && !out.area) return Fail("--flag, --chapter, --spirits, --money, --hp, --item and --arrival need --area");
  // Each optional counts 1 when it is set, whatever number it holds: --area with --demo sums to 2
  // and is refused. Giving --demo twice still counts once, with the later number kept.
  if ((out.area ? 1 : 0) + (out.demo ? 1 : 0) + (out.recordDemo ? 1 : 0) > 1)
    return Fail("--area, --demo and --record-demo each start their own session: give one of them");
  if (out.soakRounds && (out.area || out.demo || out.recordDemo))
    return Fail("--soak runs the title loop: not with --area, --demo or --record-demo");
  if (!out.memoryReport.empty() && !out.soakRounds) return Fail("--memory-report needs --soak");
  return true;
}

// The first rule that applies wins: --ms, then soak, route, frames and last the plain default. A
// route with --frame options therefore gets the route's limit, not a time derived from the frames.
uint32_t RunTimeOf(const Options& options) {
  if (options.ms) return *options.ms;
  // A soak ends itself after its last round; the clock's half range is only a safety net.
  if (options.soakRounds) return 0x7FFFFFFFu;
  if (!options.routeFile.empty()) return kRouteRunMs;
  if (options.frames.empty()) return 5000;
  uint32_t last = 0;
  // Frames may be asked for in any order, so the latest is searched for: 200, 1500 and 900 give
  // 1510. Times up to the 2000000000 named in the usage text leave room for the added 10 in 32
  // bits.
  for (const auto& f : options.frames) last = std::max(last, f.ms);
  return last + 10;
}

}  // namespace runner
